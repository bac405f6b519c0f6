#pragma once

#include "attachments/handlers/IAttachmentManagerInternal.h"
#include "framework/events/Event.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

/// The attachment manager of the showcase's remote sample: it turns a request to start the download into an event,
/// to which the sample listens, and otherwise does nothing. UI thread.
class HandlerMock final : public IAttachmentManagerInternal {
public:
    /// Raised by each StartDownloadAsync.
    Event<> StartDownloadClicked;

    Task<> StartDownloadAsync(std::shared_ptr<AttachmentHandler> handler) override;
    void StopDownload(AttachmentHandler&) override {}
    Task<> UpdateAttachmentHandlerAsync(std::shared_ptr<AttachmentHandler>) override { return {}; }

private:
    const ThreadAffinity thread_;
};

} // namespace Korvid
