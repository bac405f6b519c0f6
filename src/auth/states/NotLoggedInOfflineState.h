#pragma once

#include "auth/states/NoUserStateBase.h"

namespace Korvid {

/// Nobody is signed in and the authentication service is out of reach: the error screen waits for the network or
/// for Retry.
class NotLoggedInOfflineState final : public NoUserStateBase {
public:
    NotLoggedInOfflineState(IAuthenticationManagerBaseInternal& owner, std::optional<QString> errorMessage)
        : NoUserStateBase(owner, "NotLoggedInOfflineState"), errorMessage_(std::move(errorMessage)) {}

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;

private:
    Task<> WaitForRetryAsync(CancellationToken token);
    void OnRetryClicked();

    const std::optional<QString> errorMessage_;
};

} // namespace Korvid
