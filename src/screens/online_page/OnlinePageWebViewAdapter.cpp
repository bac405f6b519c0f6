/*
 * Stands between a web view and its view-model and carries traffic both ways. Signals of the web
 * view become calls on the model, and the model steers the web view through the IOnlinePageView
 * methods. The redirect history and the flag that holds it are stored here, but the model appends
 * the addresses and sets the flag; this class only clears the history when a load finishes with
 * the flag unset. Nothing flows until componentComplete has connected the two.
 */
#include "screens/online_page/OnlinePageWebViewAdapter.h"

#include "framework/observables/ViewSlot.h"
#include "screens/online_page/OnlinePageBridgeCalls.h"
#include "screens/online_page/OnlinePageViewModel.h"
#include "ui/web/HybridWebView.h"

namespace Korvid {

// The model keeps a raw pointer to this adapter, which would dangle if it were not cleared here. A
// model destroyed earlier reads as null through the QPointer.
OnlinePageWebViewAdapter::~OnlinePageWebViewAdapter() {
    if (model_)
        model_->SetView(nullptr);
}

void OnlinePageWebViewAdapter::componentComplete() {
    thread_.Check();
    CallForView(staticMetaObject.className(), "componentComplete", [this] {
        if (!webView_ || !model_)
            return;
        ConnectWebView();
        RegisterBridgeFunctions();
        // Until this call the model has no view and skips what it would ask of one.
        model_->SetView(this);
    });
}

// The web view's signals come from the browser's and from QML, so each handler runs through the views' boundary.
void OnlinePageWebViewAdapter::ConnectWebView() {
    HybridWebView* view = webView_;
    const auto forView = [](const char* signal, auto handler) {
        return ForViewSignal(staticMetaObject.className(), signal, std::move(handler));
    };
    // Passing this as the context object makes Qt drop the connection when the adapter is
    // destroyed, so the captured pointer is not used afterwards. The same holds for the
    // connections below.
    connect(view, &HybridWebView::shouldOverrideUrlLoading, this,
            forView("shouldOverrideUrlLoading", [this](ShouldOverrideUrlLoadingEventArgs* request) {
                // Setting false leaves alone what another listener decided.
                if (model_)
                    request->SetHandled(model_->ShouldOverrideUrlLoading(request->Uri()));
            }));
    connect(view, &HybridWebView::errorOccurred, this,
            forView("errorOccurred", [this](int code, const QString& description) {
                if (model_)
                    model_->ShowError(code, description);
            }));
    connect(view, &HybridWebView::titleChanged, this, forView("titleChanged", [this](const QString& title) {
                if (model_)
                    model_->NotifyTitleChanged(title);
            }));
    // The web view counts in percent and the model in fractions: 45 becomes 0.45. The task is
    // detached because a signal handler cannot wait for the progress bar to settle.
    connect(view, &HybridWebView::progressChanged, this, forView("progressChanged", [this](int percent) {
                if (model_)
                    Detach(model_->ReportProgressAsync(percent / 100.0));
            }));
    connect(view, &HybridWebView::downloadRequested, this,
            forView("downloadRequested", [this](const QUrl& url, const QString& mimeType) {
                // A download needs a full address; an invalid or relative one is dropped without a
                // message.
                if (model_ && url.isValid() && !url.isRelative())
                    model_->DownloadRequested(url, mimeType);
            }));
    connect(view, &HybridWebView::uriChanged, this, forView("uriChanged", [this] { UpdateNavigation(); }));
    connect(view, &HybridWebView::historyChanged, this, forView("historyChanged", [this] { UpdateNavigation(); }));
    connect(view, &HybridWebView::loadFinished, this, forView("loadFinished", [this](const QUrl&) {
                // While a session renewal is pending, the chain must outlive the end of this load,
                // because the model then reloads its first address. For a chain of A, B and the
                // sign-in page, the history keeps all three and A is loaded again.
                if (!waitForClearHistory_)
                    history_.clear();
                UpdateNavigation();
            }));
}

void OnlinePageWebViewAdapter::RegisterBridgeFunctions() {
    // This strong pointer ends with the method. The registered functions capture weak ones, so the
    // bridge does not keep the model alive.
    const auto model = Shared(model_.data());
    webView_->Bridge().RegisterNativeFunction(u"scanBarcode"_s, [model = std::weak_ptr(model)](const QString& data) {
        return OnlinePageBridgeCalls::ScanBarcodeAsync(model, data);
    });
    webView_->Bridge().RegisterNativeFunction(u"openSignaturePad"_s,
                                              [model = std::weak_ptr(model)](const QString& data) {
                                                  return OnlinePageBridgeCalls::OpenSignaturePadAsync(model, data);
                                              });
}

// The last values sent are remembered, so the model is touched only on a change. They start as
// false, like the model's own properties, so a page without history sends nothing.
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

// False also when the web view is already gone.
bool OnlinePageWebViewAdapter::GoBack() {
    thread_.Check();
    return webView_ && webView_->GoBack();
}

bool OnlinePageWebViewAdapter::GoForward() {
    thread_.Check();
    return webView_ && webView_->GoForward();
}

} // namespace Korvid
