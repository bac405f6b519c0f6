/*
 * Runs an endless loop that requests a run, learns from the outcome how long to pause, and waits
 * that long before the next request. The loop starts only once the application is initialized and
 * the foreground gate is open. Pausing closes the gate, which is looked at only at the top of a
 * round; resuming or a manual sync opens it and cancels the wait.
 */
#include "sync/scheduler/ForegroundSyncTimer.h"

#include "foundation/async/CancellationExtensions.h"
#include "foundation/logging/Log.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/TaskCombinators.h"
#include "sync/scheduler/ICanStartSync.h"
#include "sync/scheduler/SyncTuning.h"

namespace Korvid {

ForegroundSyncTimer::ForegroundSyncTimer(ICanStartSync& scheduler, std::shared_ptr<IDateTimeService> clock)
    : scheduler_(scheduler), clock_(std::move(clock)) {
    Detach(CycleAsync());
}

ForegroundSyncTimer::~ForegroundSyncTimer() {
    wait_.Cancel();
}

void ForegroundSyncTimer::NotifyApplicationPaused() {
    thread_.Check();
    Log::LogInfo("Application paused, stop foreground sync timer.");
    foreGroundSync_.Reset();
}

void ForegroundSyncTimer::NotifyApplicationResumed() {
    thread_.Check();
    AbortWaitingAndSyncImmediately("Application resumed");
}

void ForegroundSyncTimer::ManualSync() {
    thread_.Check();
    AbortWaitingAndSyncImmediately("ManualSyncAsync called");
}

Task<> ForegroundSyncTimer::CycleAsync() {
    Log::LogDebug("Waiting for UiInitialized Event, should be set during app start");
    co_await uiInitialized_.WaitAsync();
    Log::LogInfo("Started Sync Timer");
    for (;;) {
        co_await foreGroundSync_.WaitAsync();
        // A cancelled source stays cancelled, so reusing the last round's would end the next pause
        // at once.
        wait_ = {};
        waitLog_ = RegisterWithIdentifier(wait_.Token(), u"SyncTimer"_s);
        const std::chrono::minutes pause = co_await RequestRunAsync();
        nextScheduledSync_.Set(clock_->Now() + pause);
        // The cancellation is swallowed here: a pause of 10 minutes cut short after 3 simply
        // starts the next round.
        co_await ErrorOf(Delay(pause, wait_.Token()));
    }
}

Task<std::chrono::minutes> ForegroundSyncTimer::RequestRunAsync() {
    const CancellationSource emergency;
    emergency.CancelAfter(SyncTuning::EmergencyLimit);
    const SyncOutcome outcome = co_await scheduler_.StartSyncAsync(emergency.Token());
    if (emergency.IsCancellationRequested())
        Log::LogWarn("Sync was cancelled by emergency off after 60 minutes");
    co_return outcome.MinutesUntilNextSync;
}

void ForegroundSyncTimer::AbortWaitingAndSyncImmediately(const char* callerInfo) {
    Log::LogInfo("{}, continue foreground sync timer, start sync immediately.", callerInfo);
    // This also reopens a gate that a pause has closed, so a manual sync restarts the rounds.
    foreGroundSync_.Set();
    CancelWithStack(wait_);
}

} // namespace Korvid
