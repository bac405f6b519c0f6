#pragma once

#include "auth/facades/ISyncAuthentication.h"

namespace Korvid {

/// Stands in for the sign-in until the application has one: nobody is ever signed in, so nothing is synchronized and
/// no token is handed out. Any thread.
class SignInNotAvailable final : public ISyncAuthentication {
public:
    Task<std::optional<QString>> GetAccessTokenAsync() override { return TaskFromResult(std::optional<QString>()); }
    Task<QUrl> GetHubServerUrlAsync() override { return TaskFromResult(QUrl()); }
    Task<std::optional<UserPropertiesForDatabase>> GetUserPropertiesAsync() override {
        return TaskFromResult(std::optional<UserPropertiesForDatabase>());
    }
    Task<RefreshStatus> RefreshTokenAsync() override { return TaskFromResult(RefreshStatus::NotLoggedIn); }
};

} // namespace Korvid
