#pragma once

#include "framework/components/ComponentConstructor.h"
#include "framework/tasks/ThreadAffinity.h"
#include "sync/facades/ISyncInterrupter.h"

namespace Korvid {

class IDataManager;
class ISyncNavigation;

/// Interrupts the synchronization during navigation, on search pages and in editing sessions. UI thread.
class SyncInterrupter final : public ISyncInterrupter, public LifetimeBound {
public:
    SyncInterrupter(Deferred<IDataManager> getDataManager, Deferred<ISyncNavigation> getNavigation);

    void Init() override;
    Task<> VerifyEndInterruptConditionsAsync() override;

private:
    void ListenToSessions();
    Task<> OnTransientSessionStartedAsync();
    Task<> OnTransientSessionClosedAsync();
    void OnNavigationStarted();
    void OnNavigationFinished();
    Task<> InterruptAsync(bool interruptRunningSync);

    const Deferred<IDataManager> getDataManager_;
    const Deferred<ISyncNavigation> getNavigation_;
    /// These two are null before `Init`.
    std::shared_ptr<IDataManager> data_;
    std::shared_ptr<ISyncNavigation> navigation_;
    /// Tells a check that an interruption has begun while it was asking.
    int interruptionCount_ = 0;
    ThreadAffinity thread_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
