#pragma once

#include "foundation/values/DateTime.h"
#include "framework/observables/Observable.h"
#include "framework/tasks/AsyncEvent.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class ICanStartSync;
class IDateTimeService;

/// Requests one run after the other while the application is in the foreground. UI thread.
class ForegroundSyncTimer : public LifetimeBound {
public:
    ForegroundSyncTimer(ICanStartSync& scheduler, std::shared_ptr<IDateTimeService> clock);
    ~ForegroundSyncTimer();

    /// Observable.
    std::optional<DateTime> NextScheduledSync() const { return nextScheduledSync_.Get(); }

    void NotifyApplicationInitialized() { uiInitialized_.Set(); }
    /// Lets a request or wait in progress run out.
    void NotifyApplicationPaused();
    void NotifyApplicationResumed();
    void ManualSync();

private:
    Task<> CycleAsync();
    Task<std::chrono::minutes> RequestRunAsync();
    void AbortWaitingAndSyncImmediately(const char* callerInfo);

    ICanStartSync& scheduler_;
    const std::shared_ptr<IDateTimeService> clock_;
    AsyncEvent uiInitialized_;
    AsyncEvent foreGroundSync_;
    /// Made before each request, so that a call during the run cuts short the wait after it.
    CancellationSource wait_;
    CancellationRegistration waitLog_;
    Observable<std::optional<DateTime>> nextScheduledSync_;
    ThreadAffinity thread_;
};

} // namespace Korvid
