#pragma once

#include "framework/tasks/Task.h"

#include <memory>

namespace Korvid {

class AttachmentHandler;

/// What a handler asks of the manager that owns it. UI thread.
class IAttachmentManagerInternal {
public:
    virtual ~IAttachmentManagerInternal() = default;

    /// Moves the handler's download to the front of its queue, if it has anything to fetch.
    virtual Task<> StartDownloadAsync(std::shared_ptr<AttachmentHandler> handler) = 0;
    /// A running download is stopped only through its transfer, so this fails.
    virtual void StopDownload(AttachmentHandler& handler) = 0;
    /// Stores the handler's state.
    virtual Task<> UpdateAttachmentHandlerAsync(std::shared_ptr<AttachmentHandler> handler) = 0;
};

} // namespace Korvid
