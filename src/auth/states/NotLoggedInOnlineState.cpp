/*
 * Starts the interactive sign-in once the previous user's data is gone. Without a network it hands
 * over to the offline state before any clean-up, as that state orders its own. The sign-in runs
 * detached and moves on through a StateLoginSwitch tied to this state.
 */
#include "auth/states/NotLoggedInOnlineState.h"

#include "auth/login/LoginDialogues.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "auth/states/StateLoginSwitch.h"
#include "foundation/texts/Texts.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

// The listeners report into `args`, so it is read only after the await. Of several errors, the
// user sees just the first.
Task<std::optional<AuthenticationStateFactory>> OrderCleanUpAsync(IAuthenticationManagerBaseInternal& owner) {
    CleanUpOrderedEventArgs args;
    co_await owner.InvokeCleanUpOrderedAsync(args);
    if (args.GetErrors().isEmpty())
        co_return std::nullopt;
    co_return FatalError(std::nullopt, Texts::General("Login_OldData_Title"), args.GetErrors().first());
}

Task<AuthenticationStateFactory> NotLoggedInOnlineState::ExecuteStateEntryActionAsync(CancellationToken token) {
    if (CurrentNetworkState() == NetworkState::Offline)
        co_return NotLoggedInOffline();
    IAuthenticationManagerBaseInternal& owner = Owner();
    if (std::optional<Factory> fatal = co_await OrderCleanUpAsync(owner))
        co_return std::move(*fatal);
    // Monitoring starts after the clean-up, so it cannot cause a switch to the offline state in
    // the middle of it.
    StartOfflineMonitoring(NotLoggedInOffline());
    Detach(LoginDialogues::PerformLoginAsync(owner.GetLoginContext(std::make_shared<StateLoginSwitch>(*this)), token));
    co_return None();
}

} // namespace Korvid
