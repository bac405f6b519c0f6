#pragma once

#include "auth/states/NoUserStateBase.h"

namespace Korvid {

/// Forgets the user, the cookies and, through the listeners of Unauthenticated, everything that was the user's;
/// only then may the next sign-in begin.
class LogoutInProgressState final : public NoUserStateBase {
public:
    explicit LogoutInProgressState(IAuthenticationManagerBaseInternal& owner)
        : NoUserStateBase(owner, "LogoutInProgressState") {}

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;
};

} // namespace Korvid
