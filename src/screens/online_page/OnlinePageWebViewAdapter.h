#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "screens/online_page/IOnlinePageView.h"
#include "screens/online_page/OnlinePageViewModel.h"
#include "ui/web/HybridWebView.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include <qqmlregistration.h>

namespace Korvid {

/// Connects an online page's web view with its view-model: hands every event of the view on, mirrors the history
/// buttons, records the addresses of a redirect chain, and answers the page's "scanBarcode" and "openSignaturePad".
/// Declared beside the web view in the page's view; it starts once both are set. Belongs to the UI thread.
class OnlinePageWebViewAdapter : public QObject, public QQmlParserStatus, public IOnlinePageView {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Korvid::HybridWebView* webView MEMBER webView_ REQUIRED)
    Q_PROPERTY(Korvid::OnlinePageViewModel* model MEMBER model_ REQUIRED)

public:
    explicit OnlinePageWebViewAdapter(QObject* parent = nullptr) : QObject(parent) {}
    ~OnlinePageWebViewAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    void Reload() override;
    void Load(const QUrl& uri) override;
    bool GoBack() override;
    bool GoForward() override;
    QList<QUrl>& NavigationRedirectHistory() override {
        thread_.Check();
        return history_;
    }
    bool WaitForClearRedirectHistory() const override {
        thread_.Check();
        return waitForClearHistory_;
    }
    void SetWaitForClearRedirectHistory(bool wait) override {
        thread_.Check();
        waitForClearHistory_ = wait;
    }

private:
    void ConnectWebView();
    void RegisterBridgeFunctions();
    void UpdateNavigation();

    QPointer<HybridWebView> webView_;
    QPointer<OnlinePageViewModel> model_;
    QList<QUrl> history_;
    bool waitForClearHistory_ = false;
    bool canGoBack_ = false;
    bool canGoForward_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
