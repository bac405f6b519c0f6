#pragma once

#include "framework/tasks/Task.h"

#include <QUrl>

#include <optional>

namespace Korvid {

/// What the HTTP clients need of the sign-in. Always called on the UI thread.
///
/// Every followed redirect waits for IsOnlineLoginUrlAsync. Requests that the sign-in makes while it holds such calls
/// back (during a token refresh) must therefore not follow redirects.
class IHttpAuthentication {
public:
    virtual ~IHttpAuthentication() = default;

    virtual QUrl AuthServerBaseUrl() const = 0;
    virtual Task<std::optional<QString>> GetAccessTokenAsync() = 0;
    /// Whether `uri` is a login page of the authentication service or of its identity provider.
    virtual Task<bool> IsOnlineLoginUrlAsync(QUrl uri) = 0;
};

} // namespace Korvid
