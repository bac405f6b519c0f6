#pragma once

#include "hub/adapter/IHubAuthentication.h"

namespace Korvid {

/// Where the signed-in user's backend is and the token it takes, as they are at the moment of asking, so that a
/// transfer after a token refresh sends the new token. UI thread; the answer is empty once nobody is signed in.
class IBackendSession {
public:
    virtual ~IBackendSession() = default;

    /// The address of `service` with the token to send there, both of one sign-in. For Tambrel's backend the
    /// backend's own web services are at the instance address.
    virtual Task<std::optional<SignedInEndpoint>> EndpointAsync(SignedInService service) = 0;
};

} // namespace Korvid
