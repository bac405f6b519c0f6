#include "auth/errors/SignInExceptions.h"
#include "auth/login/AuthenticationManagerUtils.h"
#include "auth/oidc/OidcClientWrapper.h"
#include "auth/user/UserAndEnvironmentUtils.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/time/DateTimeService.h"
#include "platform/http/HttpClientProvider.h"
#include "support/auth/FormFillingBrowser.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/TestPaths.h"

#include <QProcess>

namespace Korvid {
namespace {

/// The npm package "oidc-provider" in a node process of its own, signed in to through its development login and
/// consent forms.
class IndependentProviderTest : public testing::Test {
protected:
    void SetUp() override {
        node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        node.start(u"node"_s, {SourcePath("tests/auth/oidc/IndependentProvider.mjs"), credentials.ClientId,
                               credentials.ClientSecret});
        ASSERT_TRUE(node.waitForReadyRead(30'000)) << "The provider did not start.";
        const int port = node.readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
        authority = QUrl(u"http://127.0.0.1:%1"_s.arg(port));
    }

    void TearDown() override {
        node.kill();
        node.waitForFinished();
    }

    QProcess node;
    QUrl authority;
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

} // namespace
} // namespace Korvid
