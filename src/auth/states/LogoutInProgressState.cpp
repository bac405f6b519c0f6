#include "auth/states/LogoutInProgressState.h"

#include "auth/states/AuthenticationManagerStates.h"
#include "auth/storage/AuthenticationStorageLegacy.h"
#include "auth/storage/AuthenticationStore.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

Task<AuthenticationStateFactory> LogoutInProgressState::ExecuteStateEntryActionAsync(CancellationToken) {
    IAuthenticationManagerBaseInternal& owner = Owner();
    owner.EndSignedInSession();
    // A store that cannot forget the user fails here, before anything of the user's is deleted. The sign-in of an
    // earlier release goes too: left behind, as after a start that could not move it, it would come back at each start.
    co_await owner.Store()->RemoveUserAsync();
    co_await owner.LegacyStore().RemoveAllAsync();
    owner.ClearCookies();
    co_await owner.InvokeUnauthenticatedAsync();
    co_return NotLoggedInOnline();
}

} // namespace Korvid
