#pragma once

#include "auth/facades/RefreshStatus.h"
#include "auth/states/ConnectivityChecker.h"
#include "auth/states/IAuthenticationManagerBaseInternal.h"
#include "auth/user/AuthenticationUser.h"
#include "foundation/states/StateBase.h"

#include <functional>
#include <optional>

namespace Korvid {

/// One state of the sign-in, which answers the sign-in's calls while it is current. Every state is made by a factory
/// of AuthenticationManagerStates, and its constructor logs the switch. Belongs to the UI thread.
///
/// Each call takes the token that ends when the state is left; a call that the next state is to answer waits for it.
class AuthenticationManagerStateBase
    : public StateBase<AuthenticationManagerStateBase, IAuthenticationManagerBaseInternal> {
public:
    /// `name` is the state's class name, for the log.
    AuthenticationManagerStateBase(IAuthenticationManagerBaseInternal& owner, const char* name);

    const QString& Name() const { return name_; }

    /// The pause between two pings of the authentication service once the network is back.
    virtual std::chrono::milliseconds ConnectivityCheckerPingDelay() const { return std::chrono::milliseconds(1000); }

    virtual Task<std::optional<QString>> GetBackendAccessTokenAsync(CancellationToken token) = 0;
    virtual Task<std::optional<QUrl>> GetBackendWebServiceBaseUrlAsync(CancellationToken token) = 0;
    virtual Task<std::optional<AuthenticationUser>> GetUserAsync(CancellationToken token) = 0;
    virtual Task<RefreshStatus> RefreshTokenAsync(CancellationToken token) = 0;
    virtual Task<std::optional<QString>> GetAccessTokenAsync(CancellationToken token) = 0;
    virtual Task<> PerformLogoutAsync(CancellationToken token) = 0;
    virtual Task<bool> IsSpecificBackendAsync(BackendProviderType type, CancellationToken token) = 0;
    virtual Task<> HandleWebSessionExpiredAsync(std::function<void()> renewed, CancellationToken token) = 0;
    virtual Task<std::optional<QUrl>> GetBackendWebPageBaseUrlAsync(CancellationToken token) = 0;
    virtual Task<std::optional<QUrl>> GetBackendCustomWebServiceBaseUrlAsync(CancellationToken token) = 0;
    virtual Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString redirectUrl,
                                                                              CancellationToken token) = 0;
    virtual Task<bool> IsOnlineLoginUrlAsync(QUrl url, CancellationToken token) = 0;

    virtual void NotifyApplicationResumed(CancellationToken /*token*/) {}

    void Dispose() override;

protected:
    /// When the network goes away, switches to `nextIfOffline`. A state watches one direction at most.
    void StartOfflineMonitoring(Factory nextIfOffline);
    /// When the network comes back and the authentication service has been pinged, switches to `nextIfOnline`.
    void StartOnlineMonitoring(Factory nextIfOnline);
    NetworkState CurrentNetworkState() const;

    /// Asks the listeners and, where one objects or the device is offline, the user; then logs out, or stays.
    Task<> PerformLogoutInternalAsync(CancellationToken token);

    /// Switches later, from a callback, and logs a failure. Does nothing once the state has been left.
    void BeginSwitch(Factory next);

    /// Logs that `operation` should not reach this state.
    void LogUnexpectedCall(const char* operation) const;

private:
    void StartMonitoring(bool offlineMode, Factory next);

    const QString name_;
    std::unique_ptr<ConnectivityChecker> connectivityChecker_;
};

using AuthenticationStateFactory = AuthenticationManagerStateBase::Factory;

} // namespace Korvid
