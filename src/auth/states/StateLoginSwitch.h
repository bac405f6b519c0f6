#pragma once

#include "auth/login/ILoginStateSwitch.h"
#include "auth/states/AuthenticationManagerStateBase.h"

namespace Korvid {

/// Lets an interactive sign-in move the sign-in on from the state that started it; once that state has been left,
/// the sign-in's switches do nothing. UI thread.
class StateLoginSwitch final : public ILoginStateSwitch {
public:
    explicit StateLoginSwitch(AuthenticationManagerStateBase& state) : state_(state), alive_(state.Lifetime()) {}

    Task<> SwitchToLoginInProgressAsync(AuthenticationUser user) override;
    Task<> SwitchToNotLoggedInOfflineAsync(QString message) override;
    Task<> SwitchToLoggedInAsync(AuthenticationUser user) override;
    Task<> SwitchToReloginOfflineAsync(AuthenticationUser user, QString message) override;
    Task<> SwitchToFatalErrorAsync(std::optional<FatalErrorTexts> texts) override;

private:
    Task<> SwitchAsync(AuthenticationStateFactory next);

    AuthenticationManagerStateBase& state_;
    const std::weak_ptr<const void> alive_;
};

} // namespace Korvid
