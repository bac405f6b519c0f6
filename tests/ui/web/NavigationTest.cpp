/*
 * Follows the web view through page loads against a local HTTP server and compares the events it
 * reports: what it asks before a navigation, progress, the end of a load, errors and downloads.
 * Further tests cover listeners that take over a navigation, links to other applications, pages
 * given as text, inert pages, dialogs, and a crashed page. Many steps wait for an event, an answer
 * from the page or a color on the screen, since the browser works in processes of its own. The
 * last test builds its own engine and view to control which goes first.
 */
#include "framework/support/Format.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "support/desktop/FakeLauncher.h"
#include "support/http/TestAuthority.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "support/ui/WaitUntilPainted.h"
#include "ui/web/WebTest.h"

#include <QQmlComponent>
#include <QTimer>

#include <csignal>

namespace Korvid {
namespace {

using testing::ElementsAre;

class WebNavigation : public WebTest {};

TEST_F(WebNavigation, ReportsALoadAndWritesItsAddressBack) {
    Server.On("/start", StubHttpServer::Answer(302, {}, {"Location: /a"}));
    Serve("/a", "<title>Pump 7</title><body style='background:#4C91BF'><h1>Pump 7</h1><iframe src='/b'></iframe>");
    Serve("/b", "No title");
    // Given both an address and a source, the view loads the address.
    Show("HybridWebView { userAgent: 'Tambrel/1' }",
         {{"uri", Server.Url("/b")}, {"source", QVariant::fromValue(WebViewSource::FromHtml("Unused"))}});
    QStringList titles;
    QObject::connect(View, &HybridWebView::titleChanged, [&](const QString& title) { titles += title; });
    WaitUntil([&] { return View->Uri() == Server.Url("/b") && Events.contains("100%"); });
    // The first page has nothing before it, so going back is refused.
    EXPECT_FALSE(View->GoBack());

    Open("/start");
    // A redirect is asked about and started like a navigation of its own. The frame within the
    // page, which loads /b, leaves no trace in the events.
    EXPECT_THAT(Events, ElementsAre("ask /start", "0%", "ask /a", "0%", "finished /a", "100%"));
    EXPECT_EQ(View->Uri(), Server.Url("/a"));
    // Includes the request of the inner frame and that of the redirect.
    for (const auto& request : Server.Requests)
        EXPECT_EQ(request.Headers["user-agent"], "Tambrel/1") << request.Target.constData();
    // What the page sends keeps the browser's own.
    Server.On("/sent", StubHttpServer::Answer(204));
    // Drops the requests of the page load, so that the one left is the page's own.
    Server.Requests.clear();
    Eval("(await fetch('/sent', {method: 'POST', body: 'x'})).status");
    ASSERT_EQ(Server.Requests.size(), 1);
    EXPECT_EQ(Server.Requests.first().Method, "POST");
    EXPECT_THAT(Server.Requests.first().Headers["user-agent"].toStdString(), testing::HasSubstr("Mozilla/"));
    // A spot away from the heading, where only the page's background can show. Its color tells
    // that the page is painted.
    WaitUntil([&] { return Window.ColorAt({700, 500}) == QColor("#4C91BF"); });
    Window.SaveScreenshot("web/page");

    Open("/b");
    Eval("0");
    // /b is the newest page, so there is nothing to go forward to.
    EXPECT_FALSE(View->GoForward());
    Load([&] { EXPECT_TRUE(View->GoBack()); });
    EXPECT_EQ(View->Uri(), Server.Url("/a"));
    // Going back, the browser may keep the later page's title; a page without one has none to show.
    WaitUntil([&] { return titles.size() == 3; });
    // One title for /a, an empty one on leaving it for /b, and the first again on going back.
    EXPECT_THAT(titles, ElementsAre("Pump 7", "", "Pump 7"));
    Load([&] { EXPECT_TRUE(View->GoForward()); });
    Load([&] { View->Reload(); });
    // Only the events of the reload are left, as the list starts afresh with each load.
    EXPECT_THAT(Events, ElementsAre("ask /b", "0%", "finished /b", "100%"));
}

TEST_F(WebNavigation, ReportsFailuresAndDownloads) {
    Server.On("/described", StubHttpServer::Answer(404, "<h1>Not here</h1>", {"Content-Type: text/html"}));
    Server.On("/broken", StubHttpServer::Answer(503));
    Server.On("/parts.zip", StubHttpServer::Answer(200, "PK", {"Content-Type: application/zip"}));
    // This server lives until the end of the statement. Its port is closed afterwards, which gives
    // an address that refuses connections.
    const QUrl closed = StubHttpServer().Url();
    // Its certificate comes from an authority made for the test, which the browser has no reason
    // to accept.
    const StubHttpServer untrusted(TestAuthority().Issue());
    // An HTTP error is reported with its status, whether or not the answer has a page to show.
    // Failures before any answer have -1 and a name, and a download is an outcome of its own
    // rather than an error.
    const std::pair<QUrl, const char*> cases[] = {
        {Server.Url("/described"), "error 404"},
        {Server.Url("/empty"), "error 404"},
        {Server.Url("/broken"), "error 503"},
        {QUrl("http://host.invalid/"), "error -1 HostNameNotResolved"},
        {closed, "error -1 CannotConnect"},
        {untrusted.Url(), "error -1 CertificateIsInvalid"},
        {Server.Url("/parts.zip"), "download /parts.zip application/zip"},
    };
    Show();
    for (const auto& [uri, outcome] : cases) {
        Load([&] { View->SetUri(uri); });
        // The first event names the address asked for, which differs from case to case, so
        // anything is accepted there.
        EXPECT_THAT(Events, ElementsAre(testing::_, "0%", outcome));
    }
}

TEST_F(WebNavigation, AListenerCanTakeOverANavigation) {
    Serve("/", "<a href='/next' target='_blank' style='position:fixed; inset:0; background:red'>Next</a>");
    Serve("/next", "Next");
    Server.On("/login", StubHttpServer::Answer(302, {}, {"Location: tambrelauth://callback?code=1"}));
    Show(R"(HybridWebView {
        onShouldOverrideUrlLoading: request => request.handled = /^tambrelauth:|forbidden/.test(request.uri)
    })");
    // Connected after the handler in QML and answers the opposite. A navigation that one listener
    // has taken over must stay so, whatever a later one says.
    QObject::connect(View, &HybridWebView::shouldOverrideUrlLoading, [](auto* request) { request->SetHandled(false); });
    Open("/");

    // An address of another scheme is asked about but never starts to load, so "0%" is missing
    // there. On a redirect the load has begun already, and the second address is the one taken
    // over.
    const std::pair<QString, QStringList> cases[] = {
        {"/forbidden", {"ask /forbidden", "0%"}},
        {"tambrelauth://callback", {"ask tambrelauth://callback"}},
        {"/login", {"ask /login", "0%", "ask tambrelauth://callback?code=1"}},
    };
    for (const auto& [target, events] : cases) {
        Events.clear();
        View->CallJsFunction("location.assign", {target});
        // Waits for the expected number of events. The answer from the page in the next line gives
        // a surplus event time to arrive before the lists are compared, and shows that the page
        // has not been left.
        WaitUntil([&] { return Events.size() >= events.size(); });
        EXPECT_EQ(Eval("location.pathname"), "/");
        EXPECT_EQ(Events, events);
    }

    // The link covers the page in red, so once red is painted a click on the view hits it.
    WaitUntil([&] { return Window.ColorAt({400, 300}) == Qt::red; });
    Load([&] { Window.Click(View); });
    EXPECT_THAT(Events, ElementsAre("ask /next", "0%", "finished /next", "100%")) << "A new window opens in place.";
}

TEST_F(WebNavigation, AnUntouchedPageCannotStartAnotherApplication) {
    const auto launcher = std::make_shared<FakeLauncher>();
    const ScopedService platform(Service::PlatformServices, std::make_shared<PlatformServiceProvider>(launcher));
    Show();
    Load([&] { View->LoadContent("<a href='mailto:clicked' style='position:fixed; inset:0; background:red'></a>"); });

    // A script changes the address without a click or key from the user, so no application may be
    // started.
    View->CallJsFunction("location.assign", {"mailto:unasked"});
    WaitUntil([&] { return Events.contains("ask mailto:unasked"); });
    Eval("0");
    WaitUntil([&] { return Window.ColorAt({400, 300}) == Qt::red; });
    Window.Click(View);
    WaitUntil([&] { return !launcher->Opened.isEmpty(); });
    // Holds the clicked address alone, which proves that the unasked one was not passed on,
    // neither before nor after the click.
    EXPECT_THAT(launcher->Opened, ElementsAre(QUrl("mailto:clicked")));

    // Without an application for it the user hears so, rather than waiting for one.
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService viewServices(Service::ViewServices, views);
    launcher->HasApplication = false;
    Window.Click(View);
    WaitUntil([&] { return !views->Snackbars.isEmpty(); });
    EXPECT_THAT(views->Snackbars, ElementsAre("The address could not be opened."));
    // The launcher notes the second attempt as well, although no application took it.
    EXPECT_EQ(launcher->Opened.size(), 2);
}

TEST_F(WebNavigation, ShowsAnHtmlTextOfAnySize) {
    Show();
    QStringList titles;
    QObject::connect(View, &HybridWebView::titleChanged, [&](const QString& title) { titles += title; });
    Load([&] {
        // Three million characters are more than the 2 MB that the browser takes in a data
        // address, the usual way for a text. The charset named in the text is wrong on purpose for
        // a QString, and the umlaut and ß must still come out right.
        View->SetSource(
            WebViewSource::FromHtml("<meta charset='iso-8859-1'><!--" + QString(3'000'000, u'x') + "-->Größe"));
    });
    // A text is not a navigation to ask about: there is no "ask" and no "0%".
    EXPECT_THAT(Events, ElementsAre("finished about:blank", "100%"));
    EXPECT_EQ(Eval("document.body.innerText"), "Größe");

    Load([&] { View->SetSource(WebViewSource::FromHtml("Second")); });
    EXPECT_EQ(Eval("document.body.innerText"), "Second");
    EXPECT_THAT(titles, ElementsAre());
}

TEST_F(WebNavigation, AnInertPageRunsNoScriptOfItsOwnAndLoadsNothingFromElsewhere) {
    Server.On("/picture.png", StubHttpServer::Answer(200, "", {"Content-Type: image/png"}));
    // The script's title comes first, so that it is the document's title whenever the script runs.
    const QString page = Format("<script>document.title = 'Script ran'</script><title>As written</title>"
                                "<img src='{}'><link rel=stylesheet href='{}'>",
                                Server.Url("/picture.png").toString(), Server.Url("/style.css").toString());
    // The first round is the counterproof: with an ordinary page the script does run and the
    // picture and style sheet are both requested. Without it, the zero of the inert round could
    // have other causes.
    for (const bool inert : {false, true}) {
        SCOPED_TRACE(inert ? "inert" : "trusted");
        // The count below must cover this round's page alone.
        Server.Requests.clear();
        Show("HybridWebView {}", {{"isContentInert", inert}});
        QStringList titles;
        QObject::connect(View, &HybridWebView::titleChanged, [&](const QString& title) { titles += title; });
        Load([&] { View->SetSource(WebViewSource::FromHtml(page)); });
        // The title is read by the application's own script, which still runs.
        WaitUntil([&] { return !titles.isEmpty(); });
        EXPECT_EQ(titles.last(), inert ? "As written" : "Script ran");
        EXPECT_EQ(Server.Requests.size(), inert ? 0 : 2);
    }
}

TEST_F(WebNavigation, APageCanAskTheUser) {
    Show();
    Load([&] { View->LoadContent("<p>"); });
    // confirm halts the page's script until the user answers, so the script is sent off without
    // waiting for a result. Eval would wait for one here, before anybody could click.
    View->InjectJavaScript("var answer = confirm('Discard the report?');");
    Window.FindText("Discard the report?");
    Window.SaveScreenshot("web/confirm");
    Window.Click(Window.FindText("OK"));
    // The variable gets its value when the dialog closes, and the page can answer again from then
    // on.
    EXPECT_EQ(Eval("answer"), true);
    // Debian leaves out the stock dialog's picture.
    for (const QString& warning : Window.TakeWarnings())
        EXPECT_TRUE(warning.endsWith("question.png")) << warning;
}

TEST_F(WebNavigation, ACrashedPageIsReportedAndCanBeLoadedAgain) {
    Serve("/", "Pump 7");
    Show();
    Open("/");
    // The view's first child is the browser item, which knows the process that renders its page.
    const int page = View->childItems().first()->property("renderProcessPid").toInt();
    // Must hold before the kill below: sent to process 0, the signal would hit the test's own
    // process group.
    ASSERT_GT(page, 0);

    // The load helper serves here as well, because it also ends with the error that the crash
    // reports.
    Load([&] { kill(page, SIGKILL); });
    EXPECT_THAT(Events, ElementsAre("error -1 Unknown"));
    // Reloading has to work without a living render process.
    Load([&] { View->Reload(); });
    EXPECT_EQ(Eval("document.body.innerText"), "Pump 7");
}

TEST_F(WebNavigation, APaintIsAwaitedFromBeforeTheFirstPageHasLoaded) {
    // The answer is held back until the wait has begun, as a busy machine would hold it.
    QPointer<QTcpSocket> held;
    // Keeps the connection and sends nothing, so the page stays in the middle of its load.
    Server.On("/late", [&](const StubHttpServer::Request&, QTcpSocket& connection) { held = &connection; });
    Show("HybridWebView {}", {{"uri", Server.Url("/late")}});
    // The request has arrived, so there is a connection to answer on.
    WaitUntil([&] { return held; });
    // Runs once the event loop turns again, which happens inside the wait that follows. The answer
    // is thus sent after that wait has begun.
    QTimer::singleShot(
        0, [&] { held->write(StubHttpServer::Answer(200, "<h1>Pump 7</h1>", {"Content-Type: text/html"})); });
    WaitUntilPainted(*View);
    // Gives the path only if the browser has recorded a paint, otherwise false. Both the paint and
    // the right page are checked in one go.
    EXPECT_EQ(Eval("performance.getEntriesByType('paint').length > 0 && location.pathname"), "/late");

    // A second wait on the same page is answered too.
    WaitUntilPainted(*View);
}

TEST(WebViewLifetime, AViewThatOutlivesItsEngineLetsGoOfItsBrowserBeforeItsAnswersArrive) {
    StubHttpServer server;
    server.On("/", StubHttpServer::Answer(200, "<title>Pump 7</title>", {"Content-Type: text/html"}));
    // Held by a pointer so that the test can destroy it while the view lives on.
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath("qrc:/qt/qml");
    QQmlComponent component(engine.get());
    component.setData("import Tambrel.Web\nHybridWebView {}", {});
    // Kept by C++, as a page's owner may keep it.
    const std::unique_ptr<QObject> object(component.createWithInitialProperties({{"uri", server.Url("/")}}));
    auto* const view = qobject_cast<HybridWebView*>(object.get());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    bool isLoaded = false;
    QObject::connect(view, &HybridWebView::loadFinished, [&] { isLoaded = true; });
    WaitUntil([&] { return isLoaded; });
    // Follows the browser item inside the view, which has to go although the view itself stays.
    const QPointer<QQuickItem> browser = view->childItems().value(0);
    ASSERT_TRUE(browser);

    // A link to another application makes the browser ask the page whether it was used. The engine goes before the
    // answer, which would be handed to it, comes back.
    QObject::connect(view, &HybridWebView::shouldOverrideUrlLoading,
                     [&] { QMetaObject::invokeMethod(qApp, [&] { engine.reset(); }, Qt::QueuedConnection); });
    // The address has another scheme, so the view is asked about it, and that sets off the end of
    // the engine. The reset is queued rather than done in the handler, since the handler runs in
    // the midst of the browser's own call.
    view->InjectJavaScript("location.href = 'mailto:office@example.test';");

    // The view still exists here. Its browser must be gone with the engine, and an answer arriving
    // late must find nobody to call.
    WaitUntil([&] { return !engine && !browser; });
}

} // namespace
} // namespace Korvid
