#pragma once

#include "ui/web/WebViewSource.h"

#include <QObject>

#include <memory>

class QQuickItem;
class QWebEngineLoadingInfo;
class QWebEngineNavigationRequest;
Q_MOC_INCLUDE(<QWebEngineLoadingInfo>)
Q_MOC_INCLUDE(<QWebEngineNavigationRequest>)

namespace Korvid {

class HybridWebView;
class WebProfile;

/// All that the web channel publishes: the one way from a page to the application.
class WebChannelPort : public QObject {
    Q_OBJECT

public:
    std::function<void(const QString& documentId, const QString& text)> Received;

    Q_INVOKABLE void post(const QString& documentId, const QString& text) { Received(documentId, text); }
};

/// Runs the browser for a HybridWebView, and turns what happens there into the view's signals. Belongs to the UI
/// thread.
class HybridWebViewRenderer : public QObject {
    Q_OBJECT

public:
    explicit HybridWebViewRenderer(HybridWebView& view);
    ~HybridWebViewRenderer() override;

    /// These two do nothing when given nothing.
    void Load(const QUrl& uri);
    void LoadSource(const WebViewSource& source);
    void Inject(const QString& script) { Run(script, World::Page); }
    void Reload();
    bool CanGoBack() const;
    bool CanGoForward() const;
    void GoBack();
    void GoForward();

private Q_SLOTS:
    void OnNavigationRequested(QWebEngineNavigationRequest* request);
    void OnWindowRequested(const QUrl& uri);
    void OnLaunchRequested(const QUrl& uri);
    void OnLoadingChanged(const QWebEngineLoadingInfo& info);
    void OnTitleRead(const QString& title);
    void OnPageCrashed();

private:
    enum class World { Page, Isolated };

    void CreateSurface();
    void ConnectSurface();
    void Run(const QString& script, World world);
    bool IsOverridden(const QUrl& uri);
    void CompleteLoad(const QUrl& uri);
    void Receive(const QString& documentId, const QString& text);

    HybridWebView& view_;
    QString title_;
    WebChannelPort port_;
    std::unique_ptr<WebProfile> profile_;
    /// After the profile, which has to outlive it.
    std::unique_ptr<QQuickItem> surface_;
};

} // namespace Korvid
