#pragma once

#include "foundation/uris/OnlinePageUri.h"
#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/NewestWins.h"
#include "navigation/scanner/ScannerTypes.h"
#include "navigation/signature/Signature.h"
#include "screens/online_page/error/OnlinePageErrorViewModel.h"
#include "ui/controls/snackbar/SnackbarContainer.h"

#include <QUrl>

#include <qqmlregistration.h>

namespace Korvid {

class IAuthenticationManager;
class IBarcodeScannerProvider;
class INavigationManager;
class IOnlinePageSystemBrowserManager;
class IOnlinePageView;
class IPlatformServices;
class ISignaturePadProvider;

/// One web page of the backend inside the application: its address, title, progress, history buttons and error, and
/// the decision for each address the web view is about to load, and a snackbar above its toolbar. Belongs to the UI
/// thread.
class OnlinePageViewModel final : public ObservableObject, public ISnackbarContainerView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The web view writes back each address it reaches.
    STORED_PROPERTY(QUrl, Uri)
    STORED_PROPERTY(QString, Title)
    /// From 0 to 1.
    STORED_PROPERTY(double, Progress, 0.0)
    STORED_PROPERTY(bool, IsProgressVisible, false)
    STORED_PROPERTY(bool, CanGoBackward, false)
    STORED_PROPERTY(bool, CanGoForward, false)
    DERIVED_PROPERTY(bool, IsErrorVisible, ErrorViewModel() != nullptr)
    /// Null while the page shows no error.
    STORED_OBJECT(OnlinePageErrorViewModel, ErrorViewModel)
    STORED_OBJECT(SnackbarContainer, Snackbar, Make<SnackbarContainer>())
    DERIVED_PROPERTY(QString, WebViewCustomJavaScript, customJavaScript_)
    COMMAND(OpenInExternalBrowser, OpenInExternalBrowserAsync())
    COMMAND(Reload, ReloadPage())
    COMMAND(GoBackwardAsync, GoBackInPageAsync())
    COMMAND(GoForwardAsync, GoForwardInPageAsync())

public:
    struct Dependencies {
        std::shared_ptr<IAuthenticationManager> Authentication;
        std::shared_ptr<IBarcodeScannerProvider> Scanner;
        std::shared_ptr<ISignaturePadProvider> SignaturePad;
        std::shared_ptr<IOnlinePageSystemBrowserManager> SystemBrowser;
        std::shared_ptr<IPlatformServices> Platform;
        // Weak: the navigation keeps the pages, and with them their view-models.
        std::weak_ptr<INavigationManager> Navigation;
        /// Injected into every page the view loads.
        QString CustomJavaScript;
    };

    /// How often one page renews the web session; the next sign-in page it meets loads like any other.
    static constexpr int CountUrlLoadingMax = 3;
    static constexpr std::chrono::milliseconds ProgressSettleTime{150};

    OnlinePageViewModel(Dependencies dependencies, OnlinePageUri uri, QString title);

    const OnlinePageUri& PageUri() const { return pageUri_; }
    /// Set by the view once it shows this page, and cleared when it goes.
    void SetView(IOnlinePageView* view) { view_ = view; }

    /// True when the web view must not load the address itself: the platform took it, or the session is renewed.
    bool ShouldOverrideUrlLoading(const QUrl& uri);
    /// A fraction from 0 to 1. A page that completes without any report before gets a quick step first.
    Task<> ReportProgressAsync(double value);
    /// A page without a title reports its address, which is not shown.
    void NotifyTitleChanged(const QString& title);
    /// The first error stays until the user leaves it.
    void ShowError(int code, const QString& description = {});
    void DownloadRequested(const QUrl& url, const QString& mimeType);
    /// Nothing when the user cancelled; no formats allow every one.
    Task<std::optional<Barcode>> ScanBarcodeAsync(std::optional<QList<CodeFormat>> allowedFormats);
    Task<std::optional<Signature>> OpenSignaturePadAsync(QString title, QString name);

    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override {
        Snackbar()->PrepareSnackbar(std::move(snackbar));
    }

private:
    void HideError();
    void ReloadPage();
    Task<> GoBackInPageAsync();
    Task<> GoForwardInPageAsync();
    Task<> OpenInExternalBrowserAsync();
    Task<> RenewWebSessionAsync(QUrl loginUri);
    void OnWebSessionRenewed(const QUrl& loginUri);
    bool IsLoginUrlNow(const QUrl& uri) const;
    void OvertakeRenewal();
    void ForgetEndedChain();

    const Dependencies dependencies_;
    const OnlinePageUri pageUri_;
    const QString customJavaScript_;
    IOnlinePageView* view_ = nullptr;
    int countUrlLoading_ = 0;
    NewestWins progressReports_;
    /// The outstanding renewal of the web session; a newer navigation of the page ends it.
    NewestWins renewals_;
};

} // namespace Korvid
