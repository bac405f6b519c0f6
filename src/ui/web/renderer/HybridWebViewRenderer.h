/*
 * Declares the renderer that connects a HybridWebView with its browser surface, and the port
 * through which pages call the application. The surface's signals enter through slots found by
 * name, each of which hands over to an Impl method. Calls from a page enter through the port's two
 * functions, which the renderer sets while it connects the surface.
 */
#pragma once

#include "framework/observables/ViewSlot.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/web/IWebViewRenderer.h"

#include <QObject>

#include <memory>

class QQuickItem;
class QWebEngineLoadingInfo;
class QWebEngineNavigationRequest;
// The code that moc generates needs the complete parameter types, while this header gets by with
// forward declarations.
Q_MOC_INCLUDE(<QWebEngineLoadingInfo>)
Q_MOC_INCLUDE(<QWebEngineNavigationRequest>)

namespace Korvid {

class HybridWebView;
class WebProfile;

/// All that the web channel publishes: the one way from a page to the application. Only the relay, in its isolated
/// world, reaches it: the page's calls come through `post`.
class WebChannelPort : public QObject {
    Q_OBJECT

public:
    // Must be set before the port is registered: calling an empty std::function throws.
    std::function<void(const QString& documentId, const QString& text)> Received;
    std::function<void(bool elementHasFocus)> FocusRead;

    // Scripts call these methods by name through the web channel, so a new name here needs the
    // same change there.
    VIEW_INVOKABLE(void, post, (const QString& documentId, const QString& text), Received(documentId, text))
    VIEW_INVOKABLE(void, tellFocus, (bool elementHasFocus), FocusRead(elementHasFocus))
};

/// The IWebViewRenderer of Qt WebEngine. Belongs to the UI thread.
class HybridWebViewRenderer : public QObject, public IWebViewRenderer {
    Q_OBJECT

public:
    explicit HybridWebViewRenderer(HybridWebView& view);
    ~HybridWebViewRenderer() override;

    void Load(const QUrl& uri) override;
    void LoadSource(const WebViewSource& source) override;
    // Runs among the page's own variables, unlike the relay.
    void Inject(const QString& script) override { Run(script, World::Page); }
    void Reload() override;
    bool CanGoBack() const override;
    bool CanGoForward() const override;
    void GoBack() override;
    void GoForward() override;
    void ReadFocus() override;

private:
    // Names and parameter types must match the SLOT texts in ConnectSurface, which no compiler
    // checks.
    VIEW_SLOT(OnNavigationRequested, (QWebEngineNavigationRequest * request), OnNavigationRequestedImpl(request))
    VIEW_SLOT(OnWindowRequested, (const QUrl& uri), OnWindowRequestedImpl(uri))
    VIEW_SLOT(OnLaunchRequested, (const QUrl& uri), OnLaunchRequestedImpl(uri))
    VIEW_SLOT(OnLoadingChanged, (const QWebEngineLoadingInfo& info), OnLoadingChangedImpl(info))
    VIEW_SLOT(OnTitleRead, (const QString& title), OnTitleReadImpl(title))
    VIEW_SLOT(OnPageCrashed, (), OnPageCrashedImpl())
    void OnNavigationRequestedImpl(QWebEngineNavigationRequest* request);
    void OnWindowRequestedImpl(const QUrl& uri);
    void OnLaunchRequestedImpl(const QUrl& uri);
    void OnLoadingChangedImpl(const QWebEngineLoadingInfo& info);
    void OnTitleReadImpl(const QString& title);
    void OnPageCrashedImpl();

private:
    enum class World { Page, Isolated };

    void CreateSurface();
    void ConnectSurface();
    void Run(const QString& script, World world);
    bool IsOverridden(const QUrl& uri);
    void CompleteLoad(const QUrl& uri);
    void Receive(const QString& documentId, const QString& text);

    // Not owned; it must outlive the renderer, whose destructor still uses it.
    HybridWebView& view_;
    // The last title reported, kept to leave out repeats.
    QString title_;
    // Declared before the surface and so destroyed after it, because the surface's web channel
    // refers to it.
    WebChannelPort port_;
    std::unique_ptr<WebProfile> profile_;
    /// After the profile, which has to outlive it.
    std::unique_ptr<QQuickItem> surface_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
