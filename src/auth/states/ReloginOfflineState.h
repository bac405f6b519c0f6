#pragma once

#include "auth/states/NoUserStateBase.h"

namespace Korvid {

/// The stored user must sign in again, but the authentication service is out of reach: the error screen waits for
/// the network or for Retry, and offers the logout.
class ReloginOfflineState final : public NoUserStateBase {
public:
    ReloginOfflineState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user,
                        std::optional<QString> errorMessage)
        : NoUserStateBase(owner, "ReloginOfflineState"),
          user_(std::move(user)),
          errorMessage_(std::move(errorMessage)) {}

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;
    Task<> PerformLogoutAsync(CancellationToken token) override { return PerformLogoutInternalAsync(token); }
    Task<> HandleWebSessionExpiredAsync(std::function<void()> renewed, CancellationToken token) override;

private:
    Task<> WaitForRetryAsync(CancellationToken token);
    void OnRetryClicked();

    const AuthenticationUser user_;
    const std::optional<QString> errorMessage_;
};

} // namespace Korvid
