/*
 * Pins down how the client follows redirects and what it carries along: method, body, credentials,
 * cookies and what the log shows of an address. The tests script answers on stub servers, send a
 * request through the client and read from the recorded requests what really went out. SignIn adds
 * a second server that plays the authentication server, where the access token is exchanged for a
 * session cookie or a code. Clients of one provider share its authentication and cookies, while
 * the cookie scope decides which jar a client uses.
 */
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/Executor.h"
#include "platform/http/HttpFixture.h"
#include "platform/http/IHttpAuthentication.h"
#include "platform/http/Token2CodeResponse.h"
#include "platform/http/UriMasking.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

struct SignIn final : IHttpAuthentication {
    // The tests find the exchanges at /auth/token2cookie and /auth/token2code of this server, so
    // the path given here must play no part in their addresses.
    QUrl AuthServerBaseUrl() const override { return Server.Url("/ignored/path"); }

    Task<std::optional<QString>> GetAccessTokenAsync() override {
        // Fails the test if the token is asked for anywhere but on the UI executor.
        EXPECT_TRUE(Executor::Ui()->IsCurrent());
        co_return AccessToken;
    }

    Task<bool> IsOnlineLoginUrlAsync(QUrl uri) override { co_return uri == Server.Url("/login"); }

    StubHttpServer Server;
    std::optional<QString> AccessToken = "access";
};

class RedirectTest : public HttpFixture {
protected:
    // The base class has already taken client from the provider, so the authentication set here
    // has to reach a client that exists.
    RedirectTest() { provider.SetAuthentication(signIn); }

    static QByteArray Redirect(int status, const QUrl& to) {
        // A relative address is written into the header as it is, which leaves resolving it to the
        // client.
        return Answer(status, "", {"Location: " + to.toEncoded()});
    }

    // Sends a header with credentials, one without and a body, so that Summary shows which of them
    // survive a redirect.
    HttpResponse Post(const QString& target) {
        return Await(client->SendAsync({.Method = "POST",
                                        .Uri = server.Url(target),
                                        .Headers = {{"Authorization", "own"}, {"X-Other", "kept"}},
                                        .Content = HttpContent::FromText("body", "text/plain")}));
    }

    /// "METHOD target authorization body"
    static QByteArray Summary(const Request& request) {
        // Missing parts leave extra blanks, which simplified removes: a GET without credentials
        // and body becomes "GET /to".
        return QByteArrayList{request.Method, request.Target, request.Headers["authorization"], request.Body}
            .join(' ')
            .simplified();
    }

    std::shared_ptr<SignIn> signIn = std::make_shared<SignIn>();
};

TEST_F(RedirectTest, TheStatusDecidesTheNextRequest) {
    server.On("/to", Answer(200));
    // 301 and 302 turn the POST into a GET that loses its body and its own Authorization, while
    // 307 and 308 repeat it whole. The other four statuses are not followed, so the first request
    // stays the last one.
    for (const auto& [status, last] : std::initializer_list<std::pair<int, QByteArray>>{{301, "GET /to"},
                                                                                        {302, "GET /to"},
                                                                                        {307, "POST /to own body"},
                                                                                        {308, "POST /to own body"},
                                                                                        {300, "POST /a/b own body"},
                                                                                        {303, "POST /a/b own body"},
                                                                                        {304, "POST /a/b own body"},
                                                                                        {305, "POST /a/b own body"}}) {
        // The address "to" counts from the root of the server: answered for /a/b, it has to lead
        // to /to and not to /a/to.
        server.On("/a/b", Redirect(status, QUrl("to")));

        const HttpResponse response = Post("/a/b");

        const bool isFollowed = last.contains("/to");
        EXPECT_EQ(Summary(server.Requests.last()), last) << status;
        EXPECT_EQ(server.Requests.last().Headers["x-other"], "kept");
        EXPECT_EQ(response.StatusCode, isFollowed ? 200 : status);
        EXPECT_EQ(response.RequestUri, server.Url(isFollowed ? "/to" : "/a/b"));
    }
}

TEST_F(RedirectTest, CredentialsGoOnlyToTheSameOrigin) {
    StubHttpServer other;
    // These headers come from the client and not from the single request, so both sources of
    // credentials are covered, together with the Authorization that Post sets.
    client->SetDefaultRequestHeaders({{"Authorization", "default"}, {"Cookie", "secret=1"}, {"X-Default", "kept"}});
    server.On("/near", Redirect(302, QUrl("/to")));
    Get("/near");
    EXPECT_EQ(Summary(server.Requests.last()), "GET /to default");

    for (const int status : {302, 307}) {
        server.On("/far", Redirect(status, other.Url("/first")));
        // The second hop stays on the other server. Credentials dropped on the way there must not
        // come back just because this redirect keeps to one origin.
        other.On("/first", Redirect(status, other.Url("/second")));
        Post("/far");
    }

    // Two statuses with two hops each make four requests; without this count the loop below could
    // pass on an empty list.
    ASSERT_EQ(other.Requests.size(), 4);
    for (const Request& request : other.Requests) {
        EXPECT_FALSE(request.Headers.contains("authorization"));
        EXPECT_FALSE(request.Headers.contains("cookie"));
        EXPECT_EQ(request.Headers["x-default"], "kept");
    }
}

TEST_F(RedirectTest, SomeRedirectsAreHandedToTheCaller) {
    // With no Location there is nowhere to go, and a file address must not be opened on a server's
    // word, so the caller gets the 302 itself.
    for (const QByteArray& answer : {Answer(302), Redirect(302, QUrl("file:///etc/passwd"))}) {
        server.On("/a", answer);
        EXPECT_EQ(Get("/a").StatusCode, 302);
    }
    server.On("/a", Redirect(302, QUrl("/to")));
    server.On("/to", Answer(200));
    EXPECT_EQ(Await(client->SendAsync({.Uri = server.Url("/a"), .FollowRedirects = false})).StatusCode, 302);
    // GetStringAsync does not follow the redirect either, although /to would answer 200, and
    // reports the status as an exception.
    EXPECT_THROWS(Await(client->GetStringAsync(server.Url("/a"))), HttpRequestException, "302");
}

TEST_F(RedirectTest, FollowsAHundredAndNoMore) {
    server.On("/count", [](const Request& request, QTcpSocket& connection) {
        // The number in the query counts the redirects still to come: /count?100 leads through 100
        // of them to /count?0, which answers 200, and /count?101 needs one too many.
        const int left = request.Target.split('?').last().toInt();
        connection.write(left == 0 ? Answer(200) : Redirect(302, QUrl(Format("/count?{}", left - 1))));
    });

    EXPECT_EQ(Get("/count?100").StatusCode, 200);
    EXPECT_THROWS(Get("/count?101"), Exception,
                  "To many redirects, limit is 100! Original request: " + server.Url("/count?101").toString());
}

TEST_F(RedirectTest, ComingBackRepeatsTheFirstRequestOnce) {
    server.On("/a", Redirect(302, QUrl("/a")));

    // The POST is redirected to its own address and goes there as a GET. When that one is sent
    // back to /a again, the first request is repeated in full, and its 302 is then final, which
    // makes three requests.
    EXPECT_EQ(Post("/a").StatusCode, 302);

    ASSERT_EQ(server.Requests.size(), 3);
    EXPECT_EQ(Summary(server.Requests[1]), "GET /a");
    EXPECT_EQ(Summary(server.Requests[2]), "POST /a own body");
}

TEST_F(RedirectTest, ALoginPageIsPassedWithACookieForTheToken) {
    StubHttpServer& auth = signIn->Server;
    server.On("/data", [&](const Request& request, QTcpSocket& connection) {
        // The cookie set by the authentication server arrives here too, since cookies are bound to
        // a host and not to a port.
        connection.write(request.Headers.contains("cookie") ? Answer(200) : Redirect(302, auth.Url("/login")));
    });
    auth.On("/login", Redirect(302, server.Url("/data")));
    auth.On("/auth/token2cookie", Answer(401));
    EXPECT_EQ(Post("/data").StatusCode, 401);
    // The failed exchange ends the call with its 401, so the login page itself has not been asked
    // for.
    ASSERT_EQ(auth.Requests.size(), 1);

    auth.On("/auth/token2cookie", Answer(200, "", {"Set-Cookie: session=1; Path=/"}));
    EXPECT_EQ(Post("/data").StatusCode, 200);

    // One request is left from the failed try; the second try adds the exchange and then the login
    // page, which already gets the new cookie. Its redirect back to /data repeats the first POST
    // with its body.
    ASSERT_EQ(auth.Requests.size(), 3);
    EXPECT_EQ(Summary(auth.Requests[1]), "GET /auth/token2cookie Bearer access");
    EXPECT_EQ(auth.Requests[2].Headers["cookie"], "session=1");
    EXPECT_EQ(Summary(server.Requests.last()), "POST /data own body");
}

TEST_F(RedirectTest, ScriptsCallsCarryNoSessionOfTheApplication) {
    StubHttpServer& auth = signIn->Server;
    auth.On("/auth/token2cookie", Answer(200, "", {"Set-Cookie: session=1; Path=/"}));
    auth.On("/other", Answer(200, "", {"Set-Cookie: own=2; Path=/"}));
    server.On("/any", Answer(200));
    // Puts the session into the application's jar before the scripts' client exists.
    Await(client->Token2CookieAsync());
    const std::shared_ptr<IHttpClient> scripts = provider.GetHttpClient();
    scripts->SetCookieScope(CookieScope::Scripts);
    // A missing header gives an empty value, so comparing with "" means that no cookie was sent.
    const auto cookieOf = [](const StubHttpServer& to) { return to.Requests.last().Headers.value("cookie"); };

    // A cookie knows no port, so the application's session goes to every port of its host.
    Get("/any");
    EXPECT_EQ(cookieOf(server), "session=1");
    Await(scripts->GetAsync(server.Url("/any")));
    EXPECT_EQ(cookieOf(server), "");
    // This answer sets own=2, which the next call of the scripts sends but this one cannot yet.
    Await(scripts->GetAsync(auth.Url("/other")));
    EXPECT_EQ(cookieOf(auth), "");

    // The scripts keep sessions of their own, which the application does not send.
    Await(scripts->GetAsync(auth.Url("/other")));
    EXPECT_EQ(cookieOf(auth), "own=2");
    Await(client->GetAsync(auth.Url("/any")));
    EXPECT_EQ(cookieOf(auth), "session=1");
    // A script that asks for the exchange gets the session into the application's jar, not its own.
    Await(scripts->Token2CookieAsync());
    Await(scripts->GetAsync(server.Url("/any")));
    // Had the exchange stored its cookie in the scripts' jar, session=1 would be sent here as
    // well.
    EXPECT_EQ(cookieOf(server), "own=2");

    // Clearing through the provider has to empty the scripts' jar too, not just the application's.
    provider.ClearCookies();
    Await(scripts->GetAsync(server.Url("/any")));
    EXPECT_EQ(cookieOf(server), "");
}

TEST_F(RedirectTest, AScriptsCallStillPassesTheLoginPage) {
    StubHttpServer& auth = signIn->Server;
    auth.On("/auth/token2cookie", Answer(200, "", {"Set-Cookie: session=1; Path=/"}));
    auth.On("/login", [&](const Request& request, QTcpSocket& connection) {
        // The login page insists on the application's session, so the client has to send it here
        // although its scope is Scripts.
        connection.write(request.Headers["cookie"] == "session=1" ? Redirect(302, server.Url("/ticket")) : Answer(403));
    });
    // The ticket sets a cookie of the server's own, which /data compares exactly; a session sent
    // along with it would start another round through the login page.
    server.On("/ticket", Answer(302, "", {"Location: " + server.Url("/data").toEncoded(), "Set-Cookie: backend=1"}));
    server.On("/data", [&](const Request& request, QTcpSocket& connection) {
        connection.write(request.Headers["cookie"] == "backend=1" ? Answer(200) : Redirect(302, auth.Url("/login")));
    });
    client->SetCookieScope(CookieScope::Scripts);

    EXPECT_EQ(Post("/data").StatusCode, 200);
    // The three requests are the refused POST, the ticket and the repeated POST.
    ASSERT_EQ(server.Requests.size(), 3);
    for (const Request& request : server.Requests)
        EXPECT_FALSE(request.Headers.value("cookie").contains("session")) << request.Target.toStdString();
    EXPECT_EQ(Summary(server.Requests.last()), "POST /data own body");
}

TEST_F(RedirectTest, TradesTheTokenForACode) {
    signIn->Server.On("/auth/token2code", Answer(200, R"({"code": "c0de"})"));

    const HttpResponse response = Await(client->Token2CodeAsync());

    EXPECT_EQ(Token2CodeResponse::FromJson(Await(response.Content->ReadTextAsync())).Code, "c0de");
    // Without a token the exchange has to fail with a clear message instead of sending a request
    // with an empty one.
    signIn->AccessToken.reset();
    EXPECT_THROWS(Await(client->Token2CodeAsync()), Exception, "AccessToken is not set!");
}

TEST_F(RedirectTest, SecretsInAddressesStayOutOfTheLog) {
    const LogCapture log;
    // Hides a secret in three places: encoded within the value of next, in a parameter and in the
    // fragment.
    server.On("/door", Redirect(302, QUrl("/in?next=%2Fdoor%3Fsid%3DSECRET&access_token=SECRET#id_token=SECRET")));

    Get("/door?sid=SECRET&retURL=home");

    EXPECT_TRUE(log.Contains("Request GET: " + server.Url("/door?sid=***&retURL=home").toString()));
    EXPECT_FALSE(log.Contains("SECRET")) << log.Text().toStdString();
    // The user and password are dropped altogether, and zipcode stays readable because a name has
    // to match as a whole, not just end in code.
    EXPECT_EQ(MaskSecrets(QUrl("https://me:pw@host/?zipcode=1&code=2")), "https://host/?zipcode=1&code=***");
    // Masked first, so the bound never leaves half a secret in sight.
    const QString masked = u"https://host/?token=***&q="_s + QString(1'000'000, u'q');
    // The length in the note is that of the masked address: 26 characters up to "q=" plus a
    // million. Counted before masking it would be 1000029, as SECRET is three characters longer
    // than ***.
    EXPECT_EQ(MaskSecrets(QUrl(u"https://host/?token=SECRET&q="_s + QString(1'000'000, u'q'))),
              masked.first(ExcerptLength) + u"… (1000026 characters)"_s);
}

} // namespace
} // namespace Korvid
