#pragma once

#include "framework/tasks/Task.h"
#include "script_api/files/IAttachmentHandler.h"

namespace Korvid {

/// Opens attachments in the viewer page, which follows the attachment's transfer while it is open. UI thread.
class IViewerProvider {
public:
    virtual ~IViewerProvider() = default;

    /// Navigates to the viewer, or with `isModal` shows it above everything and ends only once it has been closed.
    virtual Task<> ShowAttachmentAsync(std::shared_ptr<IAttachmentHandler> handler, QString title, bool isModal) = 0;
};

} // namespace Korvid
