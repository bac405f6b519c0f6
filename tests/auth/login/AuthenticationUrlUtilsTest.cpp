/*
 * Checks the addresses that sign-in builds and recognises, first as plain strings and then over
 * HTTP against a local backend. The last test signs the HTTP client in through a TokenSource, asks
 * for a redirect address to a page, and opens that address with redirects switched off. That way
 * the Location header itself can be compared with the expected target.
 */
#include "auth/login/AuthenticationUrlUtils.h"

#include "auth/login/AuthenticationManagerUtils.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/http/IHttpAuthentication.h"
#include "support/core/Await.h"
#include "support/devhub/TestBackend.h"

namespace Korvid {
namespace {

using namespace AuthenticationUrlUtils;

TEST(AuthenticationUrlUtils, BuildsTheAddressesOfSignInWithEscapedValues) {
    const QUrl authService("http://127.0.0.1:7/tenant/base");
    // The path /tenant/base is dropped, since /auth/provider hangs off the root of the service.
    // The value "a+b/c= d" has to arrive as a%2Bb%2Fc%3D%20d: a bare + in a query is commonly read
    // as a space, which would change the client id.
    EXPECT_EQ(GetLoginOptionsUri(authService, "a+b/c= d").toString(QUrl::FullyEncoded),
              "http://127.0.0.1:7/auth/provider?client_id=a%2Bb%2Fc%3D%20d");
    // retURL carries a whole address with a query of its own. Were its & left unescaped, b=2 would
    // become a parameter of the front door instead of the page.
    EXPECT_EQ(
        GetSalesforceFrontDoorUrl(QUrl("https://crm.example/x"), QUrl("https://crm.example/page?id=1&b=2"), "<token>")
            .toString(QUrl::FullyEncoded),
        "https://crm.example/secur/frontdoor.jsp?display=touch&sid=%3Ctoken%3E"
        "&retURL=https%3A%2F%2Fcrm.example%2Fpage%3Fid%3D1%26b%3D2");
    EXPECT_EQ(CreateBackendCustomWebServiceBaseUrl(BackendProviderType::Salesforce, QUrl("https://crm.example/x")),
              QUrl("https://crm.example/x/services/apexrest"));
    EXPECT_EQ(CreateBackendCustomWebServiceBaseUrl(BackendProviderType::Tambrel, QUrl("https://own.example/x")),
              QUrl("https://own.example/x"));
}

TEST(AuthenticationUrlUtils, KnowsTheSignInPagesOfTheIdentityProviders) {
    using AuthenticationManagerUtils::IsOnlineLoginUrl;
    EXPECT_TRUE(IsOnlineLoginUrl(QUrl("https://crm.example/?startURL=x&ec=302"), IdentityProviderType::Salesforce));
    // For Salesforce, ec=302 counts at the root path but not at /home, and it has to be the whole
    // value: 3020 merely begins with it.
    EXPECT_FALSE(IsOnlineLoginUrl(QUrl("https://crm.example/home?ec=302"), IdentityProviderType::Salesforce));
    EXPECT_FALSE(IsOnlineLoginUrl(QUrl("https://crm.example/?ec=3020"), IdentityProviderType::Salesforce));
    EXPECT_TRUE(
        IsOnlineLoginUrl(QUrl("https://login.microsoftonline.com/common/oauth2"), IdentityProviderType::AzureAd));
    EXPECT_FALSE(IsOnlineLoginUrl(QUrl("https://crm.example/?ec=302"), IdentityProviderType::AzureAd));
}

/// The sign-in as the HTTP clients see it: a token for the exchanges.
struct TokenSource final : IHttpAuthentication {
    QUrl AuthServerBaseUrl() const override { return Address; }
    Task<std::optional<QString>> GetAccessTokenAsync() override { co_return Token; }
    Task<bool> IsOnlineLoginUrlAsync(QUrl) override { co_return false; }

    QUrl Address;
    QString Token;
};

TEST(AuthenticationUrlUtils, OpensABackendPageSignedInWithoutATokenInTheAddress) {
    TestBackend backend;
    const auto provider = std::make_shared<HttpClientProvider>();
    const auto signIn = std::make_shared<TokenSource>();
    signIn->Address = QUrl(backend.Url());
    signIn->Token = backend.AccessToken();
    provider->SetAuthentication(signIn);
    const auto http = provider->GetHttpClient();
    const QUrl page(backend.Url() + "/orders?id=1&b=2");

    const auto crm = Await(CreateSafeAuthenticatedRedirectUrlAsync(http, page, BackendProviderType::Salesforce,
                                                                   QUrl(backend.Url()), QUrl(backend.Url())));
    ASSERT_TRUE(crm);
    EXPECT_FALSE(crm->toString().contains(signIn->Token));
    const HttpResponse frontDoor = Await(http->SendAsync({.Uri = *crm, .FollowRedirects = false}));
    EXPECT_EQ(frontDoor.StatusCode, 302);
    // The session id shows up in the Location header of the backend's answer, while the address
    // handed out before carries no token.
    EXPECT_EQ(QUrl(*frontDoor.Headers.Get("Location")),
              GetSalesforceFrontDoorUrl(QUrl(backend.Url()), page, "session!" + backend.FirstUser().Id));

    const auto own = Await(CreateSafeAuthenticatedRedirectUrlAsync(http, page, BackendProviderType::Tambrel,
                                                                   QUrl(backend.Url()), QUrl(backend.Url())));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->query(QUrl::FullyEncoded),
              "code=&type=cookie&redirect_uri=" + QUrl::toPercentEncoding(page.toString(QUrl::FullyEncoded)));
    // The address of type=cookie relies on the session cookie, so the token is exchanged for one
    // before the address is opened.
    Await(http->Token2CookieAsync());
    const HttpResponse target = Await(http->SendAsync({.Uri = *own, .FollowRedirects = false}));
    EXPECT_EQ(QUrl(*target.Headers.Get("Location")), page);

    // The token is read through GetAccessTokenAsync when it is needed, so changing the field is
    // enough to have the next exchange refused. The result is then nullopt rather than an
    // exception.
    signIn->Token = "refused";
    EXPECT_EQ(Await(CreateSafeAuthenticatedRedirectUrlAsync(http, page, BackendProviderType::Tambrel,
                                                            QUrl(backend.Url()), QUrl(backend.Url()))),
              std::nullopt);
}

} // namespace
} // namespace Korvid
