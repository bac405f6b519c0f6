#pragma once

#include "auth/states/UserStateBase.h"

namespace Korvid {

/// Holds a signed-in user while the customization package is checked, installed and injected, and goes on once the
/// after-login task reports its outcome. A refresh or a renewed web session waits for that; a logout cannot start.
class WaitForCustomizingInitializationState : public UserStateBase {
public:
    using UserStateBase::UserStateBase;

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;
    Task<RefreshStatus> RefreshTokenAsync(CancellationToken token) override;
    Task<> PerformLogoutAsync(CancellationToken token) override;
    Task<> HandleWebSessionExpiredAsync(std::function<void()> renewed, CancellationToken token) override;

protected:
    virtual Factory GetNextState(bool success) = 0;
    /// Goes to GetNextState's state; a subclass may first ask.
    virtual Task<> OnCompletedAsync(bool success, CancellationToken token);

private:
    std::function<void(bool)> CompletedCallback(CancellationToken token);
};

/// Start-up with a renewed token.
class StartupOnlineState final : public WaitForCustomizingInitializationState {
public:
    StartupOnlineState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user)
        : WaitForCustomizingInitializationState(owner, "StartupOnlineState", std::move(user)) {}

protected:
    Factory GetNextState(bool success) override;
    Task<> OnCompletedAsync(bool success, CancellationToken token) override;
};

/// Start-up without the authentication service.
class StartupOfflineState final : public WaitForCustomizingInitializationState {
public:
    StartupOfflineState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user)
        : WaitForCustomizingInitializationState(owner, "StartupOfflineState", std::move(user)) {}

protected:
    Factory GetNextState(bool success) override;
};

/// Start-up of a user who must sign in again.
class StartupReloginState final : public WaitForCustomizingInitializationState {
public:
    StartupReloginState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user,
                        std::optional<QString> userMessage)
        : WaitForCustomizingInitializationState(owner, "StartupReloginState", std::move(user)),
          userMessage_(std::move(userMessage)) {}

protected:
    Factory GetNextState(bool success) override;

private:
    const std::optional<QString> userMessage_;
};

/// Start-up of a user who must sign in again, without the authentication service.
class StartupReloginOfflineState final : public WaitForCustomizingInitializationState {
public:
    StartupReloginOfflineState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user)
        : WaitForCustomizingInitializationState(owner, "StartupReloginOfflineState", std::move(user)) {}

protected:
    Factory GetNextState(bool success) override;
};

/// After an interactive sign-in.
class LoginInProgressState final : public WaitForCustomizingInitializationState {
public:
    LoginInProgressState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user)
        : WaitForCustomizingInitializationState(owner, "LoginInProgressState", std::move(user)) {}

protected:
    Factory GetNextState(bool success) override;
};

} // namespace Korvid
