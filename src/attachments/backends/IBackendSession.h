#pragma once

#include "framework/tasks/Task.h"

#include <QUrl>

#include <optional>

namespace Korvid {

/// Where the signed-in user's backend is and what it takes, as they are at the moment of asking, so that a transfer
/// after a token refresh sends the new token. UI thread; each answer is empty once nobody is signed in.
class IBackendSession {
public:
    virtual ~IBackendSession() = default;

    /// The instance address.
    virtual Task<std::optional<QUrl>> BaseUrlAsync() = 0;
    /// The address of the backend's own web services, which for Tambrel's backend is the instance address.
    virtual Task<std::optional<QUrl>> CustomBaseUrlAsync() = 0;
    virtual Task<std::optional<QString>> AccessTokenAsync() = 0;
};

} // namespace Korvid
