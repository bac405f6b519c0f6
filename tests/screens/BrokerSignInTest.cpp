/*
 * Drives a browser sign-in through the broker to the identity provider and back. The first tests
 * put a scripted broker behind WabBrowser and compare flags, end addresses and results. The others
 * use the desktop broker with a local backend: a recorder catches the address the broker opens, a
 * simulated person signs in there, and the redirect returns through a second SingleInstance or a
 * loopback port. Where an answer has to come from outside, the sign-in is started as a task and
 * awaited only after the test has caused that answer.
 */
#include "auth/browser/BrowserService.h"
#include "auth/login/AuthenticationManagerUtils.h"
#include "auth/oidc/OidcClientWrapper.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeService.h"
#include "framework/components/ComponentRepository.h"
#include "framework/errors/Exception.h"
#include "platform/TestFolder.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/instance/SingleInstance.h"
#include "screens/signin/web/DesktopAuthenticationBroker.h"
#include "screens/signin/web/WabBrowser.h"
#include "screens/signin/web/WebAuthenticationPageProvider.h"
#include "support/auth/FormFillingBrowser.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/desktop/RecordingDesktopHandler.h"
#include "support/devhub/TestBackend.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestWindow.h"
#include "support/ui/WaitUntilPainted.h"
#include "ui/shell/links/UriSchemeProtocolTambrelAuth.h"
#include "ui/shell/links/UriSchemeProvider.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <gmock/gmock.h>

#include <future>
#include <ranges>

namespace Korvid {
namespace {

using enum WebAuthenticationOption;

/// A broker that answers as told and writes down how it was asked.
struct ScriptedBroker final : IWebAuthenticationBroker {
    QUrl CallbackUri() const override { return QUrl(u"tambrelauth://callback"_s); }
    Task<WebAuthenticationResult> AuthenticateAsync(WebAuthenticationOptions options, QUrl startUri,
                                                    CancellationToken) override {
        return AnswerAsync(options, std::move(startUri), std::nullopt);
    }
    Task<WebAuthenticationResult> AuthenticateAsync(WebAuthenticationOptions options, QUrl startUri, QUrl endUri,
                                                    CancellationToken) override {
        return AnswerAsync(options, std::move(startUri), std::move(endUri));
    }
    // Both overloads end here, and EndUri stays empty only for the one without an end address, so
    // a test can tell which was called. Flags and EndUri are written before a Failure is thrown,
    // so they also hold for a sign-in that fails.
    Task<WebAuthenticationResult> AnswerAsync(WebAuthenticationOptions options, QUrl, std::optional<QUrl> endUri) {
        Flags = options;
        EndUri = std::move(endUri);
        if (Failure)
            throw IOException(*Failure);
        co_return Result;
    }

    WebAuthenticationResult Result;
    // When set, it is thrown as an IOException and Result goes unused.
    std::optional<QString> Failure;
    WebAuthenticationOptions Flags;
    /// None where the sign-in ends at the broker's own address.
    std::optional<QUrl> EndUri;
};

TEST(WabBrowserTest, RefusesOptionsWithoutAddressesTheStartFirst) {
    WabBrowser browser(std::make_shared<ScriptedBroker>());
    EXPECT_THROWS(Await(browser.InvokeAsync({}, {})), ArgumentException, "Missing StartUrl");
    // An address of blanks counts as missing. The end address is given here, so the error can only
    // be about the start.
    EXPECT_THROWS(Await(browser.InvokeAsync({.StartUrl = QUrl(u"   "_s), .EndUrl = QUrl(u"x:"_s)}, {})),
                  ArgumentException, "Missing StartUrl");
    EXPECT_THROWS(Await(browser.InvokeAsync({.StartUrl = QUrl(u"https://idp.test/authorize"_s)}, {})),
                  ArgumentException, "Missing EndUrl");
}

TEST(WabBrowserTest, AsksTheBrokerWithTheFlagsOfItsOptions) {
    const QUrl own(u"tambrelauth://callback"_s);
    const QUrl loopback(u"http://127.0.0.1:8400/callback"_s);
    struct Case {
        BrowserResponseMode Mode;
        bool Hidden;
        // Goes to the constructor of WabBrowser, while the other inputs travel with the options of
        // each call.
        bool CorporateNetwork;
        QUrl End;
        WebAuthenticationOptions Flags;
    };
    // Each input adds its own flag and leaves the others alone: a form post adds UseHttpPost, a
    // hidden sign-in SilentMode and the corporate network UseCorporateNetwork. The last row sets
    // all three inputs and so expects all three flags together.
    for (const auto& [mode, hidden, corporate, end, flags] : {
             Case{BrowserResponseMode::Redirect, false, false, own, None},
             Case{BrowserResponseMode::FormPost, false, false, loopback, UseHttpPost},
             Case{BrowserResponseMode::Redirect, true, true, own, SilentMode | UseCorporateNetwork},
             Case{BrowserResponseMode::FormPost, true, true, loopback, SilentMode | UseHttpPost | UseCorporateNetwork},
         }) {
        const auto broker = std::make_shared<ScriptedBroker>();
        broker->Result = {WebAuthenticationStatus::Success, u"tambrelauth://callback?code=1"_s};
        WabBrowser browser(broker, corporate);
        const BrowserResult result = Await(browser.InvokeAsync({.StartUrl = QUrl(u"https://idp.test/authorize"_s),
                                                                .EndUrl = end,
                                                                .IsHidden = hidden,
                                                                .ResponseMode = mode},
                                                               {}));
        EXPECT_EQ(result.ResultType, BrowserResultType::Success);
        EXPECT_EQ(broker->Flags, flags) << broker->Flags.toInt();
        // The broker's own address goes without an end address, as the broker knows it.
        EXPECT_EQ(broker->EndUri, end == own ? std::nullopt : std::optional(end)) << qPrintable(end.toString());
    }
}

TEST(WabBrowserTest, MapsWhatTheBrokerAnswers) {
    // Hidden decides between two mappings of the same answer. A cancel by the user is UserCancel
    // in a visible sign-in and Timeout in a hidden one; a success stays a success in both. The
    // error text survives the change of type, as the row with 400 shows: its type is Timeout and
    // its error still "400".
    struct Case {
        WebAuthenticationResult Answer;
        std::optional<QString> Failure;
        bool Hidden;
        BrowserResultType Type;
        QString Response;
        QString Error;
    };
    const QString redirect = u"tambrelauth://callback?code=1&state=2"_s;
    for (const auto& [answer, failure, hidden, type, response, error] : {
             Case{{WebAuthenticationStatus::Success, redirect}, {}, false, BrowserResultType::Success, redirect, {}},
             Case{{WebAuthenticationStatus::Success, redirect}, {}, true, BrowserResultType::Success, redirect, {}},
             Case{{WebAuthenticationStatus::UserCancel}, {}, false, BrowserResultType::UserCancel, {}, {}},
             Case{{WebAuthenticationStatus::ErrorHttp, {}, 503}, {}, false, BrowserResultType::HttpError, {}, "503"},
             Case{{static_cast<WebAuthenticationStatus>(3)},
                  {},
                  false,
                  BrowserResultType::UnknownError,
                  {},
                  "Invalid response from WebAuthenticationBroker"},
             Case{{}, u"No browser"_s, false, BrowserResultType::UnknownError, {}, "Quillmark.IOException: No browser"},
             // A hidden sign-in that does not succeed has timed out, whatever the broker says.
             Case{{WebAuthenticationStatus::UserCancel}, {}, true, BrowserResultType::Timeout, {}, {}},
             Case{{WebAuthenticationStatus::ErrorHttp, {}, 400}, {}, true, BrowserResultType::Timeout, {}, "400"},
             Case{{}, u"No browser"_s, true, BrowserResultType::Timeout, {}, "Quillmark.IOException: No browser"},
         }) {
        const auto broker = std::make_shared<ScriptedBroker>();
        broker->Result = answer;
        broker->Failure = failure;
        // The temporary WabBrowser lives until the end of the full expression, and so until Await
        // has returned.
        const BrowserResult result = Await(WabBrowser(broker).InvokeAsync(
            {.StartUrl = QUrl(u"https://idp.test/"_s), .EndUrl = broker->CallbackUri(), .IsHidden = hidden}, {}));
        EXPECT_EQ(result.ResultType, type) << qPrintable(error);
        EXPECT_EQ(result.Response, response);
        // Compared by its beginning, as more text may follow the exception's message. An empty
        // expected error matches any text, so for those rows only the type and the response count.
        EXPECT_TRUE(result.Error.startsWith(error)) << qPrintable(result.Error);
    }
}

/// A field of a sign-in's answer as the client reads it: the query decoded as a posted form, where "+" is a space.
QString FormField(const QString& response, const QString& name) {
    // The plus signs must be replaced while the query is still encoded. In "s-1%2B%2541" there is
    // no bare "+", so decoding gives "s-1+%41"; after decoding, a real plus could no longer be
    // told from a space.
    return QUrlQuery(QUrl(response).query(QUrl::FullyEncoded).replace(u'+', u"%20"_s))
        .queryItemValue(name, QUrl::FullyDecoded);
}

/// A port that nothing listens on.
int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

/// What a browser of this machine does with an address, without following redirects.
struct BrowserAnswer {
    int Status = 0;
    QByteArray Location;
    QString Body;
};

/// The person at the desktop's browser, with a cookie jar of its own: signs in on the local backend's page as the
/// given user, and does what a browser does with the answer.
class PersonAtTheBrowser {
public:
    explicit PersonAtTheBrowser(QString userId) : userId_(std::move(userId)) {
        browser_.setCookieJar(new QNetworkCookieJar(&browser_));
    }

    // A null form makes a GET request; an empty form that is not null is still posted. The call
    // returns once the reply is finished, whether it succeeded or not, so callers have to look at
    // Status.
    BrowserAnswer Send(const QUrl& address, const QByteArray& form = {}) {
        QNetworkRequest request(address);
        // SignIn decides itself what to do with a Location, so a redirect has to come back as an
        // answer and not be followed here.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = form.isNull() ? browser_.get(request) : browser_.post(request, form);
        WaitUntil([&] { return reply->isFinished(); });
        // This only schedules the deletion for a later turn of the event loop, so the reads in the
        // return statement still find the reply.
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Location"),
                QString::fromUtf8(reply->readAll())};
    }

    /// Signs in at the start address and follows the answer to the end: a redirect to an http address is loaded, a
    /// form that posts itself is posted. Gives the last answer; a redirect to another scheme is the browser's last.
    BrowserAnswer SignIn(const QUrl& start) {
        Send(start);
        BrowserAnswer answer = Send(start, "user=" + userId_.toUtf8());
        if (!answer.Location.isEmpty()) {
            // A Location may be relative, so it is resolved against the address that gave it.
            const QUrl target = start.resolved(QUrl::fromEncoded(answer.Location));
            return target.scheme() == u"http" ? Send(target) : answer;
        }
        // Without a Location the answer is taken for the page of a form post, whose hidden fields
        // a browser's script would send on. The action stands in an HTML attribute, so its "&amp;"
        // must become "&" again before it is used as an address.
        const QRegularExpression form(u"<form method=\"post\" action=\"([^\"]+)\">"_s);
        const QString action = form.match(answer.Body).captured(1).replace(u"&amp;"_s, u"&"_s);
        QByteArrayList fields;
        for (const auto& input : QRegularExpression(u"<input type=\"hidden\" name=\"(\\w+)\" value=\"([^\"]*)\">"_s)
                                     .globalMatch(answer.Body))
            fields << input.captured(1).toUtf8() + '=' + QUrl::toPercentEncoding(input.captured(2));
        return Send(QUrl(action), fields.join('&'));
    }

private:
    const QString userId_;
    QNetworkAccessManager browser_;
};

/// The broker of this desktop over the local backend. The desktop's browser is a recorder, whose addresses the
/// person at it follows; the redirect in the sign-in's scheme reaches the client as the desktop hands it over, from
/// a later start of the client to the running one.
class DesktopBrokerTest : public testing::Test {
protected:
    // The members are already built when this body runs, except for running_, which is an optional
    // so that it starts only after its folder exists and XDG_RUNTIME_DIR points into the test's
    // own folder. The permissions leave that runtime folder to its owner alone, as the XDG
    // standard asks.
    DesktopBrokerTest() {
        FileSystem::CreateDirectories(runtime_);
        QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime_.toUtf8());
        FileSystem::CreateDirectories(folders_(u"data"_s));
        running_.emplace(folders_(u"data"_s));
        // A link handed over by a later start arrives here and goes on through links_ to the
        // sign-in receivers, among them the broker under test.
        activation_ = running_->Activated.Subscribe([this](const QString& link) { links_.StartProtocol(link); });
    }
    ~DesktopBrokerTest() override { qputenv("XDG_RUNTIME_DIR", previousRuntime_); }

    /// As a start of the client with the redirect does.
    void HandOverFromTheDesktop(const QByteArray& redirect) {
        // The same data folder as running_ has, which makes this a later start of the same client.
        const SingleInstance later(folders_(u"data"_s));
        // HandOver waits up to five seconds for its answer, so it gets a thread of its own while
        // this one, where the running instance was made, goes on in WaitUntil. The task refers to
        // later and redirect, which both outlive it because get() below waits for its end.
        auto handed = std::async(std::launch::async,
                                 [&] { return later.HandOver(QString::fromUtf8(redirect), std::chrono::seconds(5)); });
        WaitUntil([&] { return handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        EXPECT_EQ(handed.get(), SingleInstance::Answer::Taken);
    }

    /// An authorization request of the local backend's client for that end address, as the client would make it.
    QUrl AuthorizeUrl(const QUrl& end, const QString& state, bool formPost = false) {
        QUrl address(backend.Url() + DevHub::Paths::Authorize);
        QUrlQuery query;
        query.addQueryItem(u"client_id"_s, QUrl::toPercentEncoding(credentials.ClientId));
        query.addQueryItem(u"redirect_uri"_s, QUrl::toPercentEncoding(end.toString()));
        query.addQueryItem(u"response_type"_s, u"code"_s);
        query.addQueryItem(u"scope"_s, u"openid"_s);
        // The tests that use this request read the code at most and never exchange it, so no
        // verifier has to match this challenge.
        query.addQueryItem(u"code_challenge"_s, u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);
        query.addQueryItem(u"code_challenge_method"_s, u"S256"_s);
        query.addQueryItem(u"state"_s, QUrl::toPercentEncoding(state));
        if (formPost)
            query.addQueryItem(u"response_mode"_s, u"form_post"_s);
        address.setQuery(query);
        return address;
    }

    // Initialized before the constructor's body changes the variable, so it holds the value that
    // the destructor puts back.
    const QByteArray previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    const TestFolder folders_;
    const QString runtime_ = folders_(u"runtime"_s);

public:
    const RecordingDesktopHandler desktop{{u"http"_s, u"https"_s}};
    TestBackend backend;
    // Shared by the broker and the tests' own sign-ins over the client, so the broker finds a
    // session that such a sign-in has left in the cookies.
    const std::shared_ptr<HttpClientProvider> http = std::make_shared<HttpClientProvider>();
    const std::shared_ptr<DesktopAuthenticationBroker> broker = std::make_shared<DesktopAuthenticationBroker>(
        std::make_shared<SystemBrowser>(std::make_shared<DesktopLauncher>()), http);
    const std::shared_ptr<WabBrowser> browser = std::make_shared<WabBrowser>(broker);
    const OidcClientCredentials credentials =
        OidcClientCredentials::FromInstallation(InstallationSettings::FromJson("{}"));
    PersonAtTheBrowser person{backend.FirstUser().Id};

private:
    // The sign-in page waits for nothing, and leaves the redirect to the broker.
    UriSchemeProvider links_{
        {std::make_shared<UriSchemeProtocolTambrelAuth>(std::vector<std::shared_ptr<ISignInRedirectReceiver>>{
            std::make_shared<WebAuthenticationPageProvider>(nullptr), broker})}};
    std::optional<SingleInstance> running_;
    // Declared last and so destroyed first, while links_, which its callback uses, and running_,
    // which calls it, still exist.
    Subscription activation_;
};

TEST_F(DesktopBrokerTest, TheDesktopHandsTheRedirectBackAndItsCodeSignsIn) {
    // Captures from before the login starts, so the last check covers the whole sign-in and not
    // just its end.
    const LogCapture log;
    const auto client =
        std::make_shared<OidcClientWrapper>(AuthenticationManagerUtils::GetOidcClientOptions(
                                                QUrl(backend.Url()), credentials, std::make_shared<OneBrowser>(browser),
                                                std::make_shared<DateTimeService>()),
                                            http->GetHttpClient());
    Task<LoginResultInternal> login = client->LoginAsync({});

    // The login cannot end before the redirect is back, so the test takes the address from the
    // recorder while the task is still open.
    const QUrl start = desktop.WaitForAddresses(1).value(0);
    EXPECT_EQ(start.path(), DevHub::Paths::Authorize);
    const BrowserAnswer answer = person.SignIn(start);
    ASSERT_TRUE(answer.Location.startsWith("tambrelauth://callback?code=")) << answer.Location.toStdString();
    HandOverFromTheDesktop(answer.Location);

    const LoginResultInternal result = Await(std::move(login));
    EXPECT_EQ(result.Error, "");
    EXPECT_FALSE(result.AccessToken.isEmpty());
    EXPECT_THAT(result.UserClaims, testing::Contains(Claim{u"sub"_s, backend.FirstUser().Id}));
    // Once the sign-in has its result, a later redirect changes nothing.
    HandOverFromTheDesktop(answer.Location);
    EXPECT_FALSE(log.Contains(QUrlQuery(QUrl::fromEncoded(answer.Location)).queryItemValue(u"code"_s)));
}

TEST_F(DesktopBrokerTest, ALoopbackAddressReceivesTheRedirectOrTheFormPost) {
    // Both ways run in the same fixture, each with a port of its own, and must give the client the
    // same kind of answer: an address with the fields in its query.
    for (const BrowserResponseMode mode : {BrowserResponseMode::Redirect, BrowserResponseMode::FormPost}) {
        const QUrl end(u"http://127.0.0.1:%1/callback"_s.arg(FreePort()));
        const bool formPost = mode == BrowserResponseMode::FormPost;
        // A state with characters that an answer must escape.
        Task<BrowserResult> signIn = browser->InvokeAsync(
            {.StartUrl = AuthorizeUrl(end, u"s-1+%41"_s, formPost), .EndUrl = end, .ResponseMode = mode}, {});

        // The recorder keeps the addresses of the whole test, so the second round waits for two
        // and takes the last.
        const QUrl start = desktop.WaitForAddresses(formPost ? 2 : 1).last();
        // Another path of the address ends nothing, and no other machine reaches it.
        EXPECT_EQ(person.Send(end.resolved(QUrl(u"/favicon.ico"_s))).Status, 404);
        // Connects to this machine's own outward addresses in place of a second machine. A
        // listener bound to every interface would accept here, while one bound to the loopback
        // does not. Each attempt may take up to two seconds.
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (address.isLoopback() || address.isLinkLocal())
                continue;
            QTcpSocket outside;
            outside.connectToHost(address, static_cast<quint16>(end.port()));
            EXPECT_FALSE(outside.waitForConnected(2000)) << qPrintable(address.toString());
        }
        // Neither the wrong path nor the attempts from outside may have used up the one answer
        // that the sign-in waits for.
        EXPECT_FALSE(signIn.IsCompleted());
        // For a redirect the person loads the Location, for a form post they send the fields. Both
        // end at the loopback listener, so the page checked here is the broker's own and not the
        // provider's.
        const BrowserAnswer page = person.SignIn(start);
        EXPECT_EQ(page.Status, 200);
        EXPECT_TRUE(page.Body.contains(Texts::General(u"SignInReturnToApplication"_s))) << qPrintable(page.Body);

        const BrowserResult result = Await(std::move(signIn));
        ASSERT_EQ(result.ResultType, BrowserResultType::Success) << qPrintable(result.Error);
        const QUrl response(result.Response);
        // A posted form has no query of its own, so the broker must have put its fields into the
        // address for this to hold in both modes.
        EXPECT_EQ(response.adjusted(QUrl::RemoveQuery), end);
        // Shows that no step decoded too often or too rarely: an unescaped "+" would come back as
        // a space, and an unescaped "%41" as "A".
        EXPECT_EQ(FormField(result.Response, u"state"_s), "s-1+%41");
        EXPECT_FALSE(QUrlQuery(response).queryItemValue(u"code"_s).isEmpty());
        // The port is free again.
        QTcpServer again;
        EXPECT_TRUE(again.listen(QHostAddress::LocalHost, static_cast<quint16>(end.port())));
    }
}

// Name serves twice, for the file of the screenshot and, with its dashes replaced, for the name of
// the test.
struct ReturnPageLook {
    QString Name;
    TestWindowOptions Options;
    bool Dark = false;
};

/// The page in the desktop's browser, here a web view of ours, once the sign-in has come back to the loopback. A
/// browser starts once in a process, so each look is a test of its own.
class ReturnPageTest : public DesktopBrokerTest, public testing::WithParamInterface<ReturnPageLook> {};

TEST_P(ReturnPageTest, SaysThatTheSignInGoesOnInTheApplication) {
    // Qt WebEngine reads these flags when it starts, so they must be set before the window makes
    // its web view. Without a proxy the view reaches the loopback port directly.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            GetParam().Dark ? "--no-proxy-server --force-dark-mode" : "--no-proxy-server");
    TestWindow window(GetParam().Options);
    auto* const view = qobject_cast<HybridWebView*>(
        window.ShowQml("import Tambrel.Web\nHybridWebView { objectName: \"page\"; anchors.fill: parent }"));
    const QUrl end(u"http://127.0.0.1:%1/callback"_s.arg(FreePort()));
    Task<BrowserResult> signIn = browser->InvokeAsync({.StartUrl = AuthorizeUrl(end, u"s-5"_s), .EndUrl = end}, {});
    desktop.WaitForAddresses(1);
    // The code is made up, as nobody exchanges it here. The state is that of the request, and the
    // broker has to return the address unchanged.
    const QString redirect = end.toString() + u"?code=c-1&state=s-5"_s;
    bool loaded = false;
    // Connected before the address is set, so that a quick load cannot finish unseen.
    QObject::connect(view, &HybridWebView::loadFinished, [&] { loaded = true; });
    view->SetUri(QUrl(redirect));
    EXPECT_EQ(Await(std::move(signIn)).Response, redirect);
    WaitUntil([&] { return loaded; });
    WaitUntilPainted(*view);
    // The window shows the page's text in the desktop's scheme once the browser's frame has reached it.
    WaitUntil([&] {
        const QImage frame = window.Grab();
        // The corner pixel stands for the background. Lightness runs from 0 to 255, and a value
        // from 64 to 192 fits neither scheme, so the wait goes on with a fresh frame.
        const QColor background = frame.pixelColor(2, 2);
        const bool inScheme = GetParam().Dark ? background.lightness() < 64 : background.lightness() > 192;
        // A strip of 120 rows around the middle, where the text is expected: rows 240 to 359 of a
        // frame 600 high. A single pixel that differs from the background is enough. The index
        // counts along the rows, so with a width of 900 the index 1000 is column 100 of row 1.
        const QImage middle = frame.copy(0, frame.height() / 2 - 60, frame.width(), 120);
        return inScheme && std::ranges::any_of(std::views::iota(0, middle.width() * middle.height()), [&](int i) {
                   return middle.pixelColor(i % middle.width(), i / middle.width()) != background;
               });
    });
    window.SaveScreenshot(u"screens/broker-return-"_s + GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ReturnPageTest,
    testing::Values(ReturnPageLook{u"desktop-light"_s, {.Size = {900, 600}}},
                    ReturnPageLook{u"desktop-dark"_s, {.Size = {900, 600}}, true},
                    ReturnPageLook{u"phone-light"_s, {.Size = {390, 780}, .Idiom = FormFactor::Phone}},
                    ReturnPageLook{u"phone-dark"_s, {.Size = {390, 780}, .Idiom = FormFactor::Phone}, true}),
    [](const testing::TestParamInfo<ReturnPageLook>& look) {
        // GoogleTest allows only letters, digits and underscores in these names, so
        // "desktop-light" becomes "desktop_light".
        return QString(look.param.Name).replace(u'-', u'_').toStdString();
    });

TEST_F(DesktopBrokerTest, ASilentSignInUsesTheApplicationsSessionAndShowsNothing) {
    const QUrl end(u"http://127.0.0.1:%1/callback"_s.arg(FreePort()));
    // The same options are used before and after the session exists, so the session is the only
    // thing that can turn the timeout into a success.
    const BrowserOptions redirect{
        .StartUrl = AuthorizeUrl(broker->CallbackUri(), u"s-2"_s), .EndUrl = broker->CallbackUri(), .IsHidden = true};
    const BrowserOptions formPost{.StartUrl = AuthorizeUrl(end, u"s-3+%41"_s, true),
                                  .EndUrl = end,
                                  .IsHidden = true,
                                  .ResponseMode = BrowserResponseMode::FormPost};
    // Without a session the provider would ask the user.
    EXPECT_EQ(Await(browser->InvokeAsync(redirect, {})).ResultType, BrowserResultType::Timeout);

    // The application's web views share the client's cookies; here a sign-in over the client leaves its session.
    FormFillingBrowser signedIn(http->GetHttpClient(), {{u"user"_s, backend.FirstUser().Id}});
    ASSERT_EQ(Await(signedIn.InvokeAsync({.StartUrl = redirect.StartUrl, .EndUrl = redirect.EndUrl}, {})).ResultType,
              BrowserResultType::Success);

    const BrowserResult redirected = Await(browser->InvokeAsync(redirect, {}));
    ASSERT_EQ(redirected.ResultType, BrowserResultType::Success) << qPrintable(redirected.Error);
    EXPECT_TRUE(redirected.Response.startsWith(u"tambrelauth://callback?code="_s));
    const BrowserResult posted = Await(browser->InvokeAsync(formPost, {}));
    ASSERT_EQ(posted.ResultType, BrowserResultType::Success) << qPrintable(posted.Error);
    EXPECT_FALSE(FormField(posted.Response, u"code"_s).isEmpty());
    EXPECT_EQ(FormField(posted.Response, u"state"_s), "s-3+%41");
    // Covers all the hidden sign-ins above, the one that timed out included: none of them may fall
    // back to the desktop's browser.
    EXPECT_TRUE(desktop.Addresses().isEmpty());
}

TEST_F(DesktopBrokerTest, RefusesWhatThisDesktopCannotReceiveAndEndsACancelledSignIn) {
    const QUrl start = AuthorizeUrl(broker->CallbackUri(), u"s-4"_s);
    // The first row looks for the rule in the message, the next two for the address that was
    // refused, and the last for the missing end address. A link in the broker's own scheme has no
    // body, so it cannot carry a form post.
    struct Case {
        QUrl End;
        BrowserResponseMode Mode;
        QString Error;
    };
    for (const auto& [end, mode, error] : {
             Case{QUrl(u"https://example.com/callback"_s), BrowserResponseMode::Redirect,
                  "only at a 'tambrelauth:' address or at an http address on this machine with its port"},
             Case{QUrl(u"http://192.0.2.1:8400/callback"_s), BrowserResponseMode::Redirect,
                  "not at http://192.0.2.1:8400/callback."},
             // The loopback without a port, which the identity provider would have to guess.
             Case{QUrl(u"http://127.0.0.1/callback"_s), BrowserResponseMode::Redirect,
                  "not at http://127.0.0.1/callback."},
             Case{broker->CallbackUri(), BrowserResponseMode::FormPost, "A form post needs an end address"},
         }) {
        // The broker's refusal comes back as a result with an error text and not as an exception,
        // so the client can handle it like any other failed sign-in.
        const BrowserResult result =
            Await(browser->InvokeAsync({.StartUrl = start, .EndUrl = end, .ResponseMode = mode}, {}));
        EXPECT_EQ(result.ResultType, BrowserResultType::UnknownError);
        EXPECT_THAT(result.Error.toStdString(), testing::HasSubstr(error.toStdString()));
    }

    // One sign-in at a time; the person who never returns leaves it to the client's cancel.
    CancellationSource cancel;
    const QUrl end(u"http://127.0.0.1:%1/callback"_s.arg(FreePort()));
    Task<BrowserResult> handedBack =
        browser->InvokeAsync({.StartUrl = start, .EndUrl = broker->CallbackUri()}, cancel.Token());
    // The first sign-in must have reached the desktop before the second is tried, or the second
    // would have nothing to collide with.
    desktop.WaitForAddresses(1);
    // It would end at a loopback port and the first at the broker's own address, yet the two still
    // exclude each other.
    const BrowserResult second = Await(browser->InvokeAsync({.StartUrl = start, .EndUrl = end}, {}));
    EXPECT_THAT(second.Error.toStdString(), testing::HasSubstr("A sign-in runs already"));
    cancel.Cancel();
    EXPECT_EQ(Await(std::move(handedBack)).ResultType, BrowserResultType::UserCancel);

    CancellationSource cancelLoopback;
    // That this one starts at all shows that the cancel has made room for the next sign-in. It
    // takes the end address that was refused a moment ago.
    Task<BrowserResult> loopback = browser->InvokeAsync({.StartUrl = start, .EndUrl = end}, cancelLoopback.Token());
    desktop.WaitForAddresses(2);
    cancelLoopback.Cancel();
    EXPECT_EQ(Await(std::move(loopback)).ResultType, BrowserResultType::UserCancel);
    QTcpServer again;
    // A cancel must close the listener just as an answer does, or the port would still be taken
    // here.
    EXPECT_TRUE(again.listen(QHostAddress::LocalHost, static_cast<quint16>(end.port())));
}

TEST_F(DesktopBrokerTest, StartUpCanLetTheBrokerSignInInPlaceOfThePage) {
    // The test wires the parts through a container of its own. The fixture's broker only lends its
    // callback address, and the sign-in runs on the broker that the container makes.
    ComponentRepository repository;
    repository.AddInstance<ISystemBrowser>(std::make_shared<SystemBrowser>(std::make_shared<DesktopLauncher>()));
    repository.AddInstance<IHttpClientProvider>(http);
    repository.AddComponent<WebAuthenticationPageProvider, ISignInRedirectReceiver>();
    repository.AddComponent<DesktopAuthenticationBroker, IWebAuthenticationBroker, ISignInRedirectReceiver>();
    repository.AddComponent<WabBrowser, IAuthenticationBrowser>(true);
    repository.AddComponent<UriSchemeProtocolTambrelAuth, IUriSchemeProtocol>();
    repository.AddComponent<BrowserService, IBrowserService>();
    ComponentContainer container(repository);

    const std::shared_ptr<IAuthenticationBrowser> chosen = container.ResolveInstance<IBrowserService>()->GetBrowser();
    ASSERT_NE(std::dynamic_pointer_cast<WabBrowser>(chosen), nullptr);
    Task<BrowserResult> signIn = chosen->InvokeAsync(
        {.StartUrl = AuthorizeUrl(broker->CallbackUri(), u"s-6"_s), .EndUrl = broker->CallbackUri()}, {});
    desktop.WaitForAddresses(1);
    // The link enters through the protocol and the sign-in through the browser, so the task can
    // only end if the container gave both of them the same broker.
    container.ResolveInstance<IUriSchemeProtocol>()->Start(u"tambrelauth://callback?code=c-2&state=s-6"_s);
    EXPECT_EQ(Await(std::move(signIn)).Response, "tambrelauth://callback?code=c-2&state=s-6");
}

} // namespace
} // namespace Korvid
