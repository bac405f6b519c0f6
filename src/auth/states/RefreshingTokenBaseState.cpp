#include "auth/states/RefreshingTokenBaseState.h"

#include "auth/errors/SignInExceptions.h"
#include "auth/login/AuthenticationManagerUtils.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "platform/secrets/ISecureStorage.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

Task<RefreshStatus> RefreshingTokenBaseState::RefreshFromAsync(AuthenticationManagerStateBase& from,
                                                               AuthenticationUser user, CancellationToken token) {
    // Awaiting the refresh itself, rather than asking the state that follows, keeps a refresh that fails offline
    // from starting the next one.
    auto outcome = std::make_shared<std::optional<Task<RefreshStatus>>>();
    co_await from.SwitchStateAsync(
        [user = std::move(user), outcome](IAuthenticationManagerBaseInternal& owner) {
            auto state = std::make_shared<RefreshingTokenState>(owner, user);
            *outcome = state->refreshResult_.GetTask();
            return state;
        },
        token);
    if (!*outcome)
        throw OperationCanceledException();
    co_return co_await **outcome;
}

Task<RefreshingTokenBaseState::Factory>
RefreshingTokenBaseState::ExecuteStateEntryActionAsync(CancellationToken token) {
    // Whatever ends the refresh, those who wait for it must hear of it.
    Factory next;
    try {
        next = co_await RefreshAsync(token);
    } catch (...) {
        refreshResult_.TrySetResult(RefreshStatus::CannotLogIn);
        throw;
    }
    co_return next;
}

Task<RefreshingTokenBaseState::Factory> RefreshingTokenBaseState::RefreshAsync(CancellationToken token) {
    if (CurrentNetworkState() == NetworkState::Offline) {
        Log::LogInfo("Token refresh needed but there is no internet connection.");
        refreshResult_.TrySetResult(RefreshStatus::CannotLogIn);
        co_return GetOfflineState(user_);
    }
    IAuthenticationManagerBaseInternal& owner = Owner();
    std::exception_ptr failure;
    // Follows a refresh token that the service issued, also into a refresh that fails after it.
    const auto current = std::make_shared<AuthenticationUser>(user_);
    try {
        user_ = co_await AuthenticationManagerUtils::RenewTokensAsync(owner.GetOidcClient(), owner.Store(), current,
                                                                      owner.Clock(), token);
        AuthenticationUser renewed = co_await AuthenticationManagerUtils::RecreateRenewedUserAsync(
            owner.GetOidcClient(), owner.Store(), user_, token);
        Log::LogInfo("Token refresh was successful.");
        refreshResult_.TrySetResult(RefreshStatus::LoggedIn);
        co_return GetFollowUpState(std::move(renewed));
    } catch (const OperationCanceledException&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (user_.Tokens && current->Tokens)
        user_.Tokens->RefreshToken = current->Tokens->RefreshToken;
    try {
        std::rethrow_exception(failure);
    } catch (const TokenRefreshException&) {
        Log::LogErrorException(failure);
        refreshResult_.TrySetResult(RefreshStatus::NotLoggedIn);
        co_return GetReloginState(user_, std::nullopt);
    } catch (const FatalLoginException& error) {
        Log::LogErrorException(failure);
        refreshResult_.TrySetResult(RefreshStatus::NotLoggedIn);
        co_return FatalError(error.UserMessage(), Texts::General("InfrastructureChange"), QString());
    } catch (const EnvironmentNotFoundException& error) {
        Log::LogErrorException(failure);
        refreshResult_.TrySetResult(RefreshStatus::NotLoggedIn);
        co_return GetReloginState(user_, error.UserMessage());
    } catch (const AnotherUserAnsweredException&) {
        // Nothing of that answer is taken but its refresh token, the only one that the service may still accept.
        Log::LogErrorException(failure);
        refreshResult_.TrySetResult(RefreshStatus::CannotLogIn);
        co_return GetOfflineState(*current);
    } catch (const LoginIssueException&) {
        // Handled: the user works on offline with the stored token, so it is no fatal error.
        Log::LogErrorException(failure);
        refreshResult_.TrySetResult(RefreshStatus::CannotLogIn);
        co_return GetOfflineState(user_);
    } catch (const SecureStorageException&) {
        // A store that cannot keep the renewed user must not be taken for a reason to work offline.
        refreshResult_.TrySetResult(RefreshStatus::CannotLogIn);
        throw;
    } catch (...) {
        Log::LogErrorException(failure, u"Unexpected issue occurred while login/refresh."_s);
        refreshResult_.TrySetResult(RefreshStatus::CannotLogIn);
        co_return GetOfflineState(user_);
    }
}

Task<> RefreshingTokenBaseState::HandleWebSessionExpiredAsync(std::function<void()>, CancellationToken token) {
    // A renewed token earns the session from the state that follows; without one there is none to give.
    if (co_await refreshResult_.GetTask() == RefreshStatus::LoggedIn)
        co_await WaitForNextStateAsync(token);
}

RefreshingTokenBaseState::Factory RefreshingTokenState::GetFollowUpState(AuthenticationUser user) {
    return LoggedIn(std::move(user));
}

RefreshingTokenBaseState::Factory RefreshingTokenState::GetOfflineState(AuthenticationUser user) {
    return OfflineStartOrAccessExpiredCasOffline(std::move(user));
}

RefreshingTokenBaseState::Factory RefreshingTokenState::GetReloginState(AuthenticationUser user,
                                                                        std::optional<QString> userMessage) {
    return ReloginOnline(std::move(user), std::move(userMessage));
}

RefreshingTokenBaseState::Factory RefreshingTokenInitialState::GetFollowUpState(AuthenticationUser user) {
    return StartupOnline(std::move(user));
}

RefreshingTokenBaseState::Factory RefreshingTokenInitialState::GetOfflineState(AuthenticationUser user) {
    return StartupOffline(std::move(user));
}

RefreshingTokenBaseState::Factory RefreshingTokenInitialState::GetReloginState(AuthenticationUser user,
                                                                               std::optional<QString> userMessage) {
    return StartupRelogin(std::move(user), std::move(userMessage));
}

} // namespace Korvid
