#pragma once

#include "auth/states/UserStateBase.h"

namespace Korvid {

/// Signed in without the authentication service: the user works on with the stored token, and a refresh is tried
/// once the network is back, or a minute after entering while it is there.
class OfflineStartOrAccessExpiredCasOfflineState final : public UserStateBase {
public:
    static constexpr std::chrono::milliseconds Minute{60000};

    OfflineStartOrAccessExpiredCasOfflineState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user)
        : UserStateBase(owner, "OfflineStartOrAccessExpiredCasOfflineState", std::move(user)) {}

    virtual std::chrono::milliseconds RefreshCheckerDelay() const { return Minute; }

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;
    Task<RefreshStatus> RefreshTokenAsync(CancellationToken token) override;
    Task<> HandleWebSessionExpiredAsync(std::function<void()> renewed, CancellationToken token) override;
    void NotifyApplicationResumed(CancellationToken token) override;

private:
    Task<> RunRefreshCheckerAsync(CancellationToken token);
};

} // namespace Korvid
