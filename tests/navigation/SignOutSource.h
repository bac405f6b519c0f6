#pragma once

#include "auth/facades/ISyncAuthentication.h"

namespace Korvid {

/// A sign-in that only signs out, when the test raises `Unauthenticated`. UI thread.
struct SignOutSource final : ISyncAuthentication {
    Task<std::optional<QString>> GetAccessTokenAsync() override { co_return std::nullopt; }
    Task<std::optional<SignedInEndpoint>> GetSignedInEndpointAsync(SignedInService) override { co_return std::nullopt; }
    Task<std::optional<UserPropertiesForDatabase>> GetUserPropertiesAsync() override { co_return std::nullopt; }
    Task<RefreshStatus> RefreshTokenAsync() override { co_return RefreshStatus::LoggedIn; }
};

} // namespace Korvid
