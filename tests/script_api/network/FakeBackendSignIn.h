#pragma once

#include "auth/facades/IAuthenticationManager.h"
#include "framework/tasks/TaskCompletionSource.h"

namespace Korvid {

/// A signed-in user of a backend at `BaseUrl`, whose token each refresh replaces by the next one.
class FakeBackendSignIn : public IAuthenticationManager {
public:
    std::optional<QUrl> BaseUrl;
    std::optional<QString> Token = u"token-1"_s;
    std::optional<AuthenticationUser> User = AuthenticationUser{.Username = u"jane@example.com"_s};
    RefreshStatus RefreshAnswer = RefreshStatus::LoggedIn;
    int Refreshes = 0;

    /// Another user of another backend, who signs in right after the next answer about the backend, as between two
    /// hops of a caller.
    struct SignInAgain {
        QUrl BaseUrl;
        QString Token;
    };
    std::optional<SignInAgain> NextSignIn;

    Task<std::optional<QUrl>> GetBackendCustomWebServiceBaseUrlAsync() override { return Answer(BaseUrl); }
    Task<std::optional<QString>> GetBackendAccessTokenAsync() override { return Answer(Token); }
    Task<std::optional<SignedInEndpoint>> GetSignedInEndpointAsync(SignedInService) override {
        return Answer(BaseUrl ? std::optional(SignedInEndpoint{*BaseUrl, Token}) : std::nullopt);
    }
    /// The user is parked too, as every call is while the sign-in is still starting up.
    bool UserParks = false;
    Task<std::optional<AuthenticationUser>> GetUserAsync() override {
        return UserParks ? parkedUser_.GetTask() : TaskFromResult(User);
    }
    /// A refresh is parked and never answers, as while the sign-in is still starting up.
    bool RefreshParks = false;

    Task<RefreshStatus> RefreshTokenAsync() override {
        ++Refreshes;
        if (RefreshParks)
            return parkedRefresh_.GetTask();
        if (RefreshAnswer == RefreshStatus::LoggedIn)
            Token = u"token-"_s + QString::number(Refreshes + 1);
        return TaskFromResult(RefreshAnswer);
    }

    Task<std::optional<QUrl>> GetBackendWebServiceBaseUrlAsync() override { return Answer(BaseUrl); }
    Task<std::optional<QUrl>> GetBackendWebPageBaseUrlAsync() override { co_return BaseUrl; }
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString) override { co_return std::nullopt; }
    Task<> PerformLogoutAsync() override { co_return; }
    Task<> HandleWebSessionExpiredAsync(std::function<void()>) override { co_return; }
    Task<bool> IsSpecificBackendAsync(BackendProviderType) override { co_return false; }
    Task<std::optional<UserPropertiesForDatabase>> GetUserPropertiesAsync() override { co_return std::nullopt; }
    /// The token is parked too, as it is when it needs a refresh then.
    bool TokenParks = false;
    Task<std::optional<QString>> GetAccessTokenAsync() override {
        return TokenParks ? parkedToken_.GetTask() : TaskFromResult(Token);
    }
    QUrl AuthServerBaseUrl() const override { return {}; }
    Task<bool> IsOnlineLoginUrlAsync(QUrl) override { co_return false; }

private:
    template <class T>
    Task<T> Answer(T answer) {
        if (NextSignIn) {
            BaseUrl = NextSignIn->BaseUrl;
            Token = NextSignIn->Token;
            NextSignIn.reset();
        }
        return TaskFromResult(std::move(answer));
    }

    TaskCompletionSource<RefreshStatus> parkedRefresh_;
    TaskCompletionSource<std::optional<QString>> parkedToken_;
    TaskCompletionSource<std::optional<AuthenticationUser>> parkedUser_;
};

} // namespace Korvid
