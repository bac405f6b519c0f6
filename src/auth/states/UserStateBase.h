#pragma once

#include "auth/states/AuthenticationManagerStateBase.h"

namespace Korvid {

/// A state that holds a user: calls are answered from that user, and a logout asks first.
class UserStateBase : public AuthenticationManagerStateBase {
public:
    UserStateBase(IAuthenticationManagerBaseInternal& owner, const char* name, AuthenticationUser user)
        : AuthenticationManagerStateBase(owner, name), user_(std::move(user)) {}

    const AuthenticationUser& User() const { return user_; }

    Task<std::optional<QString>> GetBackendAccessTokenAsync(CancellationToken) override {
        return TaskFromResult(std::optional<QString>(user_.BackendAccessToken));
    }
    Task<std::optional<QUrl>> GetBackendWebServiceBaseUrlAsync(CancellationToken) override {
        return TaskFromResult(std::optional<QUrl>(user_.InstanceUrl));
    }
    Task<std::optional<AuthenticationUser>> GetUserAsync(CancellationToken) override {
        return TaskFromResult(std::optional<AuthenticationUser>(user_));
    }
    /// Without a validity check.
    Task<std::optional<QString>> GetAccessTokenAsync(CancellationToken) override {
        return TaskFromResult(user_.AccessToken());
    }
    Task<> PerformLogoutAsync(CancellationToken token) override { return PerformLogoutInternalAsync(token); }
    Task<bool> IsSpecificBackendAsync(BackendProviderType type, CancellationToken) override {
        return TaskFromResult(type == user_.BackendProviderType);
    }
    Task<std::optional<QUrl>> GetBackendWebPageBaseUrlAsync(CancellationToken) override {
        return TaskFromResult(std::optional<QUrl>(user_.InstanceUrl));
    }
    Task<bool> IsOnlineLoginUrlAsync(QUrl url, CancellationToken token) override;
    Task<std::optional<QUrl>> GetBackendCustomWebServiceBaseUrlAsync(CancellationToken token) override;
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString redirectUrl,
                                                                      CancellationToken token) override;

private:
    const AuthenticationUser user_;
};

} // namespace Korvid
