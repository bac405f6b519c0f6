#include "navigation/views/INavigationView.h"
#include "platform/http/HttpClientProvider.h"
#include "screens/dashboard/DashboardInShellFixture.h"
#include "screens/online_page/OnlinePageFakes.h"
#include "screens/online_page/OnlinePageProvider.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"
#include "support/ui/WaitUntilPainted.h"
#include "support/ui/WindowForm.h"
#include "ui/services/views/SnackbarPlacement.h"
#include "ui/theme/buttons/ButtonStyles.h"
#include "ui/web/HybridWebView.h"
#include "ui/web/html/WebUtils.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// A page whose script shows, in its title, what the host object offers and what its dialogs answered.
constexpr auto BridgePage = R"(<html><head><title>Work orders</title><script>
    window.onHostInitialized = () => { document.title = 'host ' + Object.keys(Host).join(','); };
    function scan() { Host.scanBarcode(code => { document.title = 'scanned ' + JSON.stringify(code); }, ['EAN_13']); }
    function sign() {
        Host.openSignaturePad('Handover', 'J. Doe', s => { document.title = 'signed ' + s.ImageDataUrl; });
    }
</script></head><body style="margin:0"><a href="/second" style="display:block;height:300px">Next</a></body></html>)";

/// An online page of the local backend in the shell, as a menu entry's script opens it.
class OnlinePageWindowTest : public DashboardInShellFixture, public testing::TestWithParam<WindowForm> {
protected:
    OnlinePageWindowTest() : DashboardInShellFixture(GetParam().Window) {
        server.On("/portal/bridge", StubHttpServer::Answer(200, BridgePage, {"Content-Type: text/html"}));
        server.On("/second", StubHttpServer::Answer(200, "<html><head><title>Second</title></head></html>",
                                                    {"Content-Type: text/html"}));
        rig.SignIn->BaseUrl = server.Url(u"/portal/"_s);
        rig.Dialogs->Scanned = Barcode{.Code = u"4006381333931"_s, .Format = CodeFormat::EAN_13};
        rig.Dialogs->Signed = Signature{.ImageDataUrl = u"data:image/png;base64,iVBOR"_s};
        auto dependencies = rig.Dependencies();
        dependencies.Navigation = navigation;
        dependencies.CustomJavaScript = WebUtils::GetOnlinePageJavaScriptCode(u"1.2.3.4"_s, u"1.2.3"_s);
        provider = std::make_shared<OnlinePageProvider>(dependencies);
        navigation->RegisterMainViewContentProvider(provider);
        ShowShell();
    }

    /// Until the page's script has seen the host object.
    void Open(const QString& address, std::source_location where = std::source_location::current()) {
        Await(provider->ShowOnlinePageAsync(QUrl(address), u"Orders"_s, true));
        WaitForTitle(HostTitle, where);
    }
    HybridWebView& View() { return *qobject_cast<HybridWebView*>(window.Find("WebView")); }
    /// Until the page on top has loaded and painted, so that a tap reaches it. Its own script may have run long before
    /// a test could listen, and its title shows while it still loads.
    void WaitUntilLoaded() {
        const auto page = std::dynamic_pointer_cast<OnlinePageViewModel>(
            navigation->GetCurrentNavigationStackEntry()->View()->Content());
        WaitUntil([&page] { return page->Progress() == 1.0; });
        WaitUntilPainted(View());
    }
    void RunInPage(const QString& script) { View().InjectJavaScript(script); }
    bool IsActive(const QString& button) { return window.Property(button, "isActive").toBool(); }
    void WaitForTitle(const QString& title, std::source_location where = std::source_location::current()) {
        WaitUntil([&] { return window.TextOf("title") == title; }, TestPatience, where);
    }
    ScopedService http{Service::HttpClientProvider, std::make_shared<HttpClientProvider>()};
    static constexpr auto HostTitle = "host versionString,version,openSignaturePad,scanBarcode";

    StubHttpServer server;
    OnlinePageRig rig;
    std::shared_ptr<OnlinePageProvider> provider;
};

TEST_P(OnlinePageWindowTest, APageFindsExactlyTheHostsFourMembersAndGetsWhatItsDialogsAnswered) {
    Open(u"bridge"_s);
    window.SaveInBothThemes(u"online_page/bridge-"_s + GetParam().Name);
    // The page is what the user came for: the keys are in it, not on the header's back button.
    WaitUntil([&] { return View().isAncestorOf(window.Window().activeFocusItem()); });

    RunInPage(u"scan()"_s);
    WaitForTitle(u"scanned {\"Code\":\"4006381333931\",\"Format\":\"EAN_13\",\"Data\":\"\"}"_s);
    EXPECT_EQ(rig.Dialogs->AskedFormats, QList<CodeFormat>({CodeFormat::EAN_13}));

    RunInPage(u"sign()"_s);
    WaitForTitle(u"signed data:image/png;base64,iVBOR"_s);
    EXPECT_EQ(rig.Dialogs->SignatureLabels, QStringList({"Handover", "J. Doe"}));
}

TEST_P(OnlinePageWindowTest, ACallThatCannotBeServedAnswersThePageAsCancelledAndTellsTheUser) {
    LogCapture log;
    rig.Dialogs->PadFailure = std::make_exception_ptr(InvalidOperationException(u"No pad on this device."_s));
    Open(u"bridge"_s);

    RunInPage(u"Host.scanBarcode(code => { document.title = 'scanned ' + JSON.stringify(code); }, ['qr'])"_s);
    WaitForTitle(u"scanned null"_s);
    EXPECT_EQ(rig.Dialogs->AskedFormats, std::nullopt) << "no scanner opens for a format that does not exist";
    RunInPage(
        u"Host.openSignaturePad('Handover', 'J. Doe', s => { document.title = 'signed ' + JSON.stringify(s); })"_s);
    WaitForTitle(u"signed {\"ImageDataUrl\":null,\"WasCancelled\":true}"_s);
    EXPECT_EQ(viewServices->Snackbars, QStringList({"The scanner could not be opened for this page.",
                                                    "The signature pad could not be opened for this page."}));

    EXPECT_TRUE(log.Contains(LogLevel::Warn, "A web page's barcode scan failed: qr is no barcode format."));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "A web page's signature pad failed: No pad on this device."));
}

TEST_P(OnlinePageWindowTest, BackAndForwardFollowThePagesHistoryAndTheHeaderThePagesTitle) {
    // Its title is its own: no script of the page sets it again when the page comes back.
    server.On("/portal/first", StubHttpServer::Answer(200, R"(<title>Equipment</title><body style="margin:0">
        <a href="/second" style="display:block;height:300px">Next</a></body>)",
                                                      {"Content-Type: text/html"}));
    Await(provider->ShowOnlinePageAsync(QUrl(u"first"_s), u"Orders"_s, true));
    // A real tap: the browser skips, going back, the entries that a page left without the user's doing.
    WaitUntilLoaded();
    WaitForTitle(u"Equipment"_s);
    EXPECT_FALSE(IsActive("footer.backward"));
    window.SaveScreenshot(u"online_page/first-page-"_s + GetParam().Name);
    EXPECT_EQ(window.PressTaker("footer.backward"), window.Find("footer.backward")) << "nothing under it gets the tap";
    window.ClickAt(window.BoundsOf("WebView").topLeft() + QPointF(40, 40));
    WaitForTitle(u"Second"_s);
    WaitUntil([&] { return IsActive("footer.backward"); });
    EXPECT_FALSE(IsActive("footer.forward"));

    window.Click("footer.backward");
    WaitUntil([&] { return IsActive("footer.forward"); });
    EXPECT_FALSE(IsActive("footer.backward"));
    WaitForTitle(u"Equipment"_s);

    window.Click("footer.forward");
    WaitForTitle(u"Second"_s);
}

// The page's session has ended: its orders send the browser to the sign-in page, and the renewal takes its time. The
// user meanwhile taps a link; whether the session comes back or not, they stay where they went, and no error of the
// abandoned chain covers that page.
TEST_P(OnlinePageWindowTest, ARenewalThatEndsAfterTheUserMovedOnLeavesThemWhereTheyWent) {
    server.On("/portal/first", StubHttpServer::Answer(200, R"(<title>Equipment</title><body style="margin:0">
        <a href="/second" style="display:block;height:300px">Next</a></body>)",
                                                      {"Content-Type: text/html"}));
    server.On("/third", StubHttpServer::Answer(200, "<html><head><title>Third</title></head></html>",
                                               {"Content-Type: text/html"}));
    int ordersAsked = 0;
    server.On("/portal/orders", [&ordersAsked](const StubHttpServer::Request&, QTcpSocket& connection) {
        connection.write(++ordersAsked == 1
                             ? StubHttpServer::Answer(302, {}, {"Location: https://login.example.com/auth?code=one"})
                             : StubHttpServer::Answer(200, "<html><head><title>Orders</title></head></html>",
                                                      {"Content-Type: text/html"}));
    });
    for (const bool renews : {true, false}) {
        SCOPED_TRACE(renews ? "renewed" : "not renewed");
        ordersAsked = 0;
        rig.SignIn->Renewals = 0;
        rig.SignIn->RenewsSession = renews;
        rig.SignIn->Held = std::make_shared<TaskCompletionSource<>>();
        Await(provider->ShowOnlinePageAsync(QUrl(u"first"_s), u"Orders"_s, true));
        WaitUntilLoaded();
        WaitForTitle(u"Equipment"_s);
        RunInPage(u"location.href = '/portal/orders'"_s);
        WaitUntil([&] { return rig.SignIn->Renewals == 1; });

        window.ClickAt(window.BoundsOf("WebView").topLeft() + QPointF(40, 40));
        WaitForTitle(u"Second"_s);
        rig.SignIn->Held->SetResult({});
        // Whatever the renewal would load or show comes before the page's next step.
        RunInPage(u"location.href = '/third'"_s);
        WaitForTitle(u"Third"_s);

        EXPECT_EQ(ordersAsked, 1);
        EXPECT_EQ(rig.SignIn->Renewals, 1);
        EXPECT_FALSE(window.IsShown("OnlinePageError"));
    }
}

// The link is followed the moment the page is in, while its bar still settles; the next page's answer is held.
TEST_P(OnlinePageWindowTest, ALinkFollowedAsThePageCompletesShowsTheBarUntilTheNextPageIsIn) {
    QPointer<QTcpSocket> held;
    server.On("/portal/held", [&held](const StubHttpServer::Request&, QTcpSocket& connection) { held = &connection; });
    Await(provider->ShowOnlinePageAsync(QUrl(u"bridge"_s), u"Orders"_s, true));
    const auto page =
        std::dynamic_pointer_cast<OnlinePageViewModel>(navigation->GetCurrentNavigationStackEntry()->View()->Content());
    WaitUntil([&page] { return page->Progress() == 1.0; });
    RunInPage(u"location.href = '/portal/held'"_s);
    WaitUntil([&held] { return !held.isNull(); });
    QTest::qWait(int(OnlinePageViewModel::ProgressSettleTime.count() * 3));
    EXPECT_TRUE(window.IsShown(u"progress"_s)) << "the bar went with the settling of the page before";

    held->write(
        StubHttpServer::Answer(200, "<html><head><title>Held</title></head></html>", {"Content-Type: text/html"}));
    WaitForTitle(u"Held"_s);
    WaitUntil([&] { return !window.IsShown(u"progress"_s); });
}

// Such as that no application opens a telephone link of the page.
TEST_P(OnlinePageWindowTest, ASnackbarStandsAboveTheToolbar) {
    Open(u"bridge"_s);
    Detach(ShowSnackbarOnPagesAsync(nullptr, navigation, u"The call could not be started."_s, false, nullptr));
    WaitUntil([&] { return window.Property("Snackbar", "scale") == 1; });
    EXPECT_EQ(window.TextOf("singleMessage.text"), "The call could not be started.");
    EXPECT_LE(window.BoundsOf("Snackbar").bottom(), window.BoundsOf("toolbar").top());
    // Beside the phone's menu bar the page keeps a line free below its toolbar.
    const bool isPhone = GetParam().Window.Idiom == FormFactor::Phone;
    EXPECT_EQ(window.BoundsOf("toolbar").bottom(), window.BoundsOf("OnlinePage").bottom() - (isPhone ? 1 : 0));
    window.SaveInBothThemes(u"online_page/snackbar-"_s + GetParam().Name);
}

TEST_P(OnlinePageWindowTest, ReloadLoadsThePageAgainAndItsScriptFindsTheHostAgain) {
    Open(u"bridge"_s);
    RunInPage(u"document.title = 'Changed'"_s);
    WaitForTitle(u"Changed"_s);

    window.Click("footer.reload");
    WaitForTitle(HostTitle);
    EXPECT_EQ(std::ranges::count(server.Requests, QByteArray("/portal/bridge"), &StubHttpServer::Request::Target), 2);
}

TEST_P(OnlinePageWindowTest, AMissingPageShowsTheErrorViewWhoseButtonLeavesTheOnlinePage) {
    Await(dashboard->ShowDialogAsync());
    Await(provider->ShowOnlinePageAsync(QUrl(u"missing"_s), u"Orders"_s, false));
    WaitUntil([&] { return window.IsShown("OnlinePageError"); });
    EXPECT_EQ(window.TextOf("ErrorHeader"), "Site not found");
    EXPECT_EQ(window.TextOf("ErrorText"), "Not Found");
    // A text button in the primary colour, not a filled one.
    EXPECT_EQ(window.Property("OnlinePageErrorBackBtn", "buttonStyle").toInt(), int(ButtonStyle::ButtonTextPrimary));
    EXPECT_FALSE(window.IsShown("WebView"));
    window.SaveInBothThemes(u"online_page/not-found-"_s + GetParam().Name);
    const std::weak_ptr<ObservableObject> page = navigation->GetCurrentNavigationStackEntry()->View()->Content();
    ASSERT_FALSE(page.expired());

    window.Click("OnlinePageErrorBackBtn");
    WaitUntil([&] { return !window.IsShown("OnlinePageError"); });
    EXPECT_EQ(navigation->GetCurrentNavigationUri()->Action(), NavigationPageType::Dashboard);
    WaitUntil([&page] { return page.expired(); });
}

TEST_P(OnlinePageWindowTest, AfterALinkWithinThePageTheErrorsButtonGoesBackInThePage) {
    server.On("/portal/first", StubHttpServer::Answer(200, R"(<title>Equipment</title><body style="margin:0">
        <a href="/portal/missing" style="display:block;height:300px">Missing</a></body>)",
                                                      {"Content-Type: text/html"}));
    Await(dashboard->ShowDialogAsync());
    Await(provider->ShowOnlinePageAsync(QUrl(u"first"_s), u"Orders"_s, false));
    WaitUntilLoaded();
    window.ClickAt(window.BoundsOf("WebView").topLeft() + QPointF(40, 40));
    WaitUntil([&] { return window.IsShown("OnlinePageError"); });

    window.Click("OnlinePageErrorBackBtn");
    WaitUntil([&] { return !window.IsShown("OnlinePageError"); });
    WaitForTitle(u"Equipment"_s);
    EXPECT_EQ(navigation->GetCurrentNavigationUri()->Action(), NavigationPageType::OnlinePage);
}

INSTANTIATE_TEST_SUITE_P(, OnlinePageWindowTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {1100, 800}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 800}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
