/*
 * Prepares the options of the authentication client and renews a signed-in user in two steps.
 * RenewTokensAsync exchanges the refresh token and gives a copy of the user with new tokens.
 * RecreateRenewedUserAsync takes that copy, reads the claims with its access token, rebuilds the
 * user and saves it. Both steps compare the subject they receive with the stored one, so a
 * mismatch ends the renewal with an exception before a user is returned.
 */
#include "auth/login/AuthenticationManagerUtils.h"

#include "auth/browser/IBrowserService.h"
#include "auth/errors/SignInExceptions.h"
#include "auth/oidc/IOidcClientWrapper.h"
#include "auth/storage/AuthenticationStore.h"
#include "auth/user/UserAndEnvironmentUtils.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/IDateTimeService.h"

#include <QUrlQuery>

namespace Korvid {

OidcClientCredentials OidcClientCredentials::FromInstallation(const InstallationSettings& settings) {
    // The two settings fall back separately: an installation that sets only one of them gets the
    // built-in value for the other.
    return {.ClientId =
                settings.Text(u"authentication.clientId"_s).value_or(u"VGFtYnJlbCBkZXZodWI+bG9jYWw/Y2xpZW50LTAwMDE="_s),
            .ClientSecret = settings.Text(u"authentication.clientSecret"_s).value_or(u"2718281828459045"_s)};
}

namespace AuthenticationManagerUtils {

OidcClientOptions GetOidcClientOptions(const QUrl& authServerBaseUrl, const OidcClientCredentials& credentials,
                                       const std::shared_ptr<IBrowserService>& browserService,
                                       std::shared_ptr<IDateTimeService> clock) {
    if (!browserService) {
        throw InvalidOperationException(
            u"Service.browserService is not set! Make sure it is initialized in the Service class before it is used."_s);
    }
    return {.Authority = authServerBaseUrl,
            .ClientId = credentials.ClientId,
            .ClientSecret = credentials.ClientSecret,
            .Scope = Scope,
            .RedirectUri = OidcClientOptionsRedirectUri,
            .Browser = browserService->GetBrowser(),
            .Clock = std::move(clock)};
}

bool IsOnlineLoginUrl(const QUrl& page, IdentityProviderType type) {
    switch (type) {
    case IdentityProviderType::Salesforce:
        // Both parts must match: "/?ec=302" is the sign-in page, while "/home?ec=302" and
        // "/?ec=301" are not.
        return page.path() == u"/" && QUrlQuery(page).queryItemValue(u"ec"_s) == u"302";
    case IdentityProviderType::AzureAd:
        return page.host().compare(u"login.microsoftonline.com", Qt::CaseInsensitive) == 0;
    }
    throw ArgumentException(u"Unknown provider type"_s);
}

namespace {

// Handed to the client as the callback for a newly issued token. It changes the shared user first
// and the store second, so the running application has the new token even when the save throws.
// The parameters are values because they must outlive the suspension at the save.
Task<> KeepRefreshTokenAsync(std::shared_ptr<AuthenticationStore> store, std::shared_ptr<AuthenticationUser> user,
                             QString refreshToken) {
    user->Tokens->RefreshToken = std::move(refreshToken);
    co_await store->SaveUserAsync(*user);
}

/// A refresh renews the session of the signed-in user and of no other: the subject of its identity token and of the
/// user info read with its access token must be the stored user's. A user stored without a subject has nothing to
/// compare.
void RequireSameSubject(const AuthenticationUser& user, const QString& subject, const QString& source) {
    const QString expected = user.UserAttributes["sub"].StringOr();
    // With "A" stored, both "B" and an empty subject throw.
    if (expected.isEmpty() || subject == expected)
        return;
    const QString finding = Format("The {} of the refresh belongs to another user.", source);
    throw AnotherUserAnsweredException(Format("{} Expected subject \"{}\", got \"{}\".", finding, expected, subject),
                                       finding);
}

} // namespace

Task<AuthenticationUser> RenewTokensAsync(std::shared_ptr<IOidcClientWrapper> client,
                                          std::shared_ptr<AuthenticationStore> store,
                                          std::shared_ptr<AuthenticationUser> user,
                                          std::shared_ptr<IDateTimeService> clock, CancellationToken token) {
    if (!user->Tokens || user->Tokens->RefreshToken.isEmpty())
        throw TokenRefreshException(u"refresh token is missing"_s);
    const RefreshResultInternal refresh = co_await client->RefreshTokenAsync(
        user->Tokens->RefreshToken,
        [store, user](QString issued) { return KeepRefreshTokenAsync(store, user, std::move(issued)); }, token);
    // A refresh answer may come without an identity token, so an empty subject is let through
    // here. The user info check in RecreateRenewedUserAsync makes no such exception.
    if (!refresh.Subject.isEmpty())
        RequireSameSubject(*user, refresh.Subject, u"identity token"_s);
    // Copied after the exchange, so the copy includes what KeepRefreshTokenAsync wrote into the
    // shared user. For the same reason the refresh token passed on below is the issued one if the
    // callback has run, and the old one otherwise.
    AuthenticationUser renewed = *user;
    renewed.Tokens = Tokens::FromRefresh(user->Tokens->RefreshToken, refresh, clock->Now());
    co_return renewed;
}

Task<AuthenticationUser> RecreateRenewedUserAsync(std::shared_ptr<IOidcClientWrapper> client,
                                                  std::shared_ptr<AuthenticationStore> store,
                                                  AuthenticationUser renewed, CancellationToken token) {
    const UserInfoResult info = co_await client->GetUserInfoAsync(renewed.Tokens->AccessToken, token);
    // The client reports this failure in its result; it is thrown here so that callers meet it
    // like the other sign-in errors and nothing is saved.
    if (info.IsError)
        throw LoginIssueException(info.Error, Texts::General("Unknown_Error"));
    RequireSameSubject(renewed, UserAndEnvironmentUtils::ConvertClaimsToDictionary(info.UserClaims)["sub"].StringOr(),
                       u"user info"_s);
    AuthenticationUser refreshed = UserAndEnvironmentUtils::RecreateUser(renewed, info.UserClaims, *renewed.Tokens);
    co_await store->SaveUserAsync(refreshed);
    co_return refreshed;
}

} // namespace AuthenticationManagerUtils
} // namespace Korvid
