#include "sync/interruption/SyncInterrupter.h"

#include "data/facades/IDataManager.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/OwnerThread.h"
#include "sync/facades/ISyncNavigation.h"

namespace Korvid {

SyncInterrupter::SyncInterrupter(Deferred<IDataManager> getDataManager, Deferred<ISyncNavigation> getNavigation)
    : getDataManager_(std::move(getDataManager)), getNavigation_(std::move(getNavigation)) {}

void SyncInterrupter::Init() {
    thread_.Check();
    data_ = getDataManager_();
    ListenToSessions();
    navigation_ = getNavigation_();
    subscriptions_ += navigation_->NavigationStarted.Subscribe([this] { OnNavigationStarted(); });
    subscriptions_ += navigation_->NavigationFinished.Subscribe([this] { OnNavigationFinished(); });
}

Task<> SyncInterrupter::VerifyEndInterruptConditionsAsync() {
    thread_.Check();
    const int interruptionsBefore = interruptionCount_;
    const bool isSessionOpen = data_ && (co_await data_->GetTransientSessionsArrayAsync()).has_value();
    if (isSessionOpen || (navigation_ && navigation_->IsSearchPageShown()) ||
        interruptionCount_ != interruptionsBefore) {
        Log::LogDebug("One of the conditions for ending sync interruption is not fulfilled, leaving sync suspended");
        co_return;
    }
    Log::LogDebug("Conditions for ending sync interruption are fulfilled, continuing sync");
    EndInterrupt.Raise();
}

void SyncInterrupter::ListenToSessions() {
    const OwnerThread ui(*this);
    subscriptions_ += data_->TransientSessionStarted.Subscribe([this, ui](TransientSessionStartedEventArgs& session) {
        session.AbortSyncTask = ui.RunAsync([this] { return OnTransientSessionStartedAsync(); });
    });
    subscriptions_ +=
        data_->TransientSessionClosed.Subscribe(ui.Handler([this] { return OnTransientSessionClosedAsync(); }));
}

Task<> SyncInterrupter::OnTransientSessionStartedAsync() {
    Log::LogDebug("Transient session opened, suspending sync");
    return InterruptAsync(true);
}

Task<> SyncInterrupter::OnTransientSessionClosedAsync() {
    Log::LogDebug("Transient session closed, verify all conditions to continue sync.");
    return VerifyEndInterruptConditionsAsync();
}

void SyncInterrupter::OnNavigationStarted() {
    Log::LogDebug("Navigation detected, suspending sync");
    Detach(InterruptAsync(false));
}

void SyncInterrupter::OnNavigationFinished() {
    if (navigation_->IsSearchPageShown()) {
        Log::LogDebug("Navigation completed on search page, leaving sync suspended.");
        return;
    }
    Log::LogDebug("Navigation completed, verify all conditions to continue sync.");
    Detach(VerifyEndInterruptConditionsAsync());
}

Task<> SyncInterrupter::InterruptAsync(bool interruptRunningSync) {
    ++interruptionCount_;
    SyncInterruptArgs arguments{.InterruptRunningSync = interruptRunningSync};
    StartInterrupt.Raise(arguments);
    return arguments.AbortSyncTask;
}

} // namespace Korvid
