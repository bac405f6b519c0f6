#pragma once

#include "auth/facades/RefreshStatus.h"
#include "database/model/UserPropertiesForDatabase.h"
#include "framework/events/AwaitableEvent.h"
#include "framework/events/Event.h"
#include "hub/adapter/IHubAuthentication.h"

namespace Korvid {

/// What the synchronization needs of the sign-in. Called, and raises its events, on the UI thread.
class ISyncAuthentication : public IHubAuthentication {
public:
    /// Those of the signed-in user, if there is one.
    virtual Task<std::optional<UserPropertiesForDatabase>> GetUserPropertiesAsync() = 0;
    virtual Task<RefreshStatus> RefreshTokenAsync() = 0;

    Event<> LoggedIn;
    /// The user has signed out. The local data may be deleted once the raise has completed.
    AwaitableEvent<> Unauthenticated;
};

} // namespace Korvid
