/*
 * Shows web pages for a HybridWebView through a QML surface that is driven by property and method
 * names. Loads go from the view through the cookie push to the surface, and the surface's signals
 * come back to the On...Impl methods, which update the view or ask it for a decision. After each
 * successful load two scripts are injected, and messages from the page then arrive through the web
 * channel port in Receive.
 */
#include "ui/web/renderer/HybridWebViewRenderer.h"

#include "foundation/services/Service.h"
#include "foundation/streams/EmbeddedResourceUtility.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/Json.h"
#include "framework/support/Format.h"
#include "navigation/IViewServices.h"
#include "platform/desktop/IPlatformServices.h"
#include "ui/web/HybridWebView.h"
#include "ui/web/renderer/PageLoadError.h"
#include "ui/web/renderer/WebProfile.h"

#include <QQmlComponent>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>

namespace Korvid {
namespace {

using EmbeddedResourceUtility::ReadEmbeddedResource;

/// The code of a load that gave way to another one or to a download, or that was cancelled.
constexpr int Aborted = -3;
/// The script world of the web channel. It shares the document with the page, but no variables.
constexpr int IsolatedWorld = 1;

// QUrl keeps schemes in lower case, so a plain comparison is enough. An address without a scheme
// also counts as one for another application.
bool IsForAnotherApplication(const QUrl& uri) {
    static const QStringList shown{"http", "https", "about", "blob", "data", "file", "qrc", LocalContent::Scheme};
    return !shown.contains(uri.scheme());
}

/// The user tapped the link, and would otherwise wait for an application that never comes.
Task<> LaunchOrTellAsync(QUrl uri) {
    // The view services are looked up only after the wait and only on failure, since the launch
    // may take a while.
    if (!co_await Service::PlatformServices->LaunchByUriAsync(std::move(uri)) && Service::ViewServices.IsSet())
        Service::ViewServices->ShowSnackbar(Texts::General("Launch_AddressFailed"));
}

} // namespace

HybridWebViewRenderer::HybridWebViewRenderer(HybridWebView& view)
    : view_(view),
      profile_(std::make_unique<WebProfile>([&view](const QString& path) { return view.OnFileRequested(path); })) {
    // Each setting is applied at once and again at every change, so a value set before the
    // renderer existed is not missed.
    const auto applyUserAgent = [this] { profile_->SetUserAgent(view_.UserAgent()); };
    const auto applyCookies = [this] { profile_->SetCookies(view_.Cookies()); };
    connect(&view, &HybridWebView::userAgentChanged, this, applyUserAgent);
    connect(&view, &HybridWebView::cookiesChanged, this, applyCookies);
    applyUserAgent();
    applyCookies();
    // In force before there is a surface that could send a request.
    profile_->SetLocalContentOnly(view.IsContentInert());
    CreateSurface();
    ConnectSurface();
}

HybridWebViewRenderer::~HybridWebViewRenderer() {
    // The browser reports a last "stopped" while it closes, when the view is half gone.
    surface_->disconnect(this);
    // Downloads and history changes are connected straight to the view, so the disconnect above
    // does not reach them.
    surface_->disconnect(&view_);
}

void HybridWebViewRenderer::Load(const QUrl& uri) {
    thread_.Check();
    if (uri.isEmpty())
        return;
    // Loading from here on, though the browser says so only once its load has started.
    view_.SetLoading(true);
    // Sent ahead of the address, so that the page's first request can carry the jar's current
    // cookies.
    profile_->PushCookies();
    surface_->setProperty("url", uri);
}

void HybridWebViewRenderer::LoadSource(const WebViewSource& source) {
    thread_.Check();
    // HTML wins over the address when a source has it. It is published under a new local address
    // and then loaded like any other page.
    Load(source.Html ? profile_->Content().PublishHtml(*source.Html) : source.Url);
}

void HybridWebViewRenderer::Reload() {
    thread_.Check();
    view_.SetLoading(true);
    QMetaObject::invokeMethod(surface_.get(), "reload");
}

bool HybridWebViewRenderer::CanGoBack() const {
    thread_.Check();
    return surface_->property("canGoBack").toBool();
}

bool HybridWebViewRenderer::CanGoForward() const {
    thread_.Check();
    return surface_->property("canGoForward").toBool();
}

void HybridWebViewRenderer::GoBack() {
    thread_.Check();
    QMetaObject::invokeMethod(surface_.get(), "goBack");
}

void HybridWebViewRenderer::GoForward() {
    thread_.Check();
    QMetaObject::invokeMethod(surface_.get(), "goForward");
}

void HybridWebViewRenderer::ReadFocus() {
    thread_.Check();
    // In a document that has not received the relay, `?.` makes this do nothing.
    Run(u"window.tambrelRelay?.tellFocus();"_s, World::Isolated);
}

void HybridWebViewRenderer::CreateSurface() {
    QQmlComponent component(qmlEngine(&view_), QUrl(u"qrc:/qt/qml/Tambrel/Web/WebSurface.qml"_s));
    // Initial properties are in place before the surface is complete, so it never runs with
    // another profile. The `parent` property is the visual parent only; ownership stays with
    // `surface_`.
    surface_.reset(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{u"profile"_s, QVariant::fromValue(&profile_->Native())},
                                               {u"webChannelWorld"_s, IsolatedWorld},
                                               {u"isolatedWorld"_s, IsolatedWorld},
                                               {u"isContentInert"_s, view_.IsContentInert()},
                                               {u"isTransparent"_s, view_.IsTransparent()},
                                               {u"parent"_s, QVariant::fromValue(&view_)}})));
    // Reached when the QML fails to load or its root is no item. The exception leaves the
    // constructor, so no renderer exists without a surface.
    if (!surface_)
        throw InvalidOperationException(component.errorString());
}

void HybridWebViewRenderer::ConnectSurface() {
    // By name, because the surface's class is private to Qt.
    QQuickItem* const surface = surface_.get();
    // Signatures are compared as text at run time: after a mismatch Qt only logs a warning, and
    // the signal never arrives. Change them together with the QML and the VIEW_SLOT declarations.
    connect(surface, SIGNAL(navigationRequested(QWebEngineNavigationRequest*)),
            SLOT(OnNavigationRequested(QWebEngineNavigationRequest*)));
    connect(surface, SIGNAL(loadingChanged(QWebEngineLoadingInfo)), SLOT(OnLoadingChanged(QWebEngineLoadingInfo)));
    connect(surface, SIGNAL(titleRead(QString)), SLOT(OnTitleRead(QString)));
    connect(surface, SIGNAL(windowRequested(QUrl)), SLOT(OnWindowRequested(QUrl)));
    connect(surface, SIGNAL(launchRequested(QUrl)), SLOT(OnLaunchRequested(QUrl)));
    connect(surface, SIGNAL(crashed()), SLOT(OnPageCrashed()));
    connect(surface, SIGNAL(downloadOffered(QUrl, QString)), &view_, SIGNAL(downloadRequested(QUrl, QString)));
    connect(surface, SIGNAL(canGoBackChanged()), &view_, SIGNAL(historyChanged()));
    connect(surface, SIGNAL(canGoForwardChanged()), &view_, SIGNAL(historyChanged()));

    // Both handlers are set before the port is registered and pages can call it.
    port_.Received = std::bind_front(&HybridWebViewRenderer::Receive, this);
    port_.FocusRead = [this](bool elementHasFocus) { Q_EMIT view_.pageFocusRead(elementHasFocus); };
    qobject_cast<QWebChannel*>(surface->property("webChannel").value<QObject*>())->registerObject(u"host"_s, &port_);
}

// All scripts pass through here. Data placed in a script has to go through ToJsonString first, or
// a quote in it would end the literal.
void HybridWebViewRenderer::Run(const QString& script, World world) {
    thread_.Check();
    QMetaObject::invokeMethod(surface_.get(), "run", Q_ARG(QString, script), Q_ARG(bool, world == World::Isolated));
}

void HybridWebViewRenderer::OnNavigationRequestedImpl(QWebEngineNavigationRequest* request) {
    thread_.Check();
    const QUrl uri = request->url();
    if (IsForAnotherApplication(uri)) {
        request->reject();
        // The browser must not follow the link in either case. A launch is considered only when no
        // handler of the view has taken the address.
        if (!IsOverridden(uri))
            QMetaObject::invokeMethod(surface_.get(), "launchIfUsed", Q_ARG(QUrl, uri));
    } else if (request->isMainFrame()) {
        // An HTML text has no address to ask about, and its load reports only its end.
        if (LocalContentHandler::IsPublishedHtml(uri))
            return;
        if (IsOverridden(uri))
            request->reject();
        // Links and redirects inside a page do not pass through Load, so the jar's newer cookies
        // are sent here too.
        profile_->PushCookies();
        Q_EMIT view_.progressChanged(0);
    }
}

// An `about` address is dropped because a window opened blank would otherwise replace the current
// page with an empty one.
void HybridWebViewRenderer::OnWindowRequestedImpl(const QUrl& uri) {
    thread_.Check();
    // There are no further windows. The page goes there itself, and so keeps the limits of its origin.
    if (uri.scheme() != u"about" && uri.scheme() != u"javascript")
        Run(Format("location.href = {};", ToJsonString(uri.toString(QUrl::FullyEncoded))), World::Isolated);
}

void HybridWebViewRenderer::OnLaunchRequestedImpl(const QUrl& uri) {
    thread_.Check();
    // The task outlives this call and therefore takes its own copy of the address. Without
    // platform services the request is ignored.
    if (Service::PlatformServices.IsSet())
        Detach(LaunchOrTellAsync(uri));
}

void HybridWebViewRenderer::OnLoadingChangedImpl(const QWebEngineLoadingInfo& info) {
    thread_.Check();
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        CompleteLoad(info.url());
    } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() != Aborted &&
               !IsForAnotherApplication(info.url())) {
        // Not reported as errors: loads that were aborted, and those for other applications, which
        // OnNavigationRequestedImpl rejected itself.
        const PageLoadError error = PageLoadError::From(info);
        Q_EMIT view_.errorOccurred(error.Code, error.Description);
    }
    // A load that gave way to another leaves the browser loading.
    view_.SetLoading(surface_->property("loading").toBool());
}

void HybridWebViewRenderer::OnTitleReadImpl(const QString& title) {
    thread_.Check();
    // The new title is stored before the signal goes out, and a repeated one sends no signal.
    if (std::exchange(title_, title) != title)
        Q_EMIT view_.titleChanged(title);
}

void HybridWebViewRenderer::OnPageCrashedImpl() {
    thread_.Check();
    // The same form as a PageLoadError whose code has no name.
    Q_EMIT view_.errorOccurred(-1, u"Unknown"_s);
}

bool HybridWebViewRenderer::IsOverridden(const QUrl& uri) {
    // Lives on the stack, so handlers must decide during the signal; a queued connection would get
    // a dangling pointer.
    ShouldOverrideUrlLoadingEventArgs request(uri);
    Q_EMIT view_.shouldOverrideUrlLoading(&request);
    return request.Handled();
}

void HybridWebViewRenderer::CompleteLoad(const QUrl& uri) {
    // Read once and kept. The channel library precedes the relay in one script, so its definitions
    // exist when the relay's code runs.
    static const QString relay =
        ReadEmbeddedResource(u"qtwebchannel/qwebchannel.js"_s) + ReadEmbeddedResource(u"Korvid/Web/bridge/relay.js"_s);
    static const QString bridge = ReadEmbeddedResource(u"Korvid/Web/bridge/bridge.js"_s);
    // The relay goes in before the bridge, so the isolated side is there when the page's side
    // starts.
    Run(relay, World::Isolated);
    Run(bridge, World::Page);
    QMetaObject::invokeMethod(surface_.get(), "readTitle");
    // The address of a published text is internal, so the view hears "about:blank" in its place.
    view_.CompleteLoad(uri.isEmpty() || LocalContentHandler::IsPublishedHtml(uri) ? QUrl(u"about:blank"_s) : uri);
}

void HybridWebViewRenderer::Receive(const QString& documentId, const QString& text) {
    thread_.Check();
    const auto reply = [this, documentId](int callback, const ValueList& results) {
        // The inner call makes the JSON text, the outer one a string literal for the script.
        // Callback 7 with the result "ok" gives [7,["ok"]], which is then quoted. The document's
        // identifier goes back with it, so the relay can tell which document asked.
        Run(Format("window.tambrelRelay?.reply({}, {});", ToJsonString(documentId),
                   ToJsonString(ToJsonString(ValueList{callback, results}))),
            World::Isolated);
    };
    // Queued, so that a handler may close the view.
    QMetaObject::invokeMethod(
        this, [this, text, reply] { view_.Bridge().MessageReceived(text, reply); }, Qt::QueuedConnection);
}

} // namespace Korvid

// The C linkage gives the function an unmangled name by which it can be looked up at run time. The
// caller owns the renderer it returns.
extern "C" Q_DECL_EXPORT Korvid::IWebViewRenderer* TambrelCreateWebViewRenderer(Korvid::HybridWebView& view) {
    return new Korvid::HybridWebViewRenderer(view);
}
