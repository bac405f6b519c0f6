#include "auth/errors/SignInExceptions.h"
#include "auth/login/AuthenticationManagerUtils.h"
#include "auth/oidc/HttpClientHandlerExtension.h"
#include "auth/oidc/OidcClientWrapper.h"
#include "auth/storage/AuthenticationStore.h"
#include "auth/user/UserAndEnvironmentUtils.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeService.h"
#include "foundation/uris/UriUtils.h"
#include "platform/http/HttpClientProvider.h"
#include "support/auth/FormFillingBrowser.h"
#include "support/auth/SignInRig.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/TestPaths.h"
#include "support/logging/LogCapture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUrlQuery>

#include <iostream>

namespace Korvid {
namespace {

/// The npm package "oidc-provider" in a node process of its own, signed in to through its development login and
/// consent forms.
class IndependentProviderTest : public testing::Test {
protected:
    void SetUp() override { StartProvider(); }

    /// `algorithm` signs the identity tokens; `secret` is the one that the provider knows for this client.
    void StartProvider(const QString& algorithm = u"RS256"_s, std::optional<QString> secret = std::nullopt) {
        // Twice in whole-suite runs a node process stalled on its start, after its imports and before it listened,
        // before anything of the client reached it; the cause was not found. A stall gets one more start, and is told
        // on stderr with where each of its threads waited; an end of the process is no stall and fails at once.
        for (int attempt = 1;; ++attempt) {
            StopProvider();
            providerLog.clear();
            providerErrors.clear();
            // Its stderr is read here, not shared: node makes the pipes it writes to non-blocking, and a shared stderr
            // is this process's own, whose lines would then be dropped whenever the reader of the test's output lags.
            node.setProcessChannelMode(QProcess::SeparateChannels);
            node.start(u"node"_s, {SourcePath("tests/auth/oidc/IndependentProvider.mjs"), credentials.ClientId,
                                   secret.value_or(credentials.ClientSecret), algorithm});
            // The port is a whole line; a read may bring only a part of it.
            QDeadlineTimer deadline(30'000);
            while (!node.canReadLine() && node.state() != QProcess::NotRunning && !deadline.hasExpired())
                node.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
            if (node.canReadLine() || node.state() == QProcess::NotRunning || attempt == 2)
                break;
            std::cerr << "The provider did not start within 30 s and is started again: " << ProviderState() << '\n';
        }
        ASSERT_TRUE(node.canReadLine()) << "The provider did not start: " << ProviderState();
        const int port = node.readLine().trimmed().toInt();
        ASSERT_GT(port, 0) << ProviderState();
        authority = QUrl(u"http://127.0.0.1:%1"_s.arg(port));
    }

    void StopProvider() {
        if (node.state() == QProcess::NotRunning)
            return;
        node.kill();
        EXPECT_TRUE(node.waitForFinished()) << "The provider did not end: " << ProviderState();
    }

    /// How the provider ended, or where each of its threads waits, and what it wrote to stderr.
    std::string ProviderState() {
        QString state;
        if (node.state() == QProcess::NotRunning) {
            state = u"it ended with %1 (%2)"_s.arg(node.exitCode()).arg(node.errorString());
        } else {
            const QString tasks = u"/proc/%1/task"_s.arg(node.processId());
            for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const auto read = [&](const char* name) {
                    QFile file(tasks + u'/' + task + u'/' + QLatin1StringView(name));
                    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).simplified() : QString();
                };
                state +=
                    u"\n  thread %1 %2 wchan %3 syscall %4"_s.arg(task, read("comm"), read("wchan"), read("syscall"));
            }
        }
        providerErrors += QString::fromUtf8(node.readAllStandardError());
        return (state + u"\nits stderr:\n"_s + providerErrors).toStdString();
    }

    void TearDown() override {
        providerErrors += QString::fromUtf8(node.readAllStandardError());
        if (HasFailure()) {
            std::cerr << "The provider's stderr:\n" << providerErrors.toStdString();
            std::cerr << "The provider's log:\n" << ProviderLog().toStdString();
        }
        StopProvider();
    }

    /// The bare client, whose results say why they failed.
    LoginResultInternal LoginWithoutClassifying(std::shared_ptr<IAuthenticationBrowser> through) {
        const auto client = std::make_shared<OidcClient>(
            AuthenticationManagerUtils::GetOidcClientOptions(authority, credentials,
                                                             std::make_shared<OneBrowser>(std::move(through)), clock),
            std::make_shared<HttpClientHandlerExtension>(provider->GetHttpClient()));
        return Await(client->LoginAsync({}));
    }

    /// What the provider wrote since it printed its port: one line per token exchange and per event.
    QString ProviderLog() {
        providerLog += QString::fromUtf8(node.readAllStandardOutput());
        return providerLog;
    }

    void Switch(const QString& name, const UriUtils::QueryParameters& query = {}) {
        HttpRequest request{.Method = "POST",
                            .Uri = UriUtils::GetUriWithQueryParams(authority, u"test/"_s + name, query)};
        ASSERT_EQ(Await(provider->GetHttpClient()->SendAsync(request)).StatusCode, 204);
    }

    /// The whole sign-in as start-up makes it, against this provider, with Ada at its forms.
    void StartClient(SignInRig& rig) {
        rig.authServerUrl = authority;
        rig.browser = std::make_shared<FormFillingBrowser>(
            rig.http->GetHttpClient(), QList<std::pair<QString, QString>>{{"login", "ada"}, {"password", "any"}});
        rig.clock->Set(clock->Now());
        rig.Start();
    }

    QString StoredRefreshToken(SignInRig& rig) {
        const auto user = Await(AuthenticationStore(rig.secrets).LoadUserAsync());
        return user && user->Tokens ? user->Tokens->RefreshToken : QString();
    }

    /// Signs ada in, then has the provider revoke her grant, so that the next refresh is refused and the client asks
    /// her to sign in again: it ends on the re-login's first error screen.
    void SignInAndLoseTheGrant(SignInRig& rig) {
        StartClient(rig);
        WaitUntil([&] { return rig.StateName() == u"LoggedInState"_s && rig.host->Trace.contains(u"hide"_s); });
        OidcClientWrapper client(AuthenticationManagerUtils::GetOidcClientOptions(
                                     authority, credentials, std::make_shared<OneBrowser>(browser), clock),
                                 provider->GetHttpClient());
        Await(client.RevokeRefreshTokenAsync(StoredRefreshToken(rig)));
        rig.clock->Advance(TimeSpan(std::chrono::minutes(6)));
        // The back channel's last answer is now the 400 of the refused refresh.
        EXPECT_EQ(Await(rig.manager->RefreshTokenAsync()), RefreshStatus::NotLoggedIn);
        rig.WaitForState(u"ReloginOnlineState"_s);
        WaitUntil([&] { return rig.screens->Shown.filter(u"error:"_s).size() == 1; });
    }

    QProcess node;
    QUrl authority;
    QString providerLog;
    QString providerErrors;
    const OidcClientCredentials credentials =
        OidcClientCredentials::FromInstallation(InstallationSettings::FromJson("{}"));
    const std::shared_ptr<IHttpClientProvider> provider = std::make_shared<HttpClientProvider>();
    const std::shared_ptr<IDateTimeService> clock = std::make_shared<DateTimeService>();
    const std::shared_ptr<FormFillingBrowser> browser = std::make_shared<FormFillingBrowser>(
        provider->GetHttpClient(), QList<std::pair<QString, QString>>{{"login", "ada"}, {"password", "any"}});
};

TEST_F(IndependentProviderTest, SignsInAndRefreshes) {
    OidcClientWrapper client(AuthenticationManagerUtils::GetOidcClientOptions(
                                 authority, credentials, std::make_shared<OneBrowser>(browser), clock),
                             provider->GetHttpClient());

    const LoginResultInternal login = Await(client.LoginAsync({}));
    EXPECT_EQ(login.Error, "");
    EXPECT_FALSE(login.AccessToken.isEmpty());
    EXPECT_FALSE(login.RefreshToken.isEmpty());
    EXPECT_GT(login.AccessTokenExpiration, clock->Now());
    // Its identity token names only the subject; the rest comes from the user-info endpoint.
    const ValueMap claims = UserAndEnvironmentUtils::ConvertClaimsToDictionary(login.UserClaims);
    EXPECT_EQ(claims["sub"], Value("ada"));
    EXPECT_EQ(claims["preferred_username"], Value("ada@example.org"));
    const auto environments = UserAndEnvironmentUtils::GetEnvironments(claims);
    ASSERT_EQ(environments.size(), 1);
    EXPECT_EQ(environments[0].Scope, "metro");

    const RefreshResultInternal refresh = Await(client.RefreshTokenAsync(login.RefreshToken));
    EXPECT_EQ(refresh.Error, "");
    EXPECT_NE(refresh.AccessToken, login.AccessToken);
    const Tokens tokens = Tokens::FromRefresh(login.RefreshToken, refresh, clock->Now());
    EXPECT_GT(tokens.AccessTokenValidityPeriod, 0);
    EXPECT_FALSE(Await(client.GetUserInfoAsync(refresh.AccessToken)).IsError);

    EXPECT_THROWS(Await(client.RefreshTokenAsync("not-a-refresh-token")), TokenRefreshException, "invalid_grant");
}

/// A browser that hands the redirect on without its "iss", as one from another provider would come.
struct IssuerDroppingBrowser final : IAuthenticationBrowser {
    Task<BrowserResult> InvokeAsync(BrowserOptions options, CancellationToken token) override {
        BrowserResult result = co_await Inner->InvokeAsync(std::move(options), token);
        QUrl redirect(result.Response);
        QUrlQuery query(redirect);
        query.removeAllQueryItems(u"iss"_s);
        redirect.setQuery(query);
        result.Response = redirect.toString(QUrl::FullyEncoded);
        co_return result;
    }
    std::shared_ptr<IAuthenticationBrowser> Inner;
};

TEST_F(IndependentProviderTest, TakesTheAsymmetricAlgorithmsAndRefusesAKeyedHash) {
    const struct {
        const char* Algorithm;
        OidcError Kind;
    } cases[] = {{"RS256", OidcError::None}, {"RS384", OidcError::None},
                 {"RS512", OidcError::None}, {"PS256", OidcError::None},
                 {"PS384", OidcError::None}, {"PS512", OidcError::None},
                 {"ES256", OidcError::None}, {"ES384", OidcError::None},
                 {"ES512", OidcError::None}, {"HS256", OidcError::InvalidSignature}};
    for (const auto& c : cases) {
        StartProvider(QString::fromLatin1(c.Algorithm));
        // The access token's hash in the identity token is made with the hash that the algorithm names.
        Switch(u"hash-access-tokens"_s);
        const LoginResultInternal login = LoginWithoutClassifying(browser);
        EXPECT_EQ(login.ErrorKind, c.Kind) << c.Algorithm << ": " << login.Error.toStdString();
        EXPECT_EQ(login.AccessToken.isEmpty(), c.Kind != OidcError::None) << c.Algorithm;
    }
}

TEST_F(IndependentProviderTest, ChoosesTheKeyThatCanHaveSignedTheTokenAndHoldsItToItsAlgorithm) {
    // Each key set as the provider publishes it, with the "alg" that a key names after its colon.
    const struct {
        const char* Algorithm;
        const char* Keys;
        bool HasKeyId;
        const char* Refusal;
    } cases[] = {
        // Without a "kid", the one key of the algorithm's kind and curve, whatever else is published.
        {"RS256", "rsa-2048,ec-P-256", false, nullptr},
        {"ES384", "ec-P-256,rsa-2048,ec-P-384", false, nullptr},
        {"PS256", "rsa-other:RS256,rsa-2048:PS256", false, nullptr},
        {"RS256", "rsa-2048,rsa-other", false, "names no key, and the provider publishes several for RS256"},
        {"ES256", "rsa-2048,ec-P-384", false, "names no key, and the provider publishes none for ES256"},
        // A key that names its algorithm signs with that one only.
        {"RS256", "rsa-2048:RS256", true, nullptr},
        {"PS256", "rsa-2048:RS256", true, "signed with PS256, but the provider publishes its key for RS256"},
        {"ES256", "ec-P-256:ES384", true, "signed with ES256, but the provider publishes its key for ES384"},
    };
    for (const auto& c : cases) {
        StartProvider(QString::fromLatin1(c.Algorithm));
        Switch(u"publish-keys"_s, {{u"keys"_s, QString::fromLatin1(c.Keys)}});
        if (!c.HasKeyId)
            Switch(u"drop-key-ids"_s);
        const LoginResultInternal login = LoginWithoutClassifying(browser);
        const std::string name = std::string(c.Algorithm) + " with " + c.Keys + ": " + login.Error.toStdString();
        if (c.Refusal) {
            EXPECT_EQ(login.ErrorKind, OidcError::InvalidSignature) << name;
            EXPECT_TRUE(login.Error.contains(QLatin1StringView(c.Refusal))) << name;
            EXPECT_TRUE(login.AccessToken.isEmpty()) << name;
        } else {
            EXPECT_EQ(login.ErrorKind, OidcError::None) << name;
            EXPECT_FALSE(login.AccessToken.isEmpty()) << name;
        }
    }
}

TEST_F(IndependentProviderTest, RefusesARedirectWithoutTheIssuerThatTheProviderPromised) {
    const auto dropping = std::make_shared<IssuerDroppingBrowser>();
    dropping->Inner = browser;
    const LoginResultInternal login = LoginWithoutClassifying(dropping);
    EXPECT_EQ(login.ErrorKind, OidcError::InvalidIssuer) << login.Error.toStdString();
    EXPECT_TRUE(login.AccessToken.isEmpty());
}

TEST_F(IndependentProviderTest, TheWholeSignInBuildsTheUserAndKeepsEachRotatedRefreshToken) {
    SignInRig rig;
    StartClient(rig);
    WaitUntil([&] { return rig.StateName() == u"LoggedInState"_s && rig.host->Trace.contains(u"hide"_s); });
    const auto user = Await(rig.manager->GetUserAsync());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->UserId, "ada");
    EXPECT_EQ(user->IdentityProviderType, IdentityProviderType::AzureAd);
    EXPECT_EQ(user->BackendProviderType, BackendProviderType::Tambrel);
    EXPECT_EQ(user->Scope, "metro");
    EXPECT_EQ(user->HubServerUrl, QUrl("http://127.0.0.1:9/hub"));
    EXPECT_EQ(rig.events, (QStringList{"CleanUpOrdered", "LoggedIn"}));
    const QString first = StoredRefreshToken(rig);
    ASSERT_FALSE(first.isEmpty());

    // The provider rotates the token, and the answer fails the client's check (its identity token's signature, its
    // expiry, an identity token or user info of another subject, an unsigned identity token, one signed with a key
    // that the provider does not publish, one whose at_hash is another access token's): the new token is what counts
    // now, and nothing else of that answer.
    QString previous = first;
    const struct {
        QString How;
        QString Reason;
    } spoils[] = {{u"signature"_s, {}},
                  {u"expiry"_s, {}},
                  {u"subject"_s, u"The identity token of the refresh belongs to another user."_s},
                  {u"user-info"_s, u"The user info of the refresh belongs to another user."_s},
                  {u"none"_s, u"not signed with an algorithm of a public key (none)"_s},
                  {u"unknown-key"_s, u"signed with a key that the provider does not publish"_s},
                  {u"at-hash"_s, u"The access token does not belong to the identity token."_s}};
    for (const auto& [how, reason] : spoils) {
        const std::optional<QString> accessToken = Await(rig.manager->GetUserAsync())->AccessToken();
        Switch(u"spoil-next-refresh"_s, {{"how", how}});
        rig.clock->Advance(TimeSpan(std::chrono::minutes(6)));
        const LogCapture log{LogLevel::Info};
        EXPECT_EQ(Await(rig.manager->RefreshTokenAsync()), RefreshStatus::CannotLogIn) << how.toStdString();
        // A refusal that the client handles by working on offline is no fatal error.
        EXPECT_FALSE(log.Messages(LogLevel::Error).isEmpty()) << log.Text().toStdString();
        EXPECT_TRUE(log.Messages(LogLevel::Fatal).isEmpty()) << log.Text().toStdString();
        EXPECT_TRUE(log.Contains(reason)) << log.Text().toStdString();
        rig.WaitForState(u"OfflineStartOrAccessExpiredCasOfflineState"_s);
        const auto kept = Await(rig.manager->GetUserAsync());
        EXPECT_EQ(kept->UserId, "ada") << how.toStdString();
        EXPECT_EQ(kept->AccessToken(), accessToken) << how.toStdString();
        const QString rotated = StoredRefreshToken(rig);
        EXPECT_NE(rotated, previous) << how.toStdString();

        EXPECT_EQ(Await(rig.manager->RefreshTokenAsync()), RefreshStatus::LoggedIn) << how.toStdString();
        rig.WaitForState(u"LoggedInState"_s);
        previous = StoredRefreshToken(rig);
        EXPECT_NE(previous, rotated);
    }
    EXPECT_EQ(Await(rig.manager->GetUserAsync())->UserId, "ada");
    WaitUntil([&] { return ProviderLog().count(u"token: refresh_token 200"_s) == 2 * int(std::size(spoils)); });
    EXPECT_FALSE(ProviderLog().contains(u"already used"_s)) << ProviderLog().toStdString();
    EXPECT_FALSE(ProviderLog().contains(u"grant.revoked"_s)) << ProviderLog().toStdString();
    std::cout << ProviderLog().toStdString();
    rig.Stop();
}

TEST_F(IndependentProviderTest, AReloginAsAnotherUserLetsTheExpectedUserSignInNext) {
    SignInRig rig;
    SignInAndLoseTheGrant(rig);
    const auto errorScreens = [&] { return rig.screens->Shown.filter(u"error:"_s).size(); };

    rig.browser->Fields = {{"login", "bob"}, {"password", "any"}};
    rig.screens->Retry();
    WaitUntil([&] { return errorScreens() == 2; });
    EXPECT_TRUE(rig.screens->Shown.last().contains(u"Please log in with ada@example.org."_s))
        << rig.screens->Shown.last().toStdString();

    // Bob's session at the provider would sign Bob in again, without a form, for ever.
    rig.browser->Fields = {{"login", "ada"}, {"password", "any"}};
    rig.screens->Retry();
    rig.WaitForState(u"LoggedInState"_s);
    EXPECT_EQ(Await(rig.manager->GetUserAsync())->UserId, "ada");
    EXPECT_EQ(errorScreens(), 2);
    // Only the try after Bob's asks the provider for a fresh sign-in of Ada, whatever session it still holds.
    ASSERT_EQ(rig.browser->Starts.size(), 3);
    for (int start = 0; start < 3; ++start) {
        const QUrlQuery query(rig.browser->Starts[start]);
        EXPECT_EQ(query.queryItemValue(u"prompt"_s), start == 2 ? u"login"_s : QString()) << start;
        EXPECT_EQ(query.queryItemValue(u"login_hint"_s, QUrl::FullyDecoded),
                  start == 2 ? u"ada@example.org"_s : QString())
            << start;
    }
    // Bob's grant, the second one that the provider issued, ends; the first revocation was the test's own of Ada's.
    const QRegularExpression issued(u"token: authorization_code 200 presented - issued (\\w+)"_s);
    QStringList grants;
    for (const auto& match : issued.globalMatch(ProviderLog()))
        grants.append(match.captured(1));
    ASSERT_EQ(grants.size(), 3) << ProviderLog().toStdString();
    WaitUntil([&] { return ProviderLog().contains(u"revocation: refresh_token "_s + grants[1]); });
    rig.Stop();
}

TEST_F(IndependentProviderTest, LogoutEndsTheGrantAtTheProviderAfterItIsDoneHere) {
    SignInRig rig;
    StartClient(rig);
    WaitUntil([&] { return rig.StateName() == u"LoggedInState"_s && rig.host->Trace.contains(u"hide"_s); });
    const QString refreshToken = StoredRefreshToken(rig);

    Await(rig.manager->PerformLogoutAsync());
    rig.WaitForState(u"NotLoggedInOnlineState"_s);
    EXPECT_TRUE(rig.events.contains(u"Unauthenticated"_s));
    WaitUntil([&] { return ProviderLog().contains(u"revocation: refresh_token"_s); });
    OidcClientWrapper client(AuthenticationManagerUtils::GetOidcClientOptions(
                                 authority, credentials, std::make_shared<OneBrowser>(browser), clock),
                             provider->GetHttpClient());
    EXPECT_THROWS(Await(client.RefreshTokenAsync(refreshToken)), TokenRefreshException, "invalid_grant");
    rig.Stop();
}

TEST_F(IndependentProviderTest, ASignInWithoutARefreshTokenIsToldAtOnce) {
    // The provider's policy, as a default one often is for the scopes that the client asks for.
    Switch(u"withhold-refresh-tokens"_s);
    SignInRig rig;
    StartClient(rig);
    WaitUntil([&] { return rig.StateName() == u"LoggedInState"_s && rig.host->Trace.contains(u"hide"_s); });
    EXPECT_TRUE(StoredRefreshToken(rig).isEmpty());
    EXPECT_EQ(rig.host->Trace.filter(u"notice:"_s),
              QStringList{u"notice:"_s + Texts::General("SignInWithoutRefreshToken")});
    rig.Stop();
}

TEST_F(IndependentProviderTest, SaysEachRefusalOfTheSignInInWordsAndTakesTheUsersCancelAsOne) {
    const struct {
        const char* Name;
        UriUtils::QueryParameters Refusal;
        /// The banner of the attempt after the refused one; empty for none.
        QString Banner;
    } cases[] = {
        {"cancel-next-sign-in", {}, {}},
        {"refuse-next-sign-in",
         {{"error", "access_denied"}, {"error_description", "The account is not assigned to this application"}},
         Texts::General("SignInRefused_AccessDenied") + "\nThe account is not assigned to this application"},
        {"refuse-next-sign-in", {{"error", "access_denied"}}, Texts::General("SignInRefused_AccessDenied")},
        {"refuse-next-sign-in",
         {{"error", "server_error"}, {"error_description", "The database is down"}},
         Texts::General("SignInRefused_ServerError") + "\nThe database is down"},
        {"refuse-next-sign-in", {{"error", "login_required"}}, Texts::General("SignInRefused_LoginRequired")},
    };
    for (const auto& c : cases) {
        SignInRig rig;
        Switch(QString::fromLatin1(c.Name), c.Refusal);
        StartClient(rig);
        WaitUntil([&] { return rig.StateName() == u"LoggedInState"_s && rig.host->Trace.contains(u"hide"_s); });
        EXPECT_EQ(rig.screens->Shown.filter(u"providers"_s),
                  (QStringList{u"providers"_s, c.Banner.isEmpty() ? u"providers"_s : u"providers:"_s + c.Banner}))
            << c.Name;
        rig.Stop();
    }
    EXPECT_TRUE(ProviderLog().contains(u"front: pressed Cancel"_s));
}

TEST_F(IndependentProviderTest, AClientThatTheProviderDoesNotKnowIsSaidInWords) {
    StartProvider(u"RS256"_s, u"another secret"_s);
    OidcClientWrapper client(AuthenticationManagerUtils::GetOidcClientOptions(
                                 authority, credentials, std::make_shared<OneBrowser>(browser), clock),
                             provider->GetHttpClient());
    try {
        Await(client.LoginAsync({}));
        ADD_FAILURE() << "The provider took a client with the wrong secret.";
    } catch (const LoginIssueException& error) {
        EXPECT_TRUE(error.UserMessage().startsWith(Texts::General("SignInRefused_InvalidClient") + u'\n'))
            << error.UserMessage().toStdString();
    }
}

TEST_F(IndependentProviderTest, ARefusalAtAReloginAfterARefusedRefreshIsSaidInWords) {
    SignInRig rig;
    SignInAndLoseTheGrant(rig);
    const auto errorScreens = [&] { return rig.screens->Shown.filter(u"error:"_s).size(); };

    Switch(u"refuse-next-sign-in"_s, {{"error", "temporarily_unavailable"}});
    rig.screens->Retry();
    WaitUntil([&] { return errorScreens() == 2; });
    EXPECT_TRUE(rig.screens->Shown.last().startsWith(u"error:"_s +
                                                     Texts::General("SignInRefused_TemporarilyUnavailable") + u'|'))
        << rig.screens->Shown.last().toStdString();
    rig.screens->Retry();
    rig.WaitForState(u"LoggedInState"_s);
    rig.Stop();
}

} // namespace
} // namespace Korvid
