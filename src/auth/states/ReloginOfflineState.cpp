/*
 * Shows the connection error to a stored user who has to sign in again. Unlike the state for
 * nobody signed in, it orders no clean-up, because the user's data stays. The network's return and
 * Retry both lead to the online relogin with the same user.
 */
#include "auth/states/ReloginOfflineState.h"

#include "auth/login/ILoginScreens.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

Task<AuthenticationStateFactory> ReloginOfflineState::ExecuteStateEntryActionAsync(CancellationToken token) {
    if (CurrentNetworkState() == NetworkState::Offline)
        StartOnlineMonitoring(ReloginOnline(user_));
    IAuthenticationManagerBaseInternal& owner = Owner();
    owner.ClearCookies();
    // Detached, because the screen stays open until the user answers or the token is cancelled,
    // and the entry must not wait for that.
    Detach(WaitForRetryAsync(token));
    return ToAsync(None());
}

Task<> ReloginOfflineState::WaitForRetryAsync(CancellationToken token) {
    co_await Owner().Screens().ShowErrorAsync(
        {.Header = Texts::General("LoginNoConnectionMessage"),
         .Description = errorMessage_.value_or(Texts::General("LoginGenericErrorMessage")),
         .RetryButtonCaption = Texts::General("Retry"),
         .IsLogoutButtonVisible = true},
        token);
    OnRetryClicked();
}

// If the network is still away, the online state returns here without a message, so the generic
// text is shown next.
void ReloginOfflineState::OnRetryClicked() {
    Log::LogInfo("ReloginOfflineState: OnRetryClicked");
    BeginSwitch(ReloginOnline(user_));
}

// The call is logged as unexpected but still answered: it is left to the state that follows.
Task<> ReloginOfflineState::HandleWebSessionExpiredAsync(std::function<void()>, CancellationToken token) {
    LogUnexpectedCall("HandleWebSessionExpiredAsync");
    return WaitForNextStateAsync(std::move(token));
}

} // namespace Korvid
