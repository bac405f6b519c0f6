#pragma once

#include "attachments/manager/AttachmentContext.h"
#include "framework/tasks/ThreadAffinity.h"

#include <functional>

namespace Korvid {

class AttachmentInitialization;
class DownloadPlanning;
class DownloadWorker;
class IAttachmentCleanUp;
class IAttachmentUploads;

/// What each adoption of synchronized data, and each sign-in, sets off: the first time the stored state is checked and
/// loaded; then new records are planned, the device is cleaned up, idle workers start, and once all have ended the
/// synchronization hears that the attachments are through. One run at a time. UI thread.
class AdoptionRun {
public:
    AdoptionRun(std::shared_ptr<AttachmentContext> context, std::shared_ptr<AttachmentInitialization> initialization,
                std::shared_ptr<DownloadPlanning> planning, std::shared_ptr<IAttachmentCleanUp> cleanUp,
                std::shared_ptr<IAttachmentUploads> uploads, std::shared_ptr<DownloadWorker> downloads,
                std::function<void(int)> finished);

    /// Begins once `afterCommit` has, so that it sees the adopted records.
    static Task<> RunAsync(std::shared_ptr<AdoptionRun> self, Task<> afterCommit, int adoption);

private:
    /// The stored state and the plan; without them no worker starts. False when the user of `session` has logged
    /// out meanwhile.
    Task<bool> PrepareAsync(int session);
    /// The housekeeping of the folders and the disk, after a plan only, since it reads the handlers to know what to
    /// keep. Never throws.
    Task<> CleanUpAsync();
    void StartIdleWorkers();
    Task<> AwaitWorkersAsync();

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const std::shared_ptr<AttachmentContext> context_;
    const std::shared_ptr<AttachmentInitialization> initialization_;
    const std::shared_ptr<DownloadPlanning> planning_;
    const std::shared_ptr<IAttachmentCleanUp> cleanUp_;
    const std::shared_ptr<IAttachmentUploads> uploads_;
    const std::shared_ptr<DownloadWorker> downloads_;
    const std::function<void(int)> finished_;
};

} // namespace Korvid
