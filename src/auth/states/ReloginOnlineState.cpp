/*
 * Gives up the stored tokens, then starts the sign-in for the same user. The order on entry
 * matters: the tokens go first, then the network is checked, and cookies are cleared before the
 * sign-in begins.
 */
#include "auth/states/ReloginOnlineState.h"

#include "auth/login/LoginDialogues.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "auth/states/StateLoginSwitch.h"
#include "auth/storage/AuthenticationStore.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

Task<AuthenticationStateFactory> ReloginOnlineState::ExecuteStateEntryActionAsync(CancellationToken token) {
    IAuthenticationManagerBaseInternal& owner = Owner();
    user_.Tokens.reset();
    // Saved before the network check, so the tokens are gone from the store even when the relogin
    // has to wait offline. If saving throws, no sign-in starts.
    co_await owner.Store()->SaveUserAsync(user_);
    if (CurrentNetworkState() == NetworkState::Offline)
        co_return ReloginOffline(user_);
    StartOfflineMonitoring(ReloginOffline(user_));
    owner.ClearCookies();
    Detach(LoginDialogues::PerformReloginAsync(owner.GetLoginContext(std::make_shared<StateLoginSwitch>(*this)),
                                               userMessage_.value_or(QString()), user_, token));
    co_return None();
}

} // namespace Korvid
