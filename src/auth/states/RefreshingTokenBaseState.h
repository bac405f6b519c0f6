#pragma once

#include "auth/states/WaitForNextStateStateBase.h"
#include "framework/tasks/TaskCompletionSource.h"

namespace Korvid {

/// Renews the user's access token once. Everyone who asks for a refresh meanwhile shares its outcome; every other
/// call is answered by the state that follows. Where it goes next is the subclass's choice.
class RefreshingTokenBaseState : public WaitForNextStateStateBase {
public:
    RefreshingTokenBaseState(IAuthenticationManagerBaseInternal& owner, const char* name, AuthenticationUser user)
        : WaitForNextStateStateBase(owner, name), user_(std::move(user)) {}

    /// Has `from` switch to a RefreshingTokenState for `user` and gives that refresh's outcome. When another switch
    /// came first, the caller is cancelled, so that its call runs again on the state of the moment.
    static Task<RefreshStatus> RefreshFromAsync(AuthenticationManagerStateBase& from, AuthenticationUser user,
                                                CancellationToken token);

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;
    Task<RefreshStatus> RefreshTokenAsync(CancellationToken) override { return refreshResult_.GetTask(); }
    /// After a successful refresh, the next state renews the session and calls `renewed`; otherwise nothing does.
    Task<> HandleWebSessionExpiredAsync(std::function<void()> renewed, CancellationToken token) override;

protected:
    virtual Factory GetFollowUpState(AuthenticationUser user) = 0;
    virtual Factory GetOfflineState(AuthenticationUser user) = 0;
    virtual Factory GetReloginState(AuthenticationUser user, std::optional<QString> userMessage) = 0;

private:
    Task<Factory> RefreshAsync(CancellationToken token);

    /// Holds the renewed tokens once the service has given them, also should a later step fail.
    AuthenticationUser user_;
    const TaskCompletionSource<RefreshStatus> refreshResult_;
};

/// A refresh while the user works.
class RefreshingTokenState final : public RefreshingTokenBaseState {
public:
    RefreshingTokenState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user)
        : RefreshingTokenBaseState(owner, "RefreshingTokenState", std::move(user)) {}

protected:
    Factory GetFollowUpState(AuthenticationUser user) override;
    Factory GetOfflineState(AuthenticationUser user) override;
    Factory GetReloginState(AuthenticationUser user, std::optional<QString> userMessage) override;
};

/// The refresh at start-up, whose successors first let the customization package be checked.
class RefreshingTokenInitialState final : public RefreshingTokenBaseState {
public:
    RefreshingTokenInitialState(IAuthenticationManagerBaseInternal& owner, AuthenticationUser user)
        : RefreshingTokenBaseState(owner, "RefreshingTokenInitialState", std::move(user)) {}

protected:
    Factory GetFollowUpState(AuthenticationUser user) override;
    Factory GetOfflineState(AuthenticationUser user) override;
    Factory GetReloginState(AuthenticationUser user, std::optional<QString> userMessage) override;
};

} // namespace Korvid
