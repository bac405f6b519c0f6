#pragma once

#include "auth/states/NoUserStateBase.h"

namespace Korvid {

/// The stored user must sign in again: the tokens are given up, the rest of the user and all data stay, and the
/// sign-in runs until it hands over the same user.
class ReloginOnlineState final : public NoUserStateBase {
public:
    ReloginOnlineState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user,
                       std::optional<QString> userMessage)
        : NoUserStateBase(owner, "ReloginOnlineState"), user_(std::move(user)), userMessage_(std::move(userMessage)) {}

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;
    Task<> PerformLogoutAsync(CancellationToken token) override { return PerformLogoutInternalAsync(token); }
    Task<> HandleWebSessionExpiredAsync(std::function<void()>, CancellationToken token) override {
        return WaitForNextStateAsync(token);
    }

private:
    AuthenticationUser user_;
    const std::optional<QString> userMessage_;
};

} // namespace Korvid
