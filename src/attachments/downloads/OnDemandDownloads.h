#pragma once

#include "attachments/manager/AttachmentContext.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class DownloadWorker;
class HandlerPersistence;

/// Fetches a file that a user asked for next: at the front of the download queue, or right behind the running
/// download. UI thread.
class OnDemandDownloads {
public:
    OnDemandDownloads(std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence> persistence,
                      std::shared_ptr<DownloadWorker> worker)
        : context_(std::move(context)), persistence_(std::move(persistence)), worker_(std::move(worker)) {}

    /// Does nothing for a handler that has nothing to fetch, or whose file is being fetched.
    Task<> StartDownloadAsync(HandlerPtr handler);

private:
    Task<> StartDownloadInternalAsync(HandlerPtr handler);
    /// The file phase is downloading it now.
    bool IsBeingFetched(const HandlerPtr& handler) const;

    const std::shared_ptr<AttachmentContext> context_;
    const std::shared_ptr<HandlerPersistence> persistence_;
    const std::shared_ptr<DownloadWorker> worker_;
    ThreadAffinity thread_;
};

} // namespace Korvid
