#pragma once

#include "framework/tasks/Task.h"

#include <QUrl>

#include <optional>

namespace Korvid {

/// A service of the signed-in user that takes a bearer token.
enum class SignedInService {
    /// The user's hub server, with the access token, refreshed first if it is about to expire.
    HubServer,
    /// The backend's instance address, with the backend's token as stored.
    BackendWebService,
    /// The address of the backend's own web services, with the backend's token as stored.
    BackendCustomWebService,
};

/// Where a service is and the token that goes there, both of one sign-in: a request that took the address from one
/// answer of the sign-in and the token from another could pair one user's address with the next user's token.
struct SignedInEndpoint {
    /// Empty when the user has none.
    QUrl Address;
    std::optional<QString> Token;

    bool operator==(const SignedInEndpoint&) const = default;
};

/// What the hub-server client needs of the sign-in. Always called on the UI thread.
class IHubAuthentication {
public:
    virtual ~IHubAuthentication() = default;

    /// Refreshed first if it is about to expire; none when nobody is signed in.
    virtual Task<std::optional<QString>> GetAccessTokenAsync() = 0;
    /// The address of `service` and its token, both of the user signed in as of the answer; none when nobody is.
    /// The one way to pair an address of the user's with a token.
    virtual Task<std::optional<SignedInEndpoint>> GetSignedInEndpointAsync(SignedInService service) = 0;
};

} // namespace Korvid
