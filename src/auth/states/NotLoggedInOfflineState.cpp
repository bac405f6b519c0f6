/*
 * Shows the connection error to a user who is not signed in and leads back to the online state.
 * Entry has the old data cleaned up before the error screen appears, and a failed clean-up goes to
 * the fatal error instead. The screen runs detached, so that the entry action can end while it is
 * open.
 */
#include "auth/states/NotLoggedInOfflineState.h"

#include "auth/login/ILoginScreens.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "auth/states/NotLoggedInOnlineState.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

Task<AuthenticationStateFactory> NotLoggedInOfflineState::ExecuteStateEntryActionAsync(CancellationToken token) {
    // The state can also be entered with a network, after a failed sign-in; then Retry is the way
    // on.
    if (CurrentNetworkState() == NetworkState::Offline)
        StartOnlineMonitoring(NotLoggedInOnline());
    IAuthenticationManagerBaseInternal& owner = Owner();
    if (std::optional<Factory> fatal = co_await OrderCleanUpAsync(owner))
        co_return std::move(*fatal);
    Detach(WaitForRetryAsync(token));
    co_return None();
}

Task<> NotLoggedInOfflineState::WaitForRetryAsync(CancellationToken token) {
    co_await Owner().Screens().ShowErrorAsync(
        {.Header = Texts::General("LoginNoConnectionMessage"),
         .Description = errorMessage_.value_or(Texts::General("LoginGenericErrorMessage")),
         .RetryButtonCaption = Texts::General("Retry")},
        token);
    OnRetryClicked();
}

// Retry while still offline comes straight back here, with the generic text in place of
// `errorMessage_`.
void NotLoggedInOfflineState::OnRetryClicked() {
    Log::LogInfo("NotLoggedInOfflineState: OnRetryClicked");
    BeginSwitch(NotLoggedInOnline());
}

} // namespace Korvid
