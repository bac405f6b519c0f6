/*
 * Signs in, refreshes tokens and rebuilds the stored user against a backend that runs inside the
 * test process, and checks how refusals and failures come back. The fixture ties the parts
 * together: the backend issues the tokens, the form-filling browser answers its login page, and
 * the log capture listens throughout. A test makes the backend misbehave through its settings or
 * through a fault set just before the request that is to meet it. Most go through the wrapper,
 * which reports a refusal as an exception; the table of spoiled sign-ins uses the bare client to
 * see the kind of error. The last test exercises the recording HTTP handler alone, against a stub
 * server.
 */
#include "auth/errors/SignInExceptions.h"
#include "auth/login/AuthenticationManagerUtils.h"
#include "auth/login/LoginUtils.h"
#include "auth/oidc/HttpClientHandlerExtension.h"
#include "auth/oidc/OidcClientWrapper.h"
#include "auth/storage/AuthenticationStore.h"
#include "auth/user/UserAndEnvironmentUtils.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeService.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/secrets/SecureStorage.h"
#include "support/auth/FormFillingBrowser.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/devhub/TestBackend.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"

#include <QTemporaryDir>
#include <QUrlQuery>

namespace Korvid {
namespace {

// Made from an empty settings object, so the tests run with whatever credentials an installation
// without settings of its own gets.
const OidcClientCredentials Credentials = OidcClientCredentials::FromInstallation(InstallationSettings::FromJson("{}"));

/// The client as the sign-in makes it, over real HTTP, against the local backend's authentication service.
class OidcClientTest : public testing::Test {
protected:
    // The fixture's own browser goes into the options, so a test can read LastRedirect and Visits
    // from it after a sign-in.
    OidcClientOptions OptionsFor(const QUrl& authority) const {
        return AuthenticationManagerUtils::GetOidcClientOptions(authority, Credentials,
                                                                std::make_shared<OneBrowser>(browser), clock);
    }

    // Takes the authority as a parameter so that a test can also aim at a service that is gone. A
    // failed call on the wrapper throws, where the bare client returns a result with ErrorKind
    // set.
    OidcClientWrapper Wrapper(const QUrl& authority) const {
        return {OptionsFor(authority), provider->GetHttpClient()};
    }

    /// The bare client, whose results say why they failed.
    LoginResultInternal LoginWithoutClassifying() {
        // A new client and a new recorder for each call: no answer recorded in one sign-in can
        // colour the verdict on the next.
        const auto client = std::make_shared<OidcClient>(
            OptionsFor(QUrl(backend.Url())), std::make_shared<HttpClientHandlerExtension>(provider->GetHttpClient()));
        return Await(client->LoginAsync({}));
    }

    // An empty secret would make the search meaningless, so it fails first. That assertion leaves
    // this helper, not the test that called it.
    void ExpectNoSecretInTheLog(const QStringList& secrets) const {
        for (const QString& secret : secrets) {
            ASSERT_FALSE(secret.isEmpty());
            EXPECT_FALSE(log.Contains(secret)) << log.Text().toStdString();
        }
    }

    // Members are built in the order of their declaration and destroyed in reverse, so the capture
    // exists before the backend and the HTTP client do and outlives them.
    LogCapture log;
    TestBackend backend;
    std::shared_ptr<IHttpClientProvider> provider = std::make_shared<HttpClientProvider>();
    // The initializer reads both provider and backend, which therefore have to stay declared above
    // it. Filling the "user" field with the first user's id is what makes her or him the one
    // signed in throughout.
    std::shared_ptr<FormFillingBrowser> browser = std::make_shared<FormFillingBrowser>(
        provider->GetHttpClient(), QList<std::pair<QString, QString>>{{"user", backend.FirstUser().Id}});
    std::shared_ptr<IDateTimeService> clock = std::make_shared<DateTimeService>();
};

TEST_F(OidcClientTest, SignsInThroughTheLoginPageAndRefreshes) {
    OidcClientWrapper client = Wrapper(QUrl(backend.Url()));
    const QList<LoginOption> options =
        Await(LoginUtils::GetLoginOptionsAsync(provider->GetHttpClient(), QUrl(backend.Url()), Credentials.ClientId));
    // Must stop the test on a mismatch, since options[0] is read below for its parameters and
    // again for its provider id.
    ASSERT_EQ(options.size(), 1);

    const LoginResultInternal login = Await(client.LoginAsync({options[0].Parameters}));
    EXPECT_FALSE(login.IsUserCancel);
    EXPECT_EQ(login.Error, "");
    // Between 59 and 61 minutes passes, which leaves room for the time that the sign-in itself
    // takes.
    EXPECT_NEAR((login.AccessTokenExpiration - clock->Now()).TotalMinutes(), 60, 1);
    // The backend judges the token as it would on a request, which shows that the client returned
    // it unaltered.
    ASSERT_TRUE(backend.Auth().Authenticate({.Headers = {{"authorization", "Bearer " + login.AccessToken}}}));

    // What the sign-in makes of the claims.
    const ValueMap claims = UserAndEnvironmentUtils::ConvertClaimsToDictionary(login.UserClaims);
    const auto environments = UserAndEnvironmentUtils::GetEnvironments(claims);
    ASSERT_EQ(environments.size(), 2);
    const AuthenticationUser user = UserAndEnvironmentUtils::CreateUser(
        claims, environments[0], Tokens::FromLogin(login, clock->Now()), options[0].ProviderId, false);
    EXPECT_EQ(user.UserId, backend.FirstUser().Id);
    EXPECT_EQ(user.CustomHash, backend.UserInfoHash());
    EXPECT_EQ(user.HubServerUrl, QUrl(backend.HubUrl()));
    EXPECT_EQ(user.IdentityProviderType, IdentityProviderType::AzureAd);

    const RefreshResultInternal refresh = Await(client.RefreshTokenAsync(login.RefreshToken));
    EXPECT_EQ(refresh.Error, "");
    EXPECT_NE(refresh.AccessToken, login.AccessToken);
    // This backend's refresh leaves the refresh token as it was, so the login's one must survive
    // in the combined tokens.
    EXPECT_EQ(Tokens::FromRefresh(login.RefreshToken, refresh, clock->Now()).RefreshToken, login.RefreshToken);
    const UserInfoResult info = Await(client.GetUserInfoAsync(refresh.AccessToken));
    EXPECT_FALSE(info.IsError);
    EXPECT_TRUE(info.UserClaims.contains(Claim{"user_id", backend.FirstUser().Id}));

    // The authorization code appears in no result of the client; the redirect that the browser
    // handed on is where the test can get it.
    const QString code = QUrlQuery(QUrl(browser->LastRedirect)).queryItemValue("code");
    // Stands at the end so that the search covers what the sign-in, the refresh and the user-info
    // call logged.
    ExpectNoSecretInTheLog(
        {login.AccessToken, login.RefreshToken, refresh.AccessToken, code, Credentials.ClientSecret});
}

TEST_F(OidcClientTest, RefusesASignInThatItCannotTrust) {
    // Each case spoils one thing in otherwise sound settings. The audience comes twice because a
    // JWT may carry "aud" as a string or as an array. The "exp" of 1'000'000 counts seconds from
    // the Unix epoch, about 11.6 days after it, and so is long past.
    const struct {
        std::function<void(DevHub::AuthSettings&)> Spoil;
        OidcError Kind;
    } cases[] = {
        {[](auto& settings) { settings.ForgesSignature = true; }, OidcError::InvalidSignature},
        {[](auto& settings) { settings.IdentityTokenClaims = {{"aud", "another-client"}}; },
         OidcError::InvalidAudience},
        {[](auto& settings) { settings.IdentityTokenClaims = {{"aud", QJsonArray{"another-client"}}}; },
         OidcError::InvalidAudience},
        {[](auto& settings) { settings.ForgedState = "guessed"; }, OidcError::InvalidState},
        {[](auto& settings) { settings.IdentityTokenClaims = {{"iss", "http://127.0.0.1:1"}}; },
         OidcError::InvalidIssuer},
        {[](auto& settings) { settings.IdentityTokenClaims = {{"nonce", "replayed"}}; }, OidcError::InvalidNonce},
        {[](auto& settings) { settings.IdentityTokenClaims = {{"exp", 1'000'000}}; }, OidcError::InvalidLifetime},
    };
    // Copied before the first case and put back ahead of every spoiling. Without that, the forged
    // signature of the first case would still be in force in the second, and the kind of error
    // would no longer tell which check refused.
    const DevHub::AuthSettings sound = backend.Auth().Settings();
    for (const auto& c : cases) {
        backend.Auth().Configure([&](DevHub::AuthSettings& settings) {
            settings = sound;
            c.Spoil(settings);
        });
        const LoginResultInternal result = LoginWithoutClassifying();
        EXPECT_EQ(result.ErrorKind, c.Kind) << result.Error.toStdString();
        EXPECT_FALSE(result.Error.isEmpty());
        // A refused sign-in must hand out nothing usable, even though the token endpoint may
        // already have answered with tokens.
        EXPECT_EQ(result.AccessToken, "");
        EXPECT_TRUE(result.UserClaims.isEmpty());
    }
}

TEST_F(OidcClientTest, ARefusedSignInIsALoginIssueForTheUser) {
    backend.Auth().Configure([](DevHub::AuthSettings& settings) { settings.ForgesSignature = true; });
    OidcClientWrapper client = Wrapper(QUrl(backend.Url()));
    try {
        Await(client.LoginAsync({}));
        ADD_FAILURE() << "A forged signature was accepted.";
    } catch (const LoginIssueException& error) {
        // Here the client's own explanation reaches the user; for the expired token below, a text
        // about the device's clock takes its place.
        EXPECT_EQ(error.UserMessage(), "The signature of the identity token is wrong.");
    }

    backend.Auth().Configure([](DevHub::AuthSettings& settings) {
        // Settings last from one Configure call to the next, so the forgery has to be taken back
        // for the second attempt to fail on its expiry.
        settings.ForgesSignature = false;
        settings.IdentityTokenClaims = {{"exp", 1'000'000}};
    });
    try {
        Await(client.LoginAsync({}));
        ADD_FAILURE() << "An expired identity token was accepted.";
    } catch (const LoginIssueException& error) {
        EXPECT_EQ(error.UserMessage(), Texts::General("CorrectTimeOnDevice"));
    }
}

TEST_F(OidcClientTest, ASignInIsJudgedByItsOwnExchangesAloneNotByTheRefusedRefreshBeforeIt) {
    // One wrapper for both calls on purpose: the refused refresh has to leave its answer behind in
    // the same back channel that the sign-in then uses.
    OidcClientWrapper client = Wrapper(QUrl(backend.Url()));
    EXPECT_THROWS(Await(client.RefreshTokenAsync("not-a-refresh-token")), TokenRefreshException, "invalid_grant");

    // The redirect is refused before the sign-in sends anything, so the back channel still holds the refresh's 400.
    backend.Auth().Configure([](DevHub::AuthSettings& settings) { settings.ForgedState = "guessed"; });
    try {
        Await(client.LoginAsync({}));
        ADD_FAILURE() << "A redirect for another request was accepted.";
    } catch (const LoginIssueException& error) {
        EXPECT_EQ(error.UserMessage(), "The sign-in answers another request (state).");
    }
}

TEST_F(OidcClientTest, ARefreshRebuildsAndStoresTheUser) {
    const auto client = std::make_shared<OidcClientWrapper>(OptionsFor(QUrl(backend.Url())), provider->GetHttpClient());
    const LoginResultInternal login = Await(client->LoginAsync({}));
    const ValueMap claims = UserAndEnvironmentUtils::ConvertClaimsToDictionary(login.UserClaims);
    // Takes the second environment, not the first, so that a rebuild which simply fell back to the
    // first one would fail the comparisons of EnvironmentId and Scope below.
    const AuthenticationUser user =
        UserAndEnvironmentUtils::CreateUser(claims, UserAndEnvironmentUtils::GetEnvironments(claims)[1],
                                            Tokens::FromLogin(login, clock->Now()), "azureAd", false);
    // The file-based secret store writes into this folder, which is removed when the test ends.
    QTemporaryDir folder;
    const auto store = std::make_shared<AuthenticationStore>(
        std::make_shared<SecureStorage>(InstallationSettings::FromJson(R"({"secretStore": "file"})"), folder.path()));

    // The inner call runs first: it renews the tokens, and its result is what the outer call
    // rebuilds the user from. Both get the same store, whose final content is compared with the
    // rebuilt user below.
    const AuthenticationUser refreshed = Await(AuthenticationManagerUtils::RecreateRenewedUserAsync(
        client, store,
        Await(AuthenticationManagerUtils::RenewTokensAsync(client, store, std::make_shared<AuthenticationUser>(user),
                                                           clock))));
    EXPECT_NE(refreshed.AccessToken(), user.AccessToken());
    EXPECT_EQ(refreshed.Tokens->RefreshToken, login.RefreshToken);
    EXPECT_EQ(refreshed.EnvironmentId, user.EnvironmentId);
    EXPECT_EQ(refreshed.Scope, user.Scope);
    EXPECT_EQ(Await(store->LoadUserAsync()), refreshed);

    // Works on a copy, as a stored user may lack tokens altogether; renewing must then end in an
    // exception that names the cause.
    AuthenticationUser withoutTokens = user;
    withoutTokens.Tokens.reset();
    EXPECT_THROWS(Await(AuthenticationManagerUtils::RenewTokensAsync(
                      client, store, std::make_shared<AuthenticationUser>(withoutTokens), clock)),
                  TokenRefreshException, "refresh token is missing");
}

TEST_F(OidcClientTest, ARevokedSignInCannotBeRefreshed) {
    OidcClientWrapper client = Wrapper(QUrl(backend.Url()));
    const LoginResultInternal login = Await(client.LoginAsync({}));
    // The client still holds its refresh token and knows nothing of the revocation, so the refusal
    // has to come from the service.
    backend.Auth().RevokeAllTokens();
    EXPECT_THROWS(Await(client.RefreshTokenAsync(login.RefreshToken)), TokenRefreshException, "invalid_grant");
}

TEST_F(OidcClientTest, ARefusalWithoutAnErrorCodeIsStillARefusal) {
    OidcClientWrapper client = Wrapper(QUrl(backend.Url()));
    const LoginResultInternal login = Await(client.LoginAsync({}));
    // An empty error code, an object without one, and no body at all: in all three the status 401
    // alone has to suffice for a refusal.
    for (const char* body : {R"({"error": ""})", "{}", ""}) {
        SCOPED_TRACE(body);
        backend.Faults().Next({DevHub::Paths::Token}, DevHub::Fault::Status(401, body));
        EXPECT_THROWS(Await(client.RefreshTokenAsync(login.RefreshToken)), LoginIssueException, "");
        // The fault set above was used up by the refresh, so the sign-in needs one of its own; it
        // meets it when it exchanges its code for tokens.
        backend.Faults().Next({DevHub::Paths::Token}, DevHub::Fault::Status(401, body));
        EXPECT_THROWS(Await(client.LoginAsync({})), LoginIssueException, "");
    }
}

TEST_F(OidcClientTest, ATokenLifetimeThatNoDateCanHoldIsRefused) {
    OidcClientWrapper client = Wrapper(QUrl(backend.Url()));
    const LoginResultInternal login = Await(client.LoginAsync({}));
    // The first two lie far outside any 64-bit integer. 1e12 seconds would fit one, but it is some
    // 31,700 years, so checking the number's range alone would let it through.
    for (const char* lifetime : {"1e300", "-1e300", "1e12"}) {
        SCOPED_TRACE(lifetime);
        // The lifetime is pasted in as text, which gives for example {"access_token": "a",
        // "expires_in": 1e300}, so the client has to parse the exponent form itself.
        backend.Faults().Next(
            {DevHub::Paths::Token},
            DevHub::Fault::Status(200, QByteArray(R"({"access_token": "a", "expires_in": )") + lifetime + '}'));
        EXPECT_THROWS(Await(client.RefreshTokenAsync(login.RefreshToken)), LoginIssueException, "no date can hold");
    }
    // Far away but a date: the period in minutes stops at the largest that it can hold.
    const RefreshResultInternal distant{.AccessToken = "a", .AccessTokenExpiration = DateTime::MaxValue()};
    // The largest qint32 is 2,147,483,647 minutes, roughly 4,083 years, which is less than the
    // distance from now to the last date.
    EXPECT_EQ(Tokens::FromRefresh("r", distant, clock->Now()).AccessTokenValidityPeriod,
              std::numeric_limits<qint32>::max());
}

TEST_F(OidcClientTest, AServiceThatCannotBeReachedIsUnavailable) {
    QUrl gone;
    {
        // The backend lives just long enough to give its address; at the end of the block it is
        // destroyed, and nothing listens there any more.
        TestBackend stopped;
        gone = QUrl(stopped.Url());
    }
    OidcClientWrapper client = Wrapper(gone);
    for (const auto& call : {std::function([&] { Await(client.LoginAsync({})); }),
                             std::function([&] { Await(client.RefreshTokenAsync("r")); })}) {
        try {
            call();
            ADD_FAILURE() << "A missing service answered.";
        } catch (const LoginIssueException& error) {
            EXPECT_EQ(error.UserMessage(), Texts::General("NoConnectionErrorMessage"));
            // The user sees a general text about the connection, while the underlying failure
            // stays attached for diagnosis.
            EXPECT_TRUE(error.InnerException());
        }
    }
    // The sign-in must fail before it opens a browser, or the user would be left at a page that
    // cannot load.
    EXPECT_EQ(browser->Visits, 0);
}

TEST(HttpClientHandlerExtension, RecordsTheLastAnswerWithItsTokensHidden) {
    StubHttpServer server;
    server.On("/token", StubHttpServer::Answer(200, R"({"access_token": "secret-1", "expires_in": 60})"));
    server.On("/error", StubHttpServer::Answer(400, R"({"error": "invalid_grant"})"));
    server.On("/moved", StubHttpServer::Answer(302, {}, {"Location: /token"}));
    const auto recorder =
        std::make_shared<HttpClientHandlerExtension>(std::make_shared<HttpClientProvider>()->GetHttpClient());
    // Before the first answer there is no status at all, which differs from any number, and the
    // recorded body is empty.
    EXPECT_EQ(recorder->StatusCodeOfLastResponseMessage(), std::nullopt);
    EXPECT_EQ(recorder->GetContentOfLastResponseMessage(), "");

    const HttpResponse token = Await(recorder->SendAsync({.Uri = server.Url("/token")}));
    // Hiding applies to the recorded copy alone: the caller still gets the whole body, tokens
    // included.
    EXPECT_EQ(Await(token.Content->ReadTextAsync()), R"({"access_token": "secret-1", "expires_in": 60})");
    EXPECT_EQ(recorder->GetContentOfLastResponseMessage(), HttpClientHandlerExtension::HiddenBodyNotice);

    // Not even a redirect that the request asks for is followed.
    server.Requests.clear();
    EXPECT_EQ(Await(recorder->SendAsync({.Uri = server.Url("/moved"), .FollowRedirects = true})).StatusCode, 302);
    // Counts from the clearing above, so a followed redirect would show as a second request, the
    // one to /token.
    EXPECT_EQ(server.Requests.size(), 1);

    Await(recorder->SendAsync({.Uri = server.Url("/error")}));
    EXPECT_EQ(recorder->StatusCodeOfLastResponseMessage(), 400);
    // An error body is kept word for word, as the reason for a refusal is read from it. A 400 is
    // still an answer, so no exception is recorded with it.
    EXPECT_EQ(recorder->GetContentOfLastResponseMessage(), R"({"error": "invalid_grant"})");
    EXPECT_FALSE(recorder->Exception());

    // From here on the connection fails. The recorder reports that as a 503 instead of throwing,
    // and the recorded exception is what tells it from a 503 that a server really sent.
    server.close();
    EXPECT_EQ(Await(recorder->SendAsync({.Uri = server.Url("/token")})).StatusCode, 503);
    EXPECT_EQ(recorder->StatusCodeOfLastResponseMessage(), 503);
    EXPECT_TRUE(recorder->Exception());
}

} // namespace
} // namespace Korvid
