#pragma once

#include "screens/attachment_viewer/views/ViewerModelBase.h"

namespace Korvid {

/// A picture on the device. UI thread.
class ImageModel final : public ViewerModelBase {
    DERIVED_VALUE(QString, FilePath, AttachmentHandler()->File())

public:
    explicit ImageModel(std::shared_ptr<IAttachmentHandler> handler) : ViewerModelBase(std::move(handler)) {}
};

} // namespace Korvid
