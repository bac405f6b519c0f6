#pragma once

#include "framework/observables/ObservableObject.h"
#include "script_api/files/IAttachmentHandler.h"

namespace Korvid {

/// What every kind of the viewer's content is built on: the attachment it shows, and that attachment's thumbnail. UI
/// thread.
class ViewerModelBase : public ObservableObject {
    /// A full path, or empty while there is none.
    DERIVED_VALUE(QString, ThumbnailPath, attachmentHandler_->Thumbnail())

public:
    const std::shared_ptr<IAttachmentHandler>& AttachmentHandler() const { return attachmentHandler_; }

protected:
    explicit ViewerModelBase(std::shared_ptr<IAttachmentHandler> handler) : attachmentHandler_(std::move(handler)) {}

private:
    const std::shared_ptr<IAttachmentHandler> attachmentHandler_;
};

} // namespace Korvid
