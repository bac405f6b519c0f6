#pragma once

#include "auth/states/NoUserStateBase.h"

namespace Korvid {

/// Nobody is signed in: the last user's data is deleted, then the interactive sign-in runs until it hands over a user.
class NotLoggedInOnlineState final : public NoUserStateBase {
public:
    explicit NotLoggedInOnlineState(IAuthenticationManagerBaseInternal& owner)
        : NoUserStateBase(owner, "NotLoggedInOnlineState") {}

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;
};

/// Raises CleanUpOrdered; the state of the fatal error when a listener could not delete its part.
Task<std::optional<AuthenticationStateFactory>> OrderCleanUpAsync(IAuthenticationManagerBaseInternal& owner);

} // namespace Korvid
