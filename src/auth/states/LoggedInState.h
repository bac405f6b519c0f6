#pragma once

#include "auth/states/UserStateBase.h"

namespace Korvid {

/// Signed in, with a package injected: hands out the access token while it is valid and has it refreshed otherwise.
class LoggedInState final : public UserStateBase {
public:
    LoggedInState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user)
        : UserStateBase(owner, "LoggedInState", std::move(user)) {}

    /// How long entering waits for the backend's web session before it goes on without.
    static std::chrono::milliseconds GetTimeout(bool paused) {
        return std::chrono::milliseconds(paused ? 1000 : 10000);
    }

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;
    Task<std::optional<QString>> GetAccessTokenAsync(CancellationToken token) override;
    Task<RefreshStatus> RefreshTokenAsync(CancellationToken token) override;
    Task<> HandleWebSessionExpiredAsync(std::function<void()> renewed, CancellationToken token) override;
};

} // namespace Korvid
