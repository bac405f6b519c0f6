/*
 * Turns the sign-in state classes into factories, small callables that build a state once they are
 * given the owner. Calling a function here constructs no state and so logs no switch; it only
 * packs up what the state will need, such as the user or a message. A state returns such a factory
 * from its entry action or hands it to a switch, and the construction happens when that factory is
 * called. Factories that need no arguments are built once and shared, the others anew for each
 * call.
 */
#include "auth/states/AuthenticationManagerStates.h"

#include "auth/states/FatalErrorState.h"
#include "auth/states/InitializingState.h"
#include "auth/states/LoggedInState.h"
#include "auth/states/LogoutInProgressState.h"
#include "auth/states/NotLoggedInOfflineState.h"
#include "auth/states/NotLoggedInOnlineState.h"
#include "auth/states/OfflineStartOrAccessExpiredCasOfflineState.h"
#include "auth/states/RefreshingTokenBaseState.h"
#include "auth/states/ReloginOfflineState.h"
#include "auth/states/ReloginOnlineState.h"
#include "auth/states/WaitForCustomizingInitializationState.h"

namespace Korvid::AuthenticationManagerStates {

namespace {

// The arguments are taken by value and moved into the closure, so a factory owns its user and
// texts and may outlive the state that asked for it. The closure is not mutable, so the
// constructor gets copies and the same factory can be called again with the same result.
template <class State, class... Arguments>
AuthenticationStateFactory Of(Arguments... arguments) {
    return [... arguments = std::move(arguments)](IAuthenticationManagerBaseInternal& owner) {
        return std::make_shared<State>(owner, arguments...);
    };
}

} // namespace

// An empty factory, which builds nothing. Entry actions such as those of FatalErrorState and
// LoggedInState return it when their work is done and no successor follows.
AuthenticationStateFactory None() {
    return {};
}

AuthenticationStateFactory Initializing() {
    // Without arguments one factory serves every caller. The language makes the first
    // initialization of a local static safe across threads, and each call of the factory still
    // makes a new state.
    static const AuthenticationStateFactory factory = Of<InitializingState>();
    return factory;
}

AuthenticationStateFactory NotLoggedInOnline() {
    static const AuthenticationStateFactory factory = Of<NotLoggedInOnlineState>();
    return factory;
}

AuthenticationStateFactory NotLoggedInOffline(std::optional<QString> message) {
    return Of<NotLoggedInOfflineState>(std::move(message));
}

AuthenticationStateFactory LoginInProgress(AuthenticationUser user) {
    return Of<LoginInProgressState>(std::move(user));
}
AuthenticationStateFactory LoggedIn(AuthenticationUser user) {
    return Of<LoggedInState>(std::move(user));
}
AuthenticationStateFactory StartupOnline(AuthenticationUser user) {
    return Of<StartupOnlineState>(std::move(user));
}
AuthenticationStateFactory StartupOffline(AuthenticationUser user) {
    return Of<StartupOfflineState>(std::move(user));
}

AuthenticationStateFactory StartupRelogin(AuthenticationUser user, std::optional<QString> userMessage) {
    return Of<StartupReloginState>(std::move(user), std::move(userMessage));
}

AuthenticationStateFactory StartupReloginOffline(AuthenticationUser user) {
    return Of<StartupReloginOfflineState>(std::move(user));
}

AuthenticationStateFactory RefreshingToken(AuthenticationUser user) {
    return Of<RefreshingTokenState>(std::move(user));
}

// InitializingState picks this one for a stored user with tokens when the device is online,
// whereas LoggedInState asks for RefreshingToken.
AuthenticationStateFactory RefreshingTokenInitial(AuthenticationUser user) {
    return Of<RefreshingTokenInitialState>(std::move(user));
}

AuthenticationStateFactory ReloginOnline(AuthenticationUser user, std::optional<QString> userMessage) {
    return Of<ReloginOnlineState>(std::move(user), std::move(userMessage));
}

AuthenticationStateFactory ReloginOffline(AuthenticationUser user, std::optional<QString> message) {
    return Of<ReloginOfflineState>(std::move(user), std::move(message));
}

AuthenticationStateFactory LogoutInProgress() {
    static const AuthenticationStateFactory factory = Of<LogoutInProgressState>();
    return factory;
}

AuthenticationStateFactory OfflineStartOrAccessExpiredCasOffline(AuthenticationUser user) {
    return Of<OfflineStartOrAccessExpiredCasOfflineState>(std::move(user));
}

AuthenticationStateFactory FatalError(std::optional<QString> banner, std::optional<QString> header,
                                      std::optional<QString> description) {
    // All three texts have the same type, so only their order tells them apart; it must match the
    // constructor of FatalErrorState, since a swap would still compile.
    return Of<FatalErrorState>(std::move(banner), std::move(header), std::move(description));
}

// For entry actions that await nothing and so return a finished task instead of being coroutines.
Task<AuthenticationStateFactory> ToAsync(AuthenticationStateFactory factory) {
    return TaskFromResult(std::move(factory));
}

} // namespace Korvid::AuthenticationManagerStates
