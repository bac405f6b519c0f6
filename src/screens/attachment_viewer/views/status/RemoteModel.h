#pragma once

#include "foundation/texts/Texts.h"
#include "screens/attachment_viewer/views/ViewerModelBase.h"

namespace Korvid {

/// An attachment that is on the server only. UI thread.
class RemoteModel final : public ViewerModelBase {
    DERIVED_VALUE(QString, Text, Texts::General(u"RemoteModel_Text_Downloading_attachments_not_supported"_s))

public:
    explicit RemoteModel(std::shared_ptr<IAttachmentHandler> handler) : ViewerModelBase(std::move(handler)) {}
};

} // namespace Korvid
