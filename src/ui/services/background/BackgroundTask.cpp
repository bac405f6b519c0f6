/*
 * Holds the system's stay-awake grant for one long-running task and tells the owner's expiration
 * action when the system refuses it or takes it back. CreateAsync builds the task and waits for
 * the answer; a granted subscription then sits in session_ until a disposal or a revocation swaps
 * it out. mutex_ guards session_ and revoked_, while logging, the callback and the subscription's
 * reset run outside the lock.
 */
#include "ui/services/background/BackgroundTask.h"

#include "foundation/logging/Log.h"

namespace Korvid {

std::atomic<qint64> BackgroundTask::nextNumber_ = 0;

BackgroundTask::BackgroundTask(ExpirationAction expirationAction, std::shared_ptr<ISleepInhibitor> inhibitor)
    : expirationAction_(std::move(expirationAction)), inhibitor_(std::move(inhibitor)), number_(++nextNumber_) {}

Task<std::shared_ptr<BackgroundTask>> BackgroundTask::CreateAsync(ExpirationAction expirationAction,
                                                                  std::shared_ptr<ISleepInhibitor> inhibitor) {
    // The shared pointer has to exist before the request is made: weak_from_this() gives an empty
    // pointer in an object that no shared_ptr owns, and a revocation would then reach nobody.
    const auto task = std::make_shared<BackgroundTask>(std::move(expirationAction), std::move(inhibitor));
    co_await task->BeginExtendedExecutionAsync();
    co_return task;
}

Task<> BackgroundTask::BeginExtendedExecutionAsync() {
    ClearExtendedExecution();
    std::optional<Subscription> session;
    try {
        // The callback holds the task weakly, as a strong reference could keep the task alive
        // through its own session.
        session = co_await inhibitor_->InhibitAsync(u"Background Task"_s, [task = weak_from_this()] {
            if (const auto revoked = task.lock())
                revoked->SessionRevoked();
        });
    } catch (const NotSupportedException& error) {
        Log::LogInfo("ExtendedExecution is not available ({}): {}", number_, error.Message());
        co_return;
    }
    if (!session) {
        Log::LogWarn("ExtendedExecution was denied by OS ({}).", number_);
        expirationAction_(ExpirationActionResult::Denied);
        co_return;
    }
    Log::LogInfo("ExtendedExecution was granted by OS ({})", number_);
    {
        const std::scoped_lock lock(mutex_);
        // SessionRevoked sets the flag under this same lock, so a revocation either finds the
        // session stored or is noticed here.
        if (!revoked_) {
            session_ = std::move(session);
            co_return;
        }
    }
    // The system announced its sleep while it was still answering: what it granted then is given back at once, as a
    // revocation would have given it back.
    Log::LogInfo("ExtendedExecution ended by app ({})", number_);
    session->Reset();
}

void BackgroundTask::SessionRevoked() {
    {
        const std::scoped_lock lock(mutex_);
        revoked_ = true;
    }
    Log::LogInfo("ExtendedExecution was revoked by OS ({})", number_);
    expirationAction_(ExpirationActionResult::Revoked);
    ClearExtendedExecution();
}

void BackgroundTask::ClearExtendedExecution() {
    std::optional<Subscription> session;
    {
        // A revocation may meet a disposal: whichever comes first gives the extension back.
        const std::scoped_lock lock(mutex_);
        // The swap empties session_ in one step, so the reset below happens once and needs no
        // lock.
        session.swap(session_);
    }
    if (!session)
        return;
    Log::LogInfo("ExtendedExecution ended by app ({})", number_);
    session->Reset();
}

} // namespace Korvid
