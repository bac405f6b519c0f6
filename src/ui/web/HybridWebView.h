#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/web/ShouldOverrideUrlLoadingEventArgs.h"
#include "ui/web/WebViewSource.h"
#include "ui/web/bridge/WebBridge.h"
#include "ui/web/content/LocalContent.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Korvid {

class CookieContainer;
class HybridWebViewRenderer;
class IWebViewRenderer;

/// The application's one web view: a web page with a two-way script bridge. Belongs to the UI thread.
///
///     HybridWebView {
///         uri: root.viewModel.Uri
///         usesApplicationCookies: true
///         onShouldOverrideUrlLoading: request => request.handled = root.viewModel.IsRedirect(request.uri)
///     }
///
/// The browser starts once QML has completed the item. Until then the operations on the page do nothing.
/// A listener of its signals that closes it uses `deleteLater`: the browser is still on the stack.
class HybridWebView : public QQuickItem, public LifetimeBound {
    Q_OBJECT
    QML_ELEMENT
    /// The address to show. Every completed load writes its own back, "about:blank" for an HTML text.
    VIEW_WRITABLE_PROPERTY(QUrl, uri, Uri, SetUri, NOTIFY uriChanged)
    /// Shown when it changes, and at the start if there is no `uri`.
    VIEW_WRITABLE_PROPERTY(Korvid::WebViewSource, source, Source, SetSource, NOTIFY sourceChanged)
    /// Empty for the browser's own.
    Q_PROPERTY(QString userAgent MEMBER userAgent_ NOTIFY userAgentChanged)
    /// Injected after every load, when the bridge is there and before `loadFinished`.
    Q_PROPERTY(QString webViewCustomJavaScript MEMBER customJavaScript_ NOTIFY webViewCustomJavaScriptChanged)
    /// Makes the jar of the application's HTTP clients this view's `Cookies`.
    VIEW_WRITABLE_PROPERTY(bool, usesApplicationCookies, UsesApplicationCookies, UseApplicationCookies,
                           NOTIFY cookiesChanged)
    /// For a document that anyone may have written: its own scripts do not run, and it loads nothing but the view's
    /// local content. Only read when the browser starts.
    Q_PROPERTY(bool isContentInert MEMBER isContentInert_ NOTIFY isContentInertChanged)
    /// Lets what lies under the view show where the page draws no background of its own, instead of white. Only read
    /// when the browser starts.
    Q_PROPERTY(bool isTransparent MEMBER isTransparent_ NOTIFY isTransparentChanged)
    /// The page is about what the view shows, as a sign-in page is: the view takes the focus of its scope, so that its
    /// page gives the browser the keys as it comes, and the window's focus keeper counts the browser as a control of
    /// the page rather than as the place of last resort. Only read when the view is completed.
    Q_PROPERTY(bool isPageContent MEMBER isPageContent_ NOTIFY isPageContentChanged)
    VIEW_PROPERTY(bool, canGoBack, CanGoBack, NOTIFY historyChanged)
    VIEW_PROPERTY(bool, canGoForward, CanGoForward, NOTIFY historyChanged)

public:
    explicit HybridWebView(QQuickItem* parent = nullptr);
    ~HybridWebView() override;

    QUrl Uri() const { return uri_; }
    void SetUri(const QUrl& uri);
    WebViewSource Source() const { return source_; }
    void SetSource(const WebViewSource& source);
    QString UserAgent() const { return userAgent_; }
    bool IsContentInert() const { return isContentInert_; }
    bool IsTransparent() const { return isTransparent_; }

    /// The jar that the page's cookies come from and go to. Without one they end with the view.
    const std::shared_ptr<CookieContainer>& Cookies() const { return cookies_; }
    void SetCookies(std::shared_ptr<CookieContainer> cookies);

    /// Where the owner registers what the page may call.
    WebBridge& Bridge() { return bridge_; }
    void CallJsFunction(const QString& name, const ValueList& arguments = {});
    /// Runs the script as one line, so a line comment hides all that follows it.
    VIEW_INVOKABLE(void, InjectJavaScript, (QString script), InjectJavaScriptImpl(script))
    void InjectJavaScriptImpl(QString script);

    VIEW_INVOKABLE(void, LoadContent, (const QString& html), LoadContentImpl(html))
    void LoadContentImpl(const QString& html);
    /// Shows a page that is built into the program; see LocalContent::PackagedUrl.
    VIEW_INVOKABLE(void, LoadFromContent, (const QString& path), SetUri(LocalContent::PackagedUrl(path)))
    VIEW_INVOKABLE(void, Reload, (), ReloadImpl())
    void ReloadImpl();
    /// Goes to the address even when it is the current one already.
    void Load(const QUrl& uri);
    bool CanGoBack() const;
    bool CanGoForward() const;
    /// These tell whether there was a page to go to.
    VIEW_INVOKABLE(bool, GoBack, (), GoBackImpl())
    bool GoBackImpl();
    VIEW_INVOKABLE(bool, GoForward, (), GoForwardImpl())
    bool GoForwardImpl();
    /// From the moment the view asks for a page, or its page goes to another, until the browser has ended that load.
    bool IsLoading() const { return loading_; }
    /// Asks the page whether one of its elements has the focus, once the page has next drawn: a page gives the focus
    /// to its `autofocus` element as it draws, which may be after its load has ended. `pageFocusRead` answers; a page
    /// without the bridge's relay, as one whose load failed, never does.
    void ReadPageFocus();

Q_SIGNALS:
    void uriChanged();
    void sourceChanged();
    void userAgentChanged();
    void webViewCustomJavaScriptChanged();
    void cookiesChanged();
    void isContentInertChanged();
    void isTransparentChanged();
    void isPageContentChanged();
    void historyChanged();

    /// Before the view goes to an address, and before any frame hands one to another application.
    void shouldOverrideUrlLoading(Korvid::ShouldOverrideUrlLoadingEventArgs* request);
    /// 0 when a navigation to an address starts and 100 when a load has completed.
    void progressChanged(int percent);
    void loadFinished(const QUrl& uri);
    /// An HTTP status without a description, or -1 with a name such as "HostNameNotResolved".
    void errorOccurred(int code, const QString& description);
    /// The page went to something that the view cannot show. Nothing has been saved.
    void downloadRequested(const QUrl& url, const QString& mimeType);
    /// The document's own title, empty for a page without one, so that such a page does not keep the last one's in a
    /// header; read again after each completed load.
    void titleChanged(const QString& title);
    /// `IsLoading` became false: after `loadFinished` or `errorOccurred`, if either comes.
    void loadingEnded();
    /// The answer to ReadPageFocus: whether an element other than the document's body has the focus.
    void pageFocusRead(bool elementHasFocus);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void OnLoadFinished(const QUrl& uri);
    /// The answer to the page's request for a local file; nothing refuses it.
    virtual std::optional<LocalContent::Response> OnFileRequested(const QString& path);

private:
    friend HybridWebViewRenderer;

    bool UsesApplicationCookies() const;
    void UseApplicationCookies(bool use);
    void CompleteLoad(const QUrl& uri);
    void SetLoading(bool loading);

    QUrl uri_;
    WebViewSource source_;
    QString userAgent_;
    QString customJavaScript_;
    bool isContentInert_ = false;
    bool isTransparent_ = false;
    bool isPageContent_ = false;
    bool loading_ = false;
    std::shared_ptr<CookieContainer> cookies_;
    WebBridge bridge_;
    std::unique_ptr<IWebViewRenderer> renderer_;
    /// Where the back keys are taken before the browser.
    QPointer<QQuickWindow> keyWindow_;

protected:
    const ThreadAffinity thread_;
};

} // namespace Korvid
