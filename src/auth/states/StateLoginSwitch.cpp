/*
 * Turns the outcomes of an interactive sign-in into state switches. The public methods only build
 * the factory of the next state; SwitchAsync alone decides whether it is used.
 */
#include "auth/states/StateLoginSwitch.h"

#include "auth/states/AuthenticationManagerStates.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

Task<> StateLoginSwitch::SwitchToLoginInProgressAsync(AuthenticationUser user) {
    return SwitchAsync(LoginInProgress(std::move(user)));
}

Task<> StateLoginSwitch::SwitchToNotLoggedInOfflineAsync(QString message) {
    return SwitchAsync(NotLoggedInOffline(std::move(message)));
}

Task<> StateLoginSwitch::SwitchToLoggedInAsync(AuthenticationUser user) {
    return SwitchAsync(LoggedIn(std::move(user)));
}

Task<> StateLoginSwitch::SwitchToReloginOfflineAsync(AuthenticationUser user, QString message) {
    return SwitchAsync(ReloginOffline(std::move(user), std::move(message)));
}

// Without texts the fatal error state is created with its defaults.
Task<> StateLoginSwitch::SwitchToFatalErrorAsync(std::optional<FatalErrorTexts> texts) {
    if (!texts)
        return SwitchAsync(FatalError());
    return SwitchAsync(FatalError(texts->Banner, texts->Header, texts->Description));
}

// `state_` is a plain reference, so `alive_` must be checked before it is touched. A late sign-in
// gets a completed task, and its factory is dropped.
Task<> StateLoginSwitch::SwitchAsync(AuthenticationStateFactory next) {
    if (alive_.expired())
        return {};
    return state_.SwitchStateAsync(std::move(next));
}

} // namespace Korvid
