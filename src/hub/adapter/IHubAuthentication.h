#pragma once

#include "framework/tasks/Task.h"

#include <QUrl>

#include <optional>

namespace Korvid {

/// What the hub-server client needs of the sign-in. Always called on the UI thread.
class IHubAuthentication {
public:
    virtual ~IHubAuthentication() = default;

    /// Refreshed first if it is about to expire; none when nobody is signed in.
    virtual Task<std::optional<QString>> GetAccessTokenAsync() = 0;
    /// That of the signed-in user; empty when there is no user, or the user has none.
    virtual Task<QUrl> GetHubServerUrlAsync() = 0;
};

} // namespace Korvid
