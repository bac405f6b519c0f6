#pragma once

#include "auth/states/AuthenticationManagerStateBase.h"

namespace Korvid {

/// A passing state: every call waits until the state has been left and is then answered by the next one.
class WaitForNextStateStateBase : public AuthenticationManagerStateBase {
public:
    using AuthenticationManagerStateBase::AuthenticationManagerStateBase;

    Task<std::optional<QString>> GetBackendAccessTokenAsync(CancellationToken token) override {
        return WaitForNextStateAsync<std::optional<QString>>(token);
    }
    Task<std::optional<QUrl>> GetBackendWebServiceBaseUrlAsync(CancellationToken token) override {
        return WaitForNextStateAsync<std::optional<QUrl>>(token);
    }
    Task<std::optional<AuthenticationUser>> GetUserAsync(CancellationToken token) override {
        return WaitForNextStateAsync<std::optional<AuthenticationUser>>(token);
    }
    Task<RefreshStatus> RefreshTokenAsync(CancellationToken token) override {
        return WaitForNextStateAsync<RefreshStatus>(token);
    }
    Task<std::optional<QString>> GetAccessTokenAsync(CancellationToken token) override {
        return WaitForNextStateAsync<std::optional<QString>>(token);
    }
    Task<> PerformLogoutAsync(CancellationToken token) override { return WaitForNextStateAsync(token); }
    Task<bool> IsSpecificBackendAsync(BackendProviderType, CancellationToken token) override {
        return WaitForNextStateAsync<bool>(token);
    }
    Task<> HandleWebSessionExpiredAsync(std::function<void()>, CancellationToken token) override {
        return WaitForNextStateAsync(token);
    }
    Task<std::optional<QUrl>> GetBackendWebPageBaseUrlAsync(CancellationToken token) override {
        return WaitForNextStateAsync<std::optional<QUrl>>(token);
    }
    Task<bool> IsOnlineLoginUrlAsync(QUrl, CancellationToken token) override {
        return WaitForNextStateAsync<bool>(token);
    }
    Task<std::optional<QUrl>> GetBackendCustomWebServiceBaseUrlAsync(CancellationToken token) override {
        return WaitForNextStateAsync<std::optional<QUrl>>(token);
    }
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString, CancellationToken token) override {
        return WaitForNextStateAsync<std::optional<QUrl>>(token);
    }
};

} // namespace Korvid
