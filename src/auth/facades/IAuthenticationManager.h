#pragma once

#include "auth/facades/CleanUpOrderedEventArgs.h"
#include "auth/facades/ISyncAuthentication.h"
#include "auth/facades/LogoutRequestedArgs.h"
#include "auth/user/AuthenticationUser.h"
#include "platform/http/IHttpAuthentication.h"

#include <functional>

namespace Korvid {

/// The sign-in as every other component sees it. Each call is answered by the sign-in's state of the moment; one
/// made while a refresh or a switch runs waits for the state that follows. No call fails for want of a user: it
/// gets an empty answer. Called, and raises its events, on the UI thread.
class IAuthenticationManager : public ISyncAuthentication, public IHttpAuthentication {
public:
    using ISyncAuthentication::GetAccessTokenAsync;

    virtual Task<std::optional<QUrl>> GetBackendWebServiceBaseUrlAsync() = 0;
    virtual Task<std::optional<QUrl>> GetBackendWebPageBaseUrlAsync() = 0;
    virtual Task<std::optional<QUrl>> GetBackendCustomWebServiceBaseUrlAsync() = 0;
    virtual Task<std::optional<QString>> GetBackendAccessTokenAsync() = 0;
    /// An address that opens `redirectUrl` in a browser that is signed in, without a token in the address.
    virtual Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString redirectUrl) = 0;
    virtual Task<std::optional<AuthenticationUser>> GetUserAsync() = 0;
    /// Asks the listeners of LogoutRequested and, where one objects or the device is offline, the user.
    virtual Task<> PerformLogoutAsync() = 0;
    /// A web page found the backend's session ended; `renewed` runs once it has been renewed, after a refresh of the
    /// token where one was due. A renewal that fails, offline or refused, never runs it.
    virtual Task<> HandleWebSessionExpiredAsync(std::function<void()> renewed) = 0;
    virtual Task<bool> IsSpecificBackendAsync(BackendProviderType type) = 0;

    /// The signed-out states ask every listener to delete what belonged to the last user; the raise is awaited. A
    /// listener that fails counts as one that reported its failure as an error.
    AwaitableEvent<CleanUpOrderedEventArgs&> CleanUpOrdered;
    /// Before a logout; a listener that objects adds a message. One that fails objects with the failure's message.
    Event<LogoutRequestedArgs&> LogoutRequested;
};

} // namespace Korvid
