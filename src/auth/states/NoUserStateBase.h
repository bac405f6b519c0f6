/*
 * Gives the states without a signed-in user their default answers, as tasks that are complete when
 * returned. Derived states override the calls for which they have more to offer: the relogin
 * states still hold a stored user and so replace the logout and the handling of an expired web
 * session. What is not overridden never waits for a later state and reads nothing of the owner.
 */
#pragma once

#include "auth/states/AuthenticationManagerStateBase.h"

namespace Korvid {

/// A state without a signed-in user: every call gets an empty answer, and a logout does nothing.
class NoUserStateBase : public AuthenticationManagerStateBase {
public:
    using AuthenticationManagerStateBase::AuthenticationManagerStateBase;

    Task<std::optional<QString>> GetBackendAccessTokenAsync(CancellationToken) override {
        return EmptyAsync<QString>();
    }
    Task<std::optional<QUrl>> GetBackendWebServiceBaseUrlAsync(CancellationToken) override {
        return EmptyAsync<QUrl>();
    }
    Task<std::optional<AuthenticationUser>> GetUserAsync(CancellationToken) override {
        return EmptyAsync<AuthenticationUser>();
    }
    // No refresh is started; the caller learns at once that there is nobody to refresh.
    Task<RefreshStatus> RefreshTokenAsync(CancellationToken) override {
        return TaskFromResult(RefreshStatus::NotLoggedIn);
    }
    Task<std::optional<QString>> GetAccessTokenAsync(CancellationToken) override { return EmptyAsync<QString>(); }
    // This also holds during LogoutInProgressState, so a second logout request there starts
    // nothing.
    Task<> PerformLogoutAsync(CancellationToken) override { return {}; }
    Task<bool> IsSpecificBackendAsync(BackendProviderType, CancellationToken) override { return TaskFromResult(false); }
    // The callback is dropped without being called, since no session gets renewed here.
    Task<> HandleWebSessionExpiredAsync(std::function<void()>, CancellationToken) override { return {}; }
    Task<std::optional<QUrl>> GetBackendWebPageBaseUrlAsync(CancellationToken) override { return EmptyAsync<QUrl>(); }
    Task<bool> IsOnlineLoginUrlAsync(QUrl, CancellationToken) override { return TaskFromResult(false); }
    Task<std::optional<QUrl>> GetBackendCustomWebServiceBaseUrlAsync(CancellationToken) override {
        return EmptyAsync<QUrl>();
    }
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString, CancellationToken) override {
        return EmptyAsync<QUrl>();
    }

private:
    // Gives an optional without a value, which callers can tell from a present but empty QString
    // or QUrl.
    template <class T>
    static Task<std::optional<T>> EmptyAsync() {
        return TaskFromResult(std::optional<T>());
    }
};

} // namespace Korvid
