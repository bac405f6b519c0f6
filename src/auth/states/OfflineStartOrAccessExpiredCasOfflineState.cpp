/*
 * Keeps a user working on the stored token and looks for the moment to refresh it. Offline, the
 * network monitoring leads to the refresh; online, a delayed check does. A caller's refresh or an
 * expired web session brings it forward by switching to the refreshing state at once.
 */
#include "auth/states/OfflineStartOrAccessExpiredCasOfflineState.h"

#include "auth/states/AuthenticationManagerStates.h"
#include "auth/states/RefreshingTokenBaseState.h"
#include "framework/tasks/Timers.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

Task<AuthenticationStateFactory>
OfflineStartOrAccessExpiredCasOfflineState::ExecuteStateEntryActionAsync(CancellationToken token) {
    // Online but paused, neither is started; NotifyApplicationResumed then starts the check.
    if (CurrentNetworkState() == NetworkState::Offline)
        StartOnlineMonitoring(RefreshingToken(User()));
    else if (!Owner().IsApplicationPaused())
        Detach(RunRefreshCheckerAsync(token));
    Owner().HideLoginUi();
    return ToAsync(None());
}

Task<> OfflineStartOrAccessExpiredCasOfflineState::RunRefreshCheckerAsync(CancellationToken token) {
    // Only the delay is guarded: a cancelled wait ends quietly, without a switch, while errors of
    // the switch itself still reach the task.
    try {
        co_await Delay(RefreshCheckerDelay(), token);
    } catch (const OperationCanceledException&) {
        co_return;
    }
    co_await SwitchStateAsync(RefreshingToken(User()), token);
}

// The delay counts from the resume: with 60000 ms, the refresh comes a minute after it, not at
// once.
void OfflineStartOrAccessExpiredCasOfflineState::NotifyApplicationResumed(CancellationToken token) {
    if (CurrentNetworkState() == NetworkState::Online)
        Detach(RunRefreshCheckerAsync(std::move(token)));
}

Task<RefreshStatus> OfflineStartOrAccessExpiredCasOfflineState::RefreshTokenAsync(CancellationToken token) {
    return RefreshingTokenBaseState::RefreshFromAsync(*this, User(), std::move(token));
}

// After LoggedIn the exception cancels this call, so that it runs again on the state that follows.
// With another outcome it ends normally and the callback is not called.
Task<> OfflineStartOrAccessExpiredCasOfflineState::HandleWebSessionExpiredAsync(std::function<void()>,
                                                                                CancellationToken token) {
    // Back online, the signed-in state that follows renews the session.
    if (co_await RefreshingTokenBaseState::RefreshFromAsync(*this, User(), std::move(token)) == RefreshStatus::LoggedIn)
        throw OperationCanceledException();
}

} // namespace Korvid
