#include "auth/browser/IBrowserService.h"
#include "auth/login/AuthenticationManagerUtils.h"
#include "auth/login/ILoginStateSwitch.h"
#include "auth/login/LoginDialogues.h"
#include "auth/oidc/OidcClientWrapper.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/time/DateTimeService.h"
#include "foundation/values/Json.h"
#include "framework/support/Format.h"
#include "platform/desktop/ISystemBrowser.h"
#include "platform/http/HttpClientProvider.h"
#include "screens/SignInTest.h"
#include "screens/signin/status/WaitingForLoginUiViewModel.h"
#include "screens/signin/web/WaBrowser.h"
#include "screens/signin/web/WebAuthenticationPageProvider.h"
#include "screens/signin/web/WebAuthenticationPageViewModel.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/devhub/TestBackend.h"
#include "support/logging/LogCapture.h"
#include "support/ui/WaitUntilPainted.h"
#include "ui/web/HybridWebView.h"

#include <QTcpServer>
#include <QUrlQuery>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

struct RecordingBrowser final : IAuthenticationBrowser {
    explicit RecordingBrowser(std::shared_ptr<IAuthenticationBrowser> inner) : Inner(std::move(inner)) {}

    Task<BrowserResult> InvokeAsync(BrowserOptions options, CancellationToken token) override {
        BrowserResult result = co_await Inner->InvokeAsync(std::move(options), std::move(token));
        Results.append(result);
        co_return result;
    }
    std::shared_ptr<IAuthenticationBrowser> Inner;
    QList<BrowserResult> Results;
};

struct OneBrowser final : IBrowserService {
    explicit OneBrowser(std::shared_ptr<IAuthenticationBrowser> browser) : Browser(std::move(browser)) {}
    std::shared_ptr<IAuthenticationBrowser> GetBrowser() override { return Browser; }
    std::shared_ptr<IAuthenticationBrowser> Browser;
};

struct RecordingSystemBrowser final : ISystemBrowser {
    Task<> OpenAsync(QUrl address) override {
        Opened.append(std::move(address));
        co_return;
    }
    QList<QUrl> Opened;
};

/// Ends the sign-in's loop at its first switch, as leaving its state would.
struct RecordingSwitch final : ILoginStateSwitch {
    Task<> SwitchToLoginInProgressAsync(AuthenticationUser user) override {
        User = std::move(user);
        return RecordAsync(u"LoginInProgress"_s);
    }
    Task<> SwitchToNotLoggedInOfflineAsync(QString message) override {
        return RecordAsync(u"NotLoggedInOffline "_s + message);
    }
    Task<> SwitchToLoggedInAsync(AuthenticationUser) override { return RecordAsync(u"LoggedIn"_s); }
    Task<> SwitchToReloginOfflineAsync(AuthenticationUser, QString) override {
        return RecordAsync(u"ReloginOffline"_s);
    }
    Task<> SwitchToFatalErrorAsync(std::optional<FatalErrorTexts>) override { return RecordAsync(u"FatalError"_s); }

    Task<> RecordAsync(const QString& state) {
        States.append(state);
        Exit.Cancel();
        return Task<>();
    }

    QStringList States;
    std::optional<AuthenticationUser> User;
    CancellationSource Exit;
};

DevHub::BackendOptions WithTwoScopes() {
    DevHub::BackendOptions options = TestBackendOptions();
    options.Auth.Users[0].Environments[0].Scopes = {u"north"_s, u"south"_s};
    return options;
}

/// The first sign-in over real HTTP to the local backend, on its page in the real web view, with real input.
class WebSignIn : public testing::Test {
protected:
    explicit WebSignIn(const TestWindowOptions& options = {}) : signIn(options) {
        // No test asks a name server.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-proxy-server");
    }

    Task<> StartSignInAsync() {
        return LoginDialogues::PerformLoginAsync({.Http = http->GetHttpClient(),
                                                  .AuthServerBaseUrl = QUrl(backend.Url()),
                                                  .ClientId = credentials.ClientId,
                                                  .Clock = clock,
                                                  .Screens = signIn.screens,
                                                  .Client = client,
                                                  .Switch = states},
                                                 states->Exit.Token());
    }

    HybridWebView* Page() { return qobject_cast<HybridWebView*>(signIn.window.Find("WebView")); }

    /// The value of an expression in the page, once the page can tell it.
    Value Eval(const QString& expression) {
        HybridWebView* const view = Page();
        std::optional<Value> evaluated;
        view->Bridge().RemoveCallback("evaluated");
        view->Bridge().RegisterCallback("evaluated", [&](const QString& json) { evaluated = ParseJson(json).At(0); });
        WaitUntil([&] {
            view->InjectJavaScript(Format(
                "(async () => ({}))().catch(() => null).then(value => value !== null && Native('evaluated', [value]));",
                expression));
            return evaluated.has_value();
        });
        view->Bridge().RemoveCallback("evaluated");
        return *evaluated;
    }

    /// Clicks the element of that id in the page, as the mouse would, once the popup has grown to its size: the
    /// point in the page is where the element lies only while the page is not scaled.
    void ClickInPage(const QString& id) {
        WaitUntil([&] { return signIn.window.Property("WebAuthenticationPage", "progress").toDouble() == 1; });
        WaitUntilPainted(*Page());
        const Value box =
            Eval(Format("document.getElementById({}).getBoundingClientRect().toJSON()", ToJsonString(id)));
        signIn.window.ClickAt(
            Page()->mapToScene(QPointF(box["x"].AsDouble() + 24, box["y"].AsDouble() + box["height"].AsDouble() / 2)));
    }

    LogCapture log{LogLevel::Info};
    TestBackend backend{WithTwoScopes()};
    SignInWindow signIn;
    const std::shared_ptr<HttpClientProvider> http = std::make_shared<HttpClientProvider>();
    const ScopedService httpService{Service::HttpClientProvider, http};
    const std::shared_ptr<RecordingSystemBrowser> systemBrowser = std::make_shared<RecordingSystemBrowser>();
    const std::shared_ptr<WebAuthenticationPageProvider> pages =
        std::make_shared<WebAuthenticationPageProvider>(systemBrowser);
    const std::shared_ptr<RecordingBrowser> browser =
        std::make_shared<RecordingBrowser>(std::make_shared<WaBrowser>(pages));
    const OidcClientCredentials credentials =
        OidcClientCredentials::FromInstallation(InstallationSettings::FromJson("{}"));
    const std::shared_ptr<IDateTimeService> clock = std::make_shared<DateTimeService>();
    const std::shared_ptr<OidcClientWrapper> client = std::make_shared<OidcClientWrapper>(
        AuthenticationManagerUtils::GetOidcClientOptions(QUrl(backend.Url()), credentials,
                                                         std::make_shared<OneBrowser>(browser), clock),
        http->GetHttpClient());
    const std::shared_ptr<RecordingSwitch> states = std::make_shared<RecordingSwitch>();
};

TEST_F(WebSignIn, TwoEnvironmentsTheFirstWithTwoScopesGiveThreeButtons) {
    Task<> dialogue = StartSignInAsync();
    signIn.window.Click("azureAd");
    ClickInPage(backend.FirstUser().Id);

    QQuickItem* const buttons = signIn.window.Find("EnvironmentSelection.buttons");
    EXPECT_EQ(signIn.window.TextOf("EnvironmentSelection.title"), "Welcome, Maya!");
    QStringList ids;
    // Each button stands in the host of its row.
    for (QQuickItem* child : buttons->childItems()) {
        auto* const button = child->property("view").value<QQuickItem*>();
        if (button && button->inherits("QQuickAbstractButton"))
            ids << button->objectName();
    }
    EXPECT_THAT(ids, testing::ElementsAre("northwest_north", "northwest_south", "training"));
    signIn.window.Click("northwest_south");
    Await(std::move(dialogue));

    ASSERT_EQ(states->States, QStringList{"LoginInProgress"});
    EXPECT_EQ(states->User->EnvironmentId, "northwest");
    EXPECT_EQ(states->User->Scope, "south");
    EXPECT_EQ(pages->CurrentPage(), nullptr);

    // The page went where the sign-in led, and the log names those places without what their queries carry.
    ASSERT_EQ(browser->Results.size(), 1);
    const QUrlQuery redirect(QUrl(browser->Results[0].Response));
    const QString code = redirect.queryItemValue("code");
    ASSERT_FALSE(code.isEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ShouldOverrideUrlLoading is called with " + backend.Url()));
    for (const LogEntry& entry : log.Entries()) {
        EXPECT_FALSE(entry.Message.contains(code)) << entry.Message;
        EXPECT_FALSE(entry.Message.contains(redirect.queryItemValue("state"))) << entry.Message;
        EXPECT_FALSE(entry.Message.contains("code_challenge")) << entry.Message;
    }
}

TEST_F(WebSignIn, ASingleEnvironmentSkipsItsScreen) {
    Task<> dialogue = StartSignInAsync();
    signIn.window.Click("azureAd");
    ClickInPage(backend.Auth().Settings().Users[1].Id);
    Await(std::move(dialogue));

    ASSERT_EQ(states->States, QStringList{"LoginInProgress"});
    EXPECT_EQ(states->User->EnvironmentId, "northwest");
    EXPECT_TRUE(std::dynamic_pointer_cast<WaitingForLoginUiViewModel>(signIn.host->Container()->CurrentScreen()));
}

// The keys are where the provider's page put its focus as it opens, and Tab goes from the close button above the page
// through it to the button below, and back.
TEST_F(WebSignIn, ThePageHasTheKeysAndTabPassesThroughItInOrder) {
    Task<> dialogue = StartSignInAsync();
    signIn.window.Click("azureAd");
    const auto focus = [&] { return signIn.window.Window().activeFocusItem(); };
    const auto isInPage = [&] { return Page()->isAncestorOf(focus()); };
    const auto pageFocus = [&] { return Eval("document.activeElement.id").AsString(); };
    // The items inside the web view have no type information, so only an item of ours is asked for its name.
    const auto focusName = [&] { return !focus() || isInPage() ? QString() : focus()->objectName(); };
    const auto& users = backend.Auth().Settings().Users;
    // The page takes its own focus as its document loads, which may end after the view took the keys.
    WaitUntil([&] { return isInPage() && pageFocus() == users.first().Id; });

    // Before the first account lies the close button, and before that, round the card, the button below the page.
    signIn.window.PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    WaitUntil([&] { return focusName() == "header.close"; });
    signIn.window.PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "footer.openin");
    // Into the page from below, at its last account, and through the others up to the first.
    for (qsizetype user = users.size() - 1; user >= 0; --user) {
        signIn.window.PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        WaitUntil([&] { return isInPage() && pageFocus() == users[user].Id; });
    }
    signIn.window.PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    WaitUntil([&] { return focusName() == "header.close"; });
    signIn.window.PressKey(Qt::Key_Tab);
    WaitUntil([&] { return isInPage() && pageFocus() == users.first().Id; });

    signIn.window.PressKey(Qt::Key_Return);
    EXPECT_EQ(signIn.window.TextOf("EnvironmentSelection.title"), "Welcome, Maya!");
    states->Exit.Cancel();
    Await(std::move(dialogue));
}

class WebSignInOnAPhone : public WebSignIn {
protected:
    WebSignInOnAPhone() : WebSignIn({.Size = {390, 780}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(WebSignIn, ClosingThePageCancelsAndTheProvidersComeBack) {
    Task<> dialogue = StartSignInAsync();
    signIn.window.Click("azureAd");
    Eval("document.getElementById('" + backend.FirstUser().Id + "') !== null");
    signIn.window.SaveScreenshot("screens/web-page-desktop-light");
    signIn.window.Device().SetTheme(Theme::Dark);
    signIn.window.SaveScreenshot("screens/web-page-desktop-dark");

    // The user's own browser gets the page where it is, which stays open.
    signIn.window.Click("footer.openin");
    ASSERT_EQ(systemBrowser->Opened.size(), 1);
    EXPECT_EQ(systemBrowser->Opened[0].path(), "/auth/authorize");
    EXPECT_NE(pages->CurrentPage(), nullptr);

    signIn.window.Click("header.close");
    signIn.window.WaitUntilGone("WebView");
    signIn.window.Find("Login.title");
    ASSERT_EQ(browser->Results.size(), 1);
    EXPECT_EQ(browser->Results[0].ResultType, BrowserResultType::UserCancel);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "The user cancelled the login dialog"));
    states->Exit.Cancel();
    Await(std::move(dialogue));
    EXPECT_TRUE(states->States.isEmpty());
}

TEST_F(WebSignInOnAPhone, ThePageFillsThePhone) {
    Task<> dialogue = StartSignInAsync();
    signIn.window.Click("azureAd");
    Eval("document.getElementById('" + backend.FirstUser().Id + "') !== null");
    // Once the popup has grown to its size.
    WaitUntil([&] { return signIn.window.BoundsOf("card") == QRectF(0, 0, 390, 780); });
    signIn.window.SaveScreenshot("screens/web-page-phone-light");
    signIn.window.Device().SetTheme(Theme::Dark);
    signIn.window.SaveScreenshot("screens/web-page-phone-dark");
    states->Exit.Cancel();
    Await(std::move(dialogue));
}

TEST_F(WebSignIn, AProviderThatGivesNoAnswerIsToldWithAWayToTryAgain) {
    // A port that nobody listens on refuses the connection.
    QTcpServer provider;
    ASSERT_TRUE(provider.listen(QHostAddress::LocalHost));
    const quint16 port = provider.serverPort();
    provider.close();

    signIn.window.ShowQml("Item {}");
    WaBrowser pageBrowser(pages);
    Task<BrowserResult> result = pageBrowser.InvokeAsync(
        {.StartUrl = QUrl(u"http://127.0.0.1:%1/auth"_s.arg(port)), .EndUrl = QUrl("tambrelauth://callback")}, {});
    signIn.window.Find("signInPageUnreachable");
    EXPECT_THAT(signIn.window.Property("signInPageUnreachable.text", "text").toString().toStdString(),
                testing::HasSubstr("CannotConnect"));
    WaitUntil([&] { return signIn.window.Property("WebAuthenticationPage", "progress").toDouble() == 1; });
    signIn.window.SaveScreenshot("screens/web-page-unreachable");

    // Once the provider is back, trying again asks it.
    ASSERT_TRUE(provider.listen(QHostAddress::LocalHost, port));
    signIn.window.Click("signInPageUnreachable.retry");
    WaitUntil([&] { return provider.hasPendingConnections(); });
    WaitUntil([&] { return !signIn.window.IsShown("signInPageUnreachable"); });

    signIn.window.Click("header.close");
    EXPECT_EQ(Await(std::move(result)).ResultType, BrowserResultType::UserCancel);
}

TEST_F(WebSignIn, TheFirstResultWinsWhereverItComesFrom) {
    WaBrowser pageBrowser(pages);
    EXPECT_THROWS(Await(pageBrowser.InvokeAsync({.EndUrl = QUrl("tambrelauth://callback")}, {})), ArgumentException,
                  "Missing StartUrl");
    EXPECT_THROWS(Await(pageBrowser.InvokeAsync({.StartUrl = QUrl(backend.Url())}, {})), ArgumentException,
                  "Missing EndUrl");

    signIn.window.ShowQml("Item {}");
    const BrowserOptions options{.StartUrl = QUrl(backend.Url()), .EndUrl = QUrl("tambrelauth://callback")};
    // A redirect that reaches the application from the desktop ends the page; a later one changes nothing.
    Task<BrowserResult> result = pageBrowser.InvokeAsync(options, {});
    signIn.window.Find("WebView");
    pages->SetCallbackResult({.ResultType = BrowserResultType::Success, .Response = "tambrelauth://callback?code=1"});
    EXPECT_THROW(pages->CurrentPage()->SetResult({.ResultType = BrowserResultType::UserCancel}),
                 InvalidOperationException);
    EXPECT_EQ(Await(std::move(result)).Response, "tambrelauth://callback?code=1");
    signIn.window.WaitUntilGone("WebView");
    pages->SetCallbackResult({.ResultType = BrowserResultType::Success});

    // Any address in the redirect scheme ends the sign-in, whatever its host and path, and is never loaded.
    result = pageBrowser.InvokeAsync(options, {});
    signIn.window.Find("WebView");
    EXPECT_FALSE(pages->CurrentPage()->ShouldOverrideUrlLoading(QUrl(backend.Url() + "/auth/authorize?state=1")));
    Page()->SetUri(QUrl("tambrelauth://elsewhere/path?code=2#x"));
    EXPECT_EQ(Await(std::move(result)).Response, "tambrelauth://elsewhere/path?code=2#x");

    // Escape closes the page as its close button does, also from inside the page, which keeps the keys it is given.
    result = pageBrowser.InvokeAsync(options, {});
    signIn.window.Find("WebView");
    signIn.window.PressKey(Qt::Key_Escape);
    EXPECT_EQ(Await(std::move(result)).ResultType, BrowserResultType::UserCancel);
    signIn.window.WaitUntilGone("WebView");

    // A hidden sign-in that does not succeed has timed out; a cancelled one closes its page.
    CancellationSource cancel;
    result = pageBrowser.InvokeAsync({.StartUrl = options.StartUrl, .EndUrl = options.EndUrl, .IsHidden = true},
                                     cancel.Token());
    signIn.window.Find("WebView");
    cancel.Cancel();
    EXPECT_EQ(Await(std::move(result)).ResultType, BrowserResultType::Timeout);
    signIn.window.WaitUntilGone("WebView");
}

} // namespace
} // namespace Korvid
