/*
 * Starts the client's calls on the owning thread and, for sign-in and refresh, passes the outcome
 * on for classification. The recorder given to the client is the same object that is kept here, so
 * the facts read after a call describe the exchanges which that call made. Sign-in and refresh
 * clear the record first, then await the client, then read the record. Revocation and user info go
 * straight to the client and neither clear nor read it.
 */
#include "auth/oidc/OidcClientWrapper.h"

#include "auth/login/LoginUtils.h"
#include "auth/oidc/HttpClientHandlerExtension.h"

namespace Korvid {
namespace {

// Reads the recorder at the moment of the call, so it has to run after the client's task has
// finished.
LoginErrorFacts FactsOf(const HttpClientHandlerExtension& backChannel, QString error, OidcError kind,
                        QString description, bool isUserCancel) {
    return {.Error = std::move(error),
            .Kind = kind,
            .Description = std::move(description),
            .IsUserCancel = isUserCancel,
            .LastStatus = backChannel.StatusCodeOfLastResponseMessage(),
            .LastResponseBody = backChannel.GetContentOfLastResponseMessage(),
            .LastTransportError = backChannel.Exception()};
}

// The recorder is taken by value, so the coroutine's frame keeps it alive across the wait even if
// the wrapper is gone by then.
Task<LoginResultInternal> ClassifiedLoginAsync(std::shared_ptr<HttpClientHandlerExtension> backChannel,
                                               Task<LoginResultInternal> login) {
    LoginResultInternal result = co_await login;
    // Runs after a success too, then with an empty error. If it throws, the result is not
    // returned.
    LoginUtils::HandleLoginErrorCases(
        FactsOf(*backChannel, result.Error, result.ErrorKind, result.ErrorDescription, result.IsUserCancel));
    co_return result;
}

Task<RefreshResultInternal> ClassifiedRefreshAsync(std::shared_ptr<HttpClientHandlerExtension> backChannel,
                                                   Task<RefreshResultInternal> refresh) {
    RefreshResultInternal result = co_await refresh;
    // A refresh result carries no cancel flag, hence the fixed false.
    LoginUtils::HandleLoginErrorCases(
        FactsOf(*backChannel, result.Error, result.ErrorKind, result.ErrorDescription, false));
    co_return result;
}

} // namespace

// Members are initialised in the order of their declaration, so backChannel_ has to stay declared
// before client_, which receives it.
OidcClientWrapper::OidcClientWrapper(OidcClientOptions options, std::shared_ptr<IHttpClient> http)
    : backChannel_(std::make_shared<HttpClientHandlerExtension>(std::move(http))),
      client_(std::make_shared<OidcClient>(std::move(options), backChannel_)) {}

Task<LoginResultInternal> OidcClientWrapper::LoginAsync(LoginRequest request, CancellationToken token) {
    thread_.Check();
    // A sign-in whose redirect was refused may send nothing of its own: the 400 of a refused refresh before it would
    // read as the grant's refusal, a 503 of an earlier time-out as an unreachable service.
    backChannel_->ForgetLastExchange();
    return ClassifiedLoginAsync(backChannel_, client_->LoginAsync(std::move(request), std::move(token)));
}

Task<RefreshResultInternal> OidcClientWrapper::RefreshTokenAsync(QString refreshToken, RefreshTokenKeeper keep,
                                                                 CancellationToken token) {
    thread_.Check();
    // Cleared before the client is called, so that nothing this refresh records can be erased.
    backChannel_->ForgetLastExchange();
    return ClassifiedRefreshAsync(
        backChannel_, client_->RefreshTokenAsync(std::move(refreshToken), std::move(keep), std::move(token)));
}

Task<> OidcClientWrapper::RevokeRefreshTokenAsync(QString refreshToken, CancellationToken token) {
    thread_.Check();
    return client_->RevokeRefreshTokenAsync(std::move(refreshToken), std::move(token));
}

Task<UserInfoResult> OidcClientWrapper::GetUserInfoAsync(QString accessToken, CancellationToken token) {
    thread_.Check();
    return client_->GetUserInfoAsync(std::move(accessToken), std::move(token));
}

} // namespace Korvid
