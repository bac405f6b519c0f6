/*
 * Gives the authentication states their shared means of leaving: a switch when the network
 * changes, and a logout on request. Monitoring creates one ConnectivityChecker whose action starts
 * the switch to the state made by the given factory. Logout first asks for consent, then logs open
 * modifications, then asks the owner to switch. Disposing a state drops its checker.
 */
#include "auth/states/AuthenticationManagerStateBase.h"

#include "auth/states/AuthenticationManagerStates.h"
#include "auth/states/LogoutConditions.h"
#include "foundation/logging/Log.h"
#include "platform/http/IHttpClientProvider.h"

namespace Korvid {

AuthenticationManagerStateBase::AuthenticationManagerStateBase(IAuthenticationManagerBaseInternal& owner,
                                                               const char* name)
    : StateBase(owner), name_(QString::fromLatin1(name)) {
    Log::LogInfo("AuthenticationManager: Switch to state {}", name_);
}

void AuthenticationManagerStateBase::Dispose() {
    StateBase::Dispose();
    // The checker's action captures this state as a raw pointer, so the checker must not outlive
    // it.
    connectivityChecker_.reset();
}

void AuthenticationManagerStateBase::StartOfflineMonitoring(Factory nextIfOffline) {
    StartMonitoring(true, std::move(nextIfOffline));
}

void AuthenticationManagerStateBase::StartOnlineMonitoring(Factory nextIfOnline) {
    StartMonitoring(false, std::move(nextIfOnline));
}

void AuthenticationManagerStateBase::StartMonitoring(bool offlineMode, Factory next) {
    // One checker serves both directions: after either Start method, a further call to either
    // throws until Dispose has run.
    if (connectivityChecker_)
        throw InvalidOperationException(u"The state already monitors the network."_s);
    // Offline mode uses no delay and an empty address, online mode the owner's base address and
    // ping delay. The action hands BeginSwitch a copy of the factory and keeps its own.
    connectivityChecker_ = std::make_unique<ConnectivityChecker>(
        Owner().Connectivity(), Owner().HttpClientProvider(),
        ConnectivityChecker::Options{
            .OfflineMode = offlineMode,
            .Action = [this, next = std::move(next)] { BeginSwitch(next); },
            .PingDelay = offlineMode ? std::chrono::milliseconds(0) : ConnectivityCheckerPingDelay(),
            .PingUrl = offlineMode ? QUrl() : Owner().AuthServerBaseUrl(),
        });
}

NetworkState AuthenticationManagerStateBase::CurrentNetworkState() const {
    return GetNetworkState(Owner().Connectivity());
}

Task<> AuthenticationManagerStateBase::PerformLogoutInternalAsync(CancellationToken token) {
    Log::LogInfo("Start LogoutDialogAsync");
    IAuthenticationManagerBaseInternal& owner = Owner();
    // Taken before the first wait, so that it stands for the session in which the logout was
    // requested, not a later one.
    const CancellationToken session = owner.SignedInSession();
    if (!co_await LogoutConditions::CheckConditionsForLogoutAsync(owner)) {
        Log::LogInfo("Logout cancelled");
        co_return;
    }
    co_await owner.LogOpenModificationsAsync();
    // While the user was asked, a token may have been renewed or given up, which left this state; the answer holds
    // for the state of the moment, unless another logout came first.
    co_await owner.SwitchStateUnlessAsync(session, AuthenticationManagerStates::LogoutInProgress(),
                                          IsDisposed() ? CancellationToken() : token);
}

// Returns without waiting for the switch, so callers cannot rely on the new state being in place
// afterwards.
void AuthenticationManagerStateBase::BeginSwitch(Factory next) {
    Detach(SwitchStateAsync(std::move(next)));
}

void AuthenticationManagerStateBase::LogUnexpectedCall(const char* operation) const {
    Log::LogInfo("{} was called in {}, this should not happen.", QString::fromLatin1(operation), name_);
}

} // namespace Korvid
