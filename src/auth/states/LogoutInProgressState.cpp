#include "auth/states/LogoutInProgressState.h"

#include "auth/states/AuthenticationManagerStates.h"
#include "auth/storage/AuthenticationStore.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

Task<AuthenticationStateFactory> LogoutInProgressState::ExecuteStateEntryActionAsync(CancellationToken) {
    IAuthenticationManagerBaseInternal& owner = Owner();
    owner.EndSignedInSession();
    // A store that cannot forget the user fails here, before anything of the user's is deleted.
    co_await owner.Store()->RemoveUserAsync();
    owner.ClearCookies();
    co_await owner.InvokeUnauthenticatedAsync();
    co_return NotLoggedInOnline();
}

} // namespace Korvid
