#pragma once

#include "auth/states/AuthenticationManagerStateBase.h"

namespace Korvid {

/// The factories of every sign-in state, by name. A state names its successor only through these. Any thread.
namespace AuthenticationManagerStates {

/// Stay where you are.
AuthenticationStateFactory None();
AuthenticationStateFactory Initializing();
AuthenticationStateFactory NotLoggedInOnline();
AuthenticationStateFactory NotLoggedInOffline(std::optional<QString> message = std::nullopt);
AuthenticationStateFactory LoginInProgress(AuthenticationUser user);
AuthenticationStateFactory LoggedIn(AuthenticationUser user);
AuthenticationStateFactory StartupOnline(AuthenticationUser user);
AuthenticationStateFactory StartupOffline(AuthenticationUser user);
AuthenticationStateFactory StartupRelogin(AuthenticationUser user, std::optional<QString> userMessage = std::nullopt);
AuthenticationStateFactory StartupReloginOffline(AuthenticationUser user);
AuthenticationStateFactory RefreshingToken(AuthenticationUser user);
AuthenticationStateFactory RefreshingTokenInitial(AuthenticationUser user);
AuthenticationStateFactory ReloginOnline(AuthenticationUser user, std::optional<QString> userMessage = std::nullopt);
AuthenticationStateFactory ReloginOffline(AuthenticationUser user, std::optional<QString> message = std::nullopt);
AuthenticationStateFactory LogoutInProgress();
AuthenticationStateFactory OfflineStartOrAccessExpiredCasOffline(AuthenticationUser user);
/// Each text left out takes the screen's default.
AuthenticationStateFactory FatalError(std::optional<QString> banner = std::nullopt,
                                      std::optional<QString> header = std::nullopt,
                                      std::optional<QString> description = std::nullopt);
Task<AuthenticationStateFactory> ToAsync(AuthenticationStateFactory factory);

} // namespace AuthenticationManagerStates
} // namespace Korvid
