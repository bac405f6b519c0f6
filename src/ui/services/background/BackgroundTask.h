#pragma once

#include "foundation/lifecycle/ILongRunningTasks.h"
#include "platform/background/ISleepInhibitor.h"

#include <atomic>
#include <mutex>

namespace Korvid {

/// One declared long-running task: it asks the system to stay awake for it and gives that back when it is disposed
/// or the system takes it back. Its log lines carry its number; the first task of a run is number 1. Any thread.
class BackgroundTask : public std::enable_shared_from_this<BackgroundTask> {
public:
    using ExpirationAction = std::function<void(ExpirationActionResult)>;

    /// Ends when the system has answered. A refusal calls `expirationAction` with Denied before that; a system
    /// without the service is only logged.
    static Task<std::shared_ptr<BackgroundTask>> CreateAsync(ExpirationAction expirationAction,
                                                             std::shared_ptr<ISleepInhibitor> inhibitor);

    BackgroundTask(ExpirationAction expirationAction, std::shared_ptr<ISleepInhibitor> inhibitor);
    ~BackgroundTask() { Dispose(); }
    Q_DISABLE_COPY_MOVE(BackgroundTask)

    qint64 Number() const { return number_; }

    /// Gives the extension back; the second time does nothing.
    void Dispose() { ClearExtendedExecution(); }

private:
    Task<> BeginExtendedExecutionAsync();
    void SessionRevoked();
    void ClearExtendedExecution();

    static std::atomic<qint64> nextNumber_;

    const ExpirationAction expirationAction_;
    const std::shared_ptr<ISleepInhibitor> inhibitor_;
    const qint64 number_;
    mutable std::mutex mutex_;
    std::optional<Subscription> session_;
    /// A revocation ends the task's extension for good, also one that the system grants after it.
    bool revoked_ = false;
};

} // namespace Korvid
