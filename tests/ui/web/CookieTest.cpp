/*
 * Checks that cookies travel between the application's CookieContainer and the browser. The
 * fixture gives its jar to the view before each test; Store puts cookies into the jar as if a
 * server had set them, and SentTo loads a page and reads from the request which of them the
 * browser sent. The tests cover flags and scope, the way back from page to jar, and a view that
 * joins the application's session only for a time.
 */
#include "platform/http/CookieContainer.h"
#include "platform/http/HttpClientProvider.h"
#include "support/services/ScopedService.h"
#include "ui/web/WebTest.h"

namespace Korvid {
namespace {

class WebCookies : public WebTest {
protected:
    void SetUp() override {
        Serve("/", "");
        Show();
        View->SetCookies(Jar);
    }

    void Store(const QByteArray& line, const QUrl& uri) {
        Jar->StoreFromAnswer(QNetworkCookie::parseCookies(line), uri, Jar->CurrentGeneration());
    }

    /// What the browser sends to the server under this name.
    QByteArray SentTo(const QString& host) {
        // Only the host is replaced, so the request keeps the scheme and port of the test server.
        QUrl uri = Server.Url(u"/?%1"_s.arg(Loads));
        uri.setHost(host);
        // Cleared so that the first request found below is the one of this load.
        Server.Requests.clear();
        Load([&] { View->SetUri(uri); });
        // Sorting makes the result independent of the browser's order: "b=2; a=1" becomes "a=1
        // b=2". Without a cookie header the result is empty.
        QByteArrayList cookies = Server.Requests.first().Headers["cookie"].replace(" ", "").split(';');
        std::ranges::sort(cookies);
        return cookies.join(' ');
    }

    std::shared_ptr<CookieContainer> Jar = std::make_shared<CookieContainer>();
};

TEST_F(WebCookies, ReachThePageWithTheirFlagsAndScope) {
    const QUrl site("https://site.test/");
    Store("plain=1", site);
    Store("session=2; HttpOnly", site);
    Store("secret=3; Secure", site);
    Store("wide=4; Domain=site.test", site);

    // The secure cookie is held back because the test server is reached without TLS.
    EXPECT_EQ(SentTo("site.test"), "plain=1 session=2 wide=4");
    EXPECT_EQ(Eval("document.cookie.includes('plain') && !document.cookie.includes('session')"), true);
    // A cookie without a Domain belongs to the exact host; the one with Domain=site.test reaches
    // the subdomain too.
    EXPECT_EQ(SentTo("sub.site.test"), "wide=4");

    Store("plain=5", site);
    Store("session=; Max-Age=0", site);
    Store("wide=; Domain=site.test; Max-Age=0", site);
    EXPECT_EQ(SentTo("site.test"), "plain=5");
    // The two left are the replaced "plain" and the secure one, which was never sent.
    EXPECT_EQ(Jar->AllCookies().size(), 2);
}

TEST_F(WebCookies, ComeBackToTheJarUntilALogout) {
    Serve("/login", "", {"Set-Cookie: session=1; HttpOnly"});
    Open("/login");
    // The cookie reaches the jar in its own time after the load, hence the wait.
    WaitUntil([&] { return !Jar->CookiesFor(Server.Url()).isEmpty(); });
    EXPECT_TRUE(Jar->AllCookies().first().isHttpOnly());
    Eval("document.cookie = 'note=1'");
    WaitUntil([&] { return Jar->AllCookies().size() == 2; });
    Eval("document.cookie = 'note=; Max-Age=0'");
    WaitUntil([&] { return Jar->AllCookies().size() == 1; });

    Jar->Clear();
    // A page still open after the jar was cleared sets one more cookie. It must neither be sent
    // nor come back into the jar.
    Eval("document.cookie = 'late=1', document.cookie");
    EXPECT_EQ(SentTo(Server.Url().host()), "");
    EXPECT_EQ(Jar->AllCookies().size(), 0);
}

TEST_F(WebCookies, AViewHasTheApplicationsSessionOnlyWhileItAsksForIt) {
    const ScopedService http(Service::HttpClientProvider, std::make_shared<HttpClientProvider>());
    // From here on Store fills the application's jar, while the view still has the one it got in
    // SetUp. That is why nothing is sent at first.
    Jar = Service::HttpClientProvider->GetCookieContainer();
    Store("session=1", QUrl("http://site.test/"));
    EXPECT_EQ(SentTo("site.test"), "");

    View->setProperty("usesApplicationCookies", true);
    EXPECT_EQ(SentTo("site.test"), "session=1");

    // Off and on again without a pause: the removal begun by the first must not take away the
    // cookies that the second brings.
    View->setProperty("usesApplicationCookies", false);
    View->setProperty("usesApplicationCookies", true);
    EXPECT_EQ(SentTo("site.test"), "session=1");

    View->setProperty("usesApplicationCookies", false);
    EXPECT_EQ(SentTo("site.test"), "");
    // Leaving the session takes the cookie from the browser but not from the application's jar.
    EXPECT_EQ(Jar->AllCookies().size(), 1);
}

} // namespace
} // namespace Korvid
