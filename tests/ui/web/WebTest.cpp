/*
 * Runs a real HybridWebView against a local server and turns its signals into short texts that a
 * test can compare. Show must come first: it sets View, connects the signals and registers the
 * callback that Eval depends on. Load and Eval then block until one of those handlers has raised
 * Loads or filled Evaluated.
 */
#include "ui/web/WebTest.h"

#include "foundation/values/Json.h"
#include "framework/support/Format.h"

namespace Korvid {

void WebTest::Show(const QByteArray& qml, const QVariantMap& properties) {
    // No test asks a name server.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            R"(--no-proxy-server "--host-resolver-rules=MAP *.test 127.0.0.1, MAP *.invalid ~NOTFOUND")");
    QQuickItem* const root = Window.ShowQml("import Tambrel.Web\n" + qml, properties);
    View = root->inherits("Korvid::HybridWebView") ? qobject_cast<HybridWebView*>(root)
                                                   : root->findChild<HybridWebView*>();
    const auto shorten = [this](const QUrl& uri) { return uri.toString().remove(Server.Url("").toString()); };
    // The lambda copies shorten, since it is called long after Show has returned.
    QObject::connect(View, &HybridWebView::shouldOverrideUrlLoading,
                     [=, this](auto* request) { Events += "ask " + shorten(request->Uri()); });
    QObject::connect(View, &HybridWebView::progressChanged, [this](int percent) { Events += Format("{}%", percent); });
    QObject::connect(View, &HybridWebView::loadFinished, [=, this](const QUrl& uri) {
        Events += "finished " + shorten(uri);
        ++Loads;
    });
    QObject::connect(View, &HybridWebView::errorOccurred, [this](int code, const QString& description) {
        Events += Format("error {} {}", code, description).trimmed();
        ++Loads;
    });
    // A download counts as an end like a finished page or an error, so Load returns for it too.
    QObject::connect(View, &HybridWebView::downloadRequested, [=, this](const QUrl& url, const QString& type) {
        Events += Format("download {} {}", shorten(url), type);
        ++Loads;
    });
    View->Bridge().RegisterCallback("evaluated", [this](const QString& json) { Evaluated = ParseJson(json).At(0); });
}

void WebTest::Serve(const QByteArray& path, const QByteArray& html, QByteArrayList headers) {
    Server.On(path, StubHttpServer::Answer(200, html, headers << "Content-Type: text/html; charset=utf-8"));
}

void WebTest::Load(const std::function<void()>& start) {
    // Read before start runs, so that an end reported during start itself is not missed.
    const int before = Loads;
    Events.clear();
    start();
    WaitUntil([&] { return Loads > before; });
}

void WebTest::Open(const QString& path) {
    Load([&] { View->SetUri(Server.Url(path)); });
}

Value WebTest::Eval(const QString& expression) {
    Evaluated.reset();
    // An exception or a rejected promise arrives as its text, so Eval still gets a result. The
    // callback receives the argument list as JSON: for "1 + 1" that is [2], of which it keeps
    // element 0.
    View->InjectJavaScript(
        Format("(async () => ({}))().catch(String).then(value => Native('evaluated', [value]));", expression));
    WaitUntil([&] { return Evaluated.has_value(); });
    return *Evaluated;
}

} // namespace Korvid
