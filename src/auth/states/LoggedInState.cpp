/*
 * Stores the user on entry, brings the web session up to date for a Salesforce backend, and then
 * announces the sign-in. From then on it answers token requests from the user it holds for as long
 * as the token time rules allow. Past that it hands over to a refreshing state and does not alter
 * its own user, so renewed tokens arrive with a later state.
 */
#include "auth/states/LoggedInState.h"

#include "auth/states/AuthenticationManagerStates.h"
#include "auth/states/RefreshingTokenBaseState.h"
#include "auth/states/TokenRules.h"
#include "auth/storage/AuthenticationStore.h"
#include "foundation/logging/Log.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/TaskCombinators.h"
#include "framework/tasks/Timers.h"

namespace Korvid {

using namespace AuthenticationManagerStates;
using namespace AuthenticationManagerUtils;

Task<AuthenticationStateFactory> LoggedInState::ExecuteStateEntryActionAsync(CancellationToken token) {
    IAuthenticationManagerBaseInternal& owner = Owner();
    // Saved before the slow and fallible steps, so that new tokens are already stored if one of
    // them fails. If saving itself throws, no listener is told of a sign-in.
    co_await owner.Store()->SaveUserAsync(User());
    if (User().BackendProviderType == BackendProviderType::Salesforce) {
        Log::LogInfo("Try to update web session");
        Task<> update;
        // Catches only what the call throws before it returns its task. Nothing is awaited inside
        // the block, so a failure held by the task does not lead to the offline state.
        try {
            update = UpdateWebSessionAsync(User(), owner, token);
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"UpdateWebSessionAsync failed in LoggedInState, "
                                                             "switching to OfflineStartOrAccessExpiredCasOffline "
                                                             "state."_s);
            co_return OfflineStartOrAccessExpiredCasOffline(User());
        }
        // The update goes on behind a slow backend; its failure is only logged.
        Detach(update);
        const CancellationSource waited;
        // The update has index 0 and the delay index 1, so any result but 0 means that time ran
        // out. With the application in the foreground the limit is 10 seconds: an update that
        // takes 3 seconds wins, while one that takes 12 is left running and entry goes on after
        // 10.
        const std::vector<Task<>> racers{update, Delay(GetTimeout(owner.IsApplicationPaused()), waited.Token())};
        if (co_await WhenAny(racers) != 0)
            Log::LogInfo("Web session update could NOT be completed within timeout, continue.");
        // Ends the delay when the update has won, so that no timer runs on for nothing.
        waited.Cancel();
    }
    // The listeners hear of the user before the sign-in screens go, so that the shell never shows an empty frame.
    owner.InvokeLoggedInEvent();
    owner.HideLoginUi();
    co_return None();
}

Task<std::optional<QString>> LoggedInState::GetAccessTokenAsync(CancellationToken token) {
    if (IsAccessTokenStillValidInTimeThreshold(User().Tokens, Owner().Clock()->Now())) {
        Log::LogInfo("GetAccessTokenAsync in LoggedInState: access token is still valid in time threshold => return "
                     "token");
        return TaskFromResult(User().AccessToken());
    }
    Log::LogInfo("GetAccessTokenAsync in LoggedInState: access token is NOT valid in time threshold. "
                 "SwitchStateAndRerunMethodInNewStateAsync -> RefreshingTokenState");
    // The switch leaves this state, so the request is run again in the new one and the caller gets
    // its answer from there.
    return SwitchStateAndRerunMethodInNewStateAsync<std::optional<QString>>(RefreshingToken(User()), token);
}

// Asks how recently the token was renewed, not whether it is still valid. A caller can thus force
// a refresh of a valid token, while repeated requests in quick succession do not each start
// another.
Task<RefreshStatus> LoggedInState::RefreshTokenAsync(CancellationToken token) {
    if (WasAccessTokenRefreshedRecently(User().Tokens, Owner().Clock()->Now())) {
        Log::LogInfo("RefreshTokenAsync in LoggedInState: token was refreshed recently, no refresh required => "
                     "RefreshStatus.LoggedIn.");
        return TaskFromResult(RefreshStatus::LoggedIn);
    }
    Log::LogInfo("RefreshTokenAsync in LoggedInState: token refresh is needed. "
                 "SwitchStateAndRerunMethodInNewStateAsync -> RefreshingTokenState");
    return RefreshingTokenBaseState::RefreshFromAsync(*this, User(), token);
}

// With a recently renewed token the session is updated straight away. With an older one a refresh
// comes first, and this call ends without running `renewed`, whether the refresh succeeds or not.
Task<> LoggedInState::HandleWebSessionExpiredAsync(std::function<void()> renewed, CancellationToken token) {
    if (!WasAccessTokenRefreshedRecently(User().Tokens, Owner().Clock()->Now())) {
        // Without a new token there is no session to give, and the page is left as it is.
        if (co_await RefreshingTokenBaseState::RefreshFromAsync(*this, User(), token) != RefreshStatus::LoggedIn)
            co_return;
        // The renewed user belongs to the state that follows, which updates the session with it.
        throw OperationCanceledException();
    }
    co_await UpdateWebSessionAsync(User(), Owner(), token);
    // Reached only when the update has finished without an exception, so the page is not told of a
    // session that was not renewed.
    renewed();
}

} // namespace Korvid
