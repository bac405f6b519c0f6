#pragma once

#include "auth/facades/ISyncAuthentication.h"

namespace Korvid {

class TestBackend;

/// A sign-in that says what the test tells it to. UI thread.
class FakeSignIn final : public ISyncAuthentication {
public:
    /// As the backend's first user.
    static std::shared_ptr<FakeSignIn> At(TestBackend& backend);

    Task<std::optional<QString>> GetAccessTokenAsync() override { co_return Token; }
    Task<std::optional<SignedInEndpoint>> GetSignedInEndpointAsync(SignedInService) override {
        co_return SignedInEndpoint{HubUrl, Token};
    }
    Task<std::optional<UserPropertiesForDatabase>> GetUserPropertiesAsync() override { co_return User; }
    Task<RefreshStatus> RefreshTokenAsync() override;

    QUrl HubUrl;
    std::optional<QString> Token;
    std::optional<UserPropertiesForDatabase> User;
    RefreshStatus RefreshAnswer = RefreshStatus::LoggedIn;
    int Refreshes = 0;
};

} // namespace Korvid
