#pragma once

#include "hub/adapter/IHubAuthentication.h"

namespace Korvid {

/// Knows where the hub server is. Any thread.
class IHubServerUriHandler {
public:
    virtual ~IHubServerUriHandler() = default;

    /// The base address as of now, with the access token of the same sign-in to send there (none without a user).
    /// Fails with UserNullException when there is no address.
    virtual Task<SignedInEndpoint> GetHubServerUriAsync() = 0;
};

} // namespace Korvid
