#pragma once

#include "framework/events/Subscription.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <functional>

namespace Korvid {

class IConnectivity;

/// Has its owner check a remote service regularly, and at once when the internet or the application comes back.
/// Checks are not awaited and may overlap. UI thread.
class ConnectivityCheckHelper : public LifetimeBound {
public:
    static inline std::chrono::seconds TimeSpanDefault{120};
    static constexpr std::chrono::seconds TimeSpanServiceUnavailable{30};

    ConnectivityCheckHelper(const IConnectivity& connectivity, std::function<Task<>()> onCheckStatus);
    ~ConnectivityCheckHelper();

    /// Starts the countdown anew.
    void StartChecking(bool serviceUnavailable);
    void NotifyApplicationResumed() {
        thread_.Check();
        Check();
    }

private:
    Task<> TickAsync(std::chrono::seconds period, CancellationToken token);
    void Check();

    const std::function<Task<>()> onCheckStatus_;
    CancellationSource timer_;
    Subscription connectivityChanged_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
