#include "screens/online_page/OnlinePageWebViewAdapter.h"

#include "screens/online_page/OnlinePageBridgeCalls.h"
#include "screens/online_page/OnlinePageViewModel.h"
#include "ui/web/HybridWebView.h"

namespace Korvid {

OnlinePageWebViewAdapter::~OnlinePageWebViewAdapter() {
    if (model_)
        model_->SetView(nullptr);
}

void OnlinePageWebViewAdapter::componentComplete() {
    thread_.Check();
    if (!webView_ || !model_)
        return;
    ConnectWebView();
    RegisterBridgeFunctions();
    model_->SetView(this);
}

void OnlinePageWebViewAdapter::ConnectWebView() {
    HybridWebView* view = webView_;
    connect(view, &HybridWebView::shouldOverrideUrlLoading, this, [this](ShouldOverrideUrlLoadingEventArgs* request) {
        // Setting false leaves alone what another listener decided.
        if (model_)
            request->SetHandled(model_->ShouldOverrideUrlLoading(request->Uri()));
    });
    connect(view, &HybridWebView::errorOccurred, this, [this](int code, const QString& description) {
        if (model_)
            model_->ShowError(code, description);
    });
    connect(view, &HybridWebView::titleChanged, this, [this](const QString& title) {
        if (model_)
            model_->NotifyTitleChanged(title);
    });
    connect(view, &HybridWebView::progressChanged, this, [this](int percent) {
        if (model_)
            Detach(model_->ReportProgressAsync(percent / 100.0));
    });
    connect(view, &HybridWebView::downloadRequested, this, [this](const QUrl& url, const QString& mimeType) {
        if (model_ && url.isValid() && !url.isRelative())
            model_->DownloadRequested(url, mimeType);
    });
    connect(view, &HybridWebView::uriChanged, this, &OnlinePageWebViewAdapter::UpdateNavigation);
    connect(view, &HybridWebView::historyChanged, this, &OnlinePageWebViewAdapter::UpdateNavigation);
    connect(view, &HybridWebView::loadFinished, this, [this] {
        if (!waitForClearHistory_)
            history_.clear();
        UpdateNavigation();
    });
}

void OnlinePageWebViewAdapter::RegisterBridgeFunctions() {
    const auto model = Shared(model_.data());
    webView_->Bridge().RegisterNativeFunction(u"scanBarcode"_s, [model = std::weak_ptr(model)](const QString& data) {
        return OnlinePageBridgeCalls::ScanBarcodeAsync(model, data);
    });
    webView_->Bridge().RegisterNativeFunction(u"openSignaturePad"_s,
                                              [model = std::weak_ptr(model)](const QString& data) {
                                                  return OnlinePageBridgeCalls::OpenSignaturePadAsync(model, data);
                                              });
}

void OnlinePageWebViewAdapter::UpdateNavigation() {
    if (!webView_ || !model_)
        return;
    if (const bool canGoBack = webView_->CanGoBack(); canGoBack != canGoBack_) {
        canGoBack_ = canGoBack;
        model_->SetCanGoBackward(canGoBack);
    }
    if (const bool canGoForward = webView_->CanGoForward(); canGoForward != canGoForward_) {
        canGoForward_ = canGoForward;
        model_->SetCanGoForward(canGoForward);
    }
}

void OnlinePageWebViewAdapter::Reload() {
    thread_.Check();
    if (webView_)
        webView_->Reload();
}

void OnlinePageWebViewAdapter::Load(const QUrl& uri) {
    thread_.Check();
    if (webView_)
        webView_->Load(uri);
}

bool OnlinePageWebViewAdapter::GoBack() {
    thread_.Check();
    return webView_ && webView_->GoBack();
}

bool OnlinePageWebViewAdapter::GoForward() {
    thread_.Check();
    return webView_ && webView_->GoForward();
}

} // namespace Korvid
