/*
 * Holds what a web page view is to show and passes operations on the page to a renderer, which
 * exists only once `componentComplete` has created it. An address or source set earlier is kept,
 * and the first load takes the address if there is one, otherwise the source. `CompleteLoad` and
 * `SetLoading` bring the outcome of a load back into the stored state and emit the signals. Window
 * key events also pass through here, so that a back key is taken before the page sees it.
 */
#include "ui/web/HybridWebView.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/values/Json.h"
#include "platform/http/IHttpClientProvider.h"
#include "ui/theme/application/AppWindow.h"
#include "ui/theme/focus/WindowFocus.h"
#include "ui/web/WebRendererLibrary.h"

#include <QKeyEvent>

namespace Korvid {

// A scope, so that whoever gives the view the focus gives it to the browser inside it.
HybridWebView::HybridWebView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
}

HybridWebView::~HybridWebView() = default;

void HybridWebView::SetUri(const QUrl& uri) {
    thread_.Check();
    // An equal address loads nothing, so a binding that repeats what `CompleteLoad` has stored
    // does not start the page again. `Load` goes there regardless.
    if (uri_ == uri)
        return;
    uri_ = uri;
    if (renderer_)
        renderer_->Load(uri);
    Q_EMIT uriChanged();
}

void HybridWebView::SetSource(const WebViewSource& source) {
    thread_.Check();
    if (source_ == source)
        return;
    source_ = source;
    if (renderer_)
        renderer_->LoadSource(source);
    Q_EMIT sourceChanged();
}

void HybridWebView::SetCookies(std::shared_ptr<CookieContainer> cookies) {
    thread_.Check();
    if (cookies_ == cookies)
        return;
    cookies_ = std::move(cookies);
    Q_EMIT cookiesChanged();
}

// Each argument becomes a JSON literal in the script, so the name `show` with the text a and the
// number 2 gives `show("a", 2);`. The name goes in as it is.
void HybridWebView::CallJsFunction(const QString& name, const ValueList& arguments) {
    thread_.Check();
    QStringList texts;
    for (const Value& argument : arguments)
        texts.append(ToJsonString(argument));
    InjectJavaScript(name + u'(' + texts.join(u", ") + u");"_s);
}

void HybridWebView::InjectJavaScriptImpl(QString script) {
    thread_.Check();
    if (renderer_)
        renderer_->Inject(script.replace(u'\r', u' ').replace(u'\n', u' '));
}

void HybridWebView::LoadContentImpl(const QString& html) {
    thread_.Check();
    // The text goes to the renderer alone: `source_` keeps its value, so setting that same source
    // afterwards loads nothing.
    if (renderer_)
        renderer_->LoadSource(WebViewSource::FromHtml(html));
}

void HybridWebView::Load(const QUrl& uri) {
    thread_.Check();
    if (renderer_)
        renderer_->Load(uri);
    // Stored without a renderer too, so an address given before the start becomes the first load.
    if (std::exchange(uri_, uri) != uri)
        Q_EMIT uriChanged();
}

void HybridWebView::ReloadImpl() {
    thread_.Check();
    if (renderer_)
        renderer_->Reload();
}

bool HybridWebView::CanGoBack() const {
    thread_.Check();
    return renderer_ && renderer_->CanGoBack();
}

bool HybridWebView::CanGoForward() const {
    thread_.Check();
    return renderer_ && renderer_->CanGoForward();
}

bool HybridWebView::GoBackImpl() {
    thread_.Check();
    // Also false while there is no renderer, which is what allows the plain dereference below.
    if (!CanGoBack())
        return false;
    renderer_->GoBack();
    return true;
}

bool HybridWebView::GoForwardImpl() {
    thread_.Check();
    if (!CanGoForward())
        return false;
    renderer_->GoForward();
    return true;
}

void HybridWebView::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        // The filter follows the item from window to window. `value.window` is null when the item
        // leaves its scene, and the QPointer clears itself if the window is destroyed first.
        if (keyWindow_)
            keyWindow_->removeEventFilter(this);
        keyWindow_ = value.window;
        if (keyWindow_)
            keyWindow_->installEventFilter(this);
    }
    QQuickItem::itemChange(change, value);
}

bool HybridWebView::eventFilter(QObject* watched, QEvent* event) {
    // The browser takes every key, Escape too, so a back key goes back before it reaches the browser, as it does
    // anywhere else in the window.
    if (event->type() == QEvent::KeyPress && watched == window()) {
        auto* const appWindow = qobject_cast<AppWindow*>(window());
        const auto& press = static_cast<const QKeyEvent&>(*event);
        // Only for a focus inside this view, and only for the first press: the repeats of a held
        // key are not taken, so holding it goes back once.
        if (appWindow && AppWindow::IsBackKey(press) && !press.isAutoRepeat() &&
            isAncestorOf(WindowFocus::ItemOf(appWindow))) {
            event->accept();
            Q_EMIT appWindow->backRequested();
            return true;
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

void HybridWebView::componentComplete() {
    thread_.Check();
    QQuickItem::componentComplete();
    if (isPageContent_)
        setFocus(true);
    // A failed start leaves `renderer_` null, so the view stays usable as an item and its page
    // operations go on doing nothing.
    try {
        renderer_ = WebRendererLibrary::CreateRenderer(*this);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), "The web view could not be started.");
        return;
    }
    // A view that its owner keeps longer than the QML engine must not hear the browser's answers to its scripts,
    // which are handed to that engine.
    connect(qmlEngine(this), &QObject::destroyed, this, [this] { renderer_.reset(); });
    // QML calls it, and the first load may have to publish the source's HTML.
    CallForView(staticMetaObject.className(), "componentComplete", [this] {
        if (!uri_.isEmpty())
            renderer_->Load(uri_);
        else
            renderer_->LoadSource(source_);
    });
}

void HybridWebView::OnLoadFinished(const QUrl& uri) {
    // Comes before the signal, and an override that calls this first, as the file viewer does, has
    // the script injected before it hands over its own content.
    if (!customJavaScript_.isEmpty())
        InjectJavaScript(customJavaScript_);
    Q_EMIT loadFinished(uri);
}

std::optional<LocalContent::Response> HybridWebView::OnFileRequested(const QString&) {
    return std::nullopt;
}

bool HybridWebView::UsesApplicationCookies() const {
    // Compares the jars by identity. A view without a jar answers false, and the provider is not
    // asked before it is set.
    return cookies_ && Service::HttpClientProvider.IsSet() &&
           cookies_ == Service::HttpClientProvider->GetCookieContainer();
}

void HybridWebView::UseApplicationCookies(bool use) {
    thread_.Check();
    // Turning this off drops whatever jar the view has, also one that came through `SetCookies`.
    SetCookies(use ? Service::HttpClientProvider->GetCookieContainer() : nullptr);
}

void HybridWebView::ReadPageFocus() {
    thread_.Check();
    if (renderer_)
        renderer_->ReadFocus();
}

void HybridWebView::SetLoading(bool loading) {
    // Only the step from true to false is announced; a repeated false emits nothing.
    if (std::exchange(loading_, loading) && !loading)
        Q_EMIT loadingEnded();
}

void HybridWebView::CompleteLoad(const QUrl& uri) {
    // Written directly, since `SetUri` would load the page again, and before the signals below, so
    // that their listeners read the new address.
    if (std::exchange(uri_, uri) != uri)
        Q_EMIT uriChanged();
    OnLoadFinished(uri);
    Q_EMIT progressChanged(100);
}

} // namespace Korvid
