#pragma once

#include "screens/attachment_viewer/views/ViewerModelBase.h"

namespace Korvid {

/// A PDF document on the device. UI thread.
class PdfModel final : public ViewerModelBase {
    DERIVED_VALUE(QString, FilePath, AttachmentHandler()->File())

public:
    explicit PdfModel(std::shared_ptr<IAttachmentHandler> handler) : ViewerModelBase(std::move(handler)) {}
};

} // namespace Korvid
