#include "auth/states/LogoutInProgressState.h"

#include "auth/oidc/IOidcClientWrapper.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "auth/storage/AuthenticationStorageLegacy.h"
#include "auth/storage/AuthenticationStore.h"
#include "foundation/logging/Log.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

namespace {

Task<> RevokeAsync(std::shared_ptr<IOidcClientWrapper> client, QString refreshToken) {
    try {
        co_await client->RevokeRefreshTokenAsync(std::move(refreshToken));
        Log::LogInfo("The refresh token of the logged out user was revoked.");
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const Exception& error) {
        // The logout stands; the grant ends when the token expires.
        Log::LogWarn("The refresh token of the logged out user could not be revoked: {}", error.Message());
    }
}

} // namespace

Task<AuthenticationStateFactory> LogoutInProgressState::ExecuteStateEntryActionAsync(CancellationToken) {
    IAuthenticationManagerBaseInternal& owner = Owner();
    // Read before the user goes; a store that cannot be read fails below, where the removal fails too.
    QString refreshToken;
    try {
        const std::optional<AuthenticationUser> stored = co_await owner.Store()->LoadUserAsync();
        if (stored && stored->Tokens)
            refreshToken = stored->Tokens->RefreshToken;
    } catch (const Exception&) {
    }
    owner.EndSignedInSession();
    // A store that cannot forget the user fails here, before anything of the user's is deleted. The sign-in of an
    // earlier release goes too: left behind, as after a start that could not move it, it would come back at each start.
    co_await owner.Store()->RemoveUserAsync();
    co_await owner.LegacyStore().RemoveAllAsync();
    owner.ClearCookies();
    co_await owner.InvokeUnauthenticatedAsync();
    // Only once the logout is done here, and never waited for: the provider may be slow or away.
    if (!refreshToken.isEmpty())
        Detach(RevokeAsync(owner.GetOidcClient(), std::move(refreshToken)));
    co_return NotLoggedInOnline();
}

} // namespace Korvid
