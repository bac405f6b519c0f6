#include "screens/online_page/OnlinePageViewModel.h"

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "framework/tasks/TaskCombinators.h"
#include "framework/tasks/Timers.h"
#include "navigation/INavigationManager.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "navigation/signature/ISignaturePadProvider.h"
#include "platform/desktop/IPlatformServices.h"
#include "platform/http/UriMasking.h"
#include "screens/online_page/BrowserHandOver.h"
#include "screens/online_page/IOnlinePageSystemBrowserManager.h"
#include "screens/online_page/IOnlinePageView.h"
#include "ui/theme/hosting/ViewRegistry.h"

#include <QRandomGenerator>

namespace Korvid {

REGISTER_VIEW(OnlinePageViewModel, "Tambrel.Screens", "OnlinePageView");

namespace {

/// Out of the online page, for an error on the first page of its web view.
Task<> LeavePageAsync(std::weak_ptr<INavigationManager> weak) {
    if (const auto navigation = weak.lock())
        co_await navigation->GoBackAsync(false, true);
}

} // namespace

OnlinePageViewModel::OnlinePageViewModel(Dependencies dependencies, OnlinePageUri uri, QString title)
    : dependencies_(std::move(dependencies)),
      pageUri_(std::move(uri)),
      customJavaScript_(dependencies_.CustomJavaScript) {
    SetUri(pageUri_.Uri());
    SetTitle(std::move(title));
}

bool OnlinePageViewModel::ShouldOverrideUrlLoading(const QUrl& uri) {
    if (countUrlLoading_ <= CountUrlLoadingMax && view_ && IsLoginUrlNow(uri)) {
        view_->NavigationRedirectHistory().append(uri);
        ++countUrlLoading_;
        view_->SetWaitForClearRedirectHistory(true);
        Log::LogInfo("ShouldOverrideUrlLoading (LoginUrl) is called with {}", MaskSecrets(uri));
        Detach(RenewWebSessionAsync(uri));
        return true;
    }
    // Handed away, it is no step of a chain that the page loads: a renewal must never go there again.
    if (dependencies_.Platform->IsSpecialUrlScheme(uri)) {
        Detach(dependencies_.Platform->NavigateToAsync(uri));
        Log::LogInfo("ShouldOverrideUrlLoading (SpecialUrlScheme) is called with {}", MaskSecrets(uri));
        return true;
    }
    OvertakeRenewal();
    if (view_)
        view_->NavigationRedirectHistory().append(uri);
    Log::LogInfo("ShouldOverrideUrlLoading is called with {}", MaskSecrets(uri));
    return false;
}

void OnlinePageViewModel::ForgetEndedChain() {
    // A load that ended without completing (an error, a download) leaves the page where it was; the next chain starts
    // afresh, and a renewal then reloads its first address, not this one.
    if (view_ && !view_->WaitForClearRedirectHistory())
        view_->NavigationRedirectHistory().clear();
}

void OnlinePageViewModel::OvertakeRenewal() {
    // The chain that met the sign-in page stopped there, so whatever the web view loads now is a newer navigation,
    // such as a link the user followed meanwhile: the renewal must not take them back, and its addresses are stale.
    if (!view_ || !view_->WaitForClearRedirectHistory())
        return;
    renewals_.End();
    view_->SetWaitForClearRedirectHistory(false);
    view_->NavigationRedirectHistory().clear();
    Log::LogInfo("The web session's renewal no longer reloads the page: the page has moved on.");
}

bool OnlinePageViewModel::IsLoginUrlNow(const QUrl& uri) const {
    // The web view needs its answer now: a sign-in between two states has none yet, and its page loads as it is.
    const Task<bool> answer = dependencies_.Authentication->IsOnlineLoginUrlAsync(uri);
    return answer.IsCompletedSuccessfully() && answer.Result();
}

Task<> OnlinePageViewModel::RenewWebSessionAsync(QUrl loginUri) {
    Log::LogInfo("ShouldOverrideUrlLoading (LoginUrl, WebSessionExpired) is called with {}", MaskSecrets(loginUri));
    const NewestWins::Ticket ticket = renewals_.Begin();
    const auto renewed = std::make_shared<bool>(false);
    const std::weak_ptr<OnlinePageViewModel> self = Shared(this);
    std::exception_ptr failure;
    try {
        const Task<> renewal =
            dependencies_.Authentication->HandleWebSessionExpiredAsync([self, renewed, loginUri, ticket] {
                *renewed = true;
                if (const auto page = self.lock(); page && ticket.IsCurrent())
                    page->OnWebSessionRenewed(loginUri);
            });
        failure = co_await ErrorOf(renewal);
    } catch (...) {
        failure = std::current_exception();
    }
    if (*renewed)
        co_return;
    if (failure)
        Log::LogErrorException(failure, u"HandleWebSessionExpiredAsync throw an exception."_s);
    // Overtaken, it speaks no more for the page, which shows what its newer load brings.
    if (!ticket.IsCurrent())
        co_return;
    renewals_.End();
    // Without a renewed session the history would be held forever, and the next renewal would load a stale address.
    if (view_)
        view_->SetWaitForClearRedirectHistory(false);
    ShowError(401);
}

void OnlinePageViewModel::OnWebSessionRenewed(const QUrl& loginUri) {
    renewals_.End();
    if (!view_)
        return;
    view_->SetWaitForClearRedirectHistory(false);
    const QList<QUrl>& history = view_->NavigationRedirectHistory();
    if (history.isEmpty())
        return;
    const QUrl first = history.first();
    view_->Load(first);
    Log::LogInfo("ShouldOverrideUrlLoading (LoginUrl, WebSessionExpired) is called with {} to {}",
                 MaskSecrets(loginUri), MaskSecrets(first));
}

Task<> OnlinePageViewModel::ReportProgressAsync(double value) {
    // A link followed just as a page completes reports its load while the bar still settles: the settling ends there.
    const NewestWins::Ticket report = progressReports_.Begin();
    if (Progress() <= 0 && value >= 1.0) {
        SetProgress(QRandomGenerator::global()->bounded(20, 80) / 100.0);
        co_await report.Guard(Delay(ProgressSettleTime));
        value = 1.0;
    }
    SetProgress(value);
    if (value < 1.0) {
        SetIsProgressVisible(true);
        co_return;
    }
    co_await report.Guard(Delay(ProgressSettleTime));
    SetIsProgressVisible(false);
}

void OnlinePageViewModel::NotifyTitleChanged(const QString& title) {
    const QUrl asAddress(title, QUrl::StrictMode);
    const bool isAddress = asAddress.isValid() && !asAddress.isRelative();
    SetTitle(title.isEmpty() || isAddress ? QString() : title);
}

void OnlinePageViewModel::ShowError(int code, const QString& description) {
    Log::LogError("Error occurred in online page. Code: {}. Description: {}", code, description);
    ForgetEndedChain();
    if (IsErrorVisible())
        return;
    const auto error = Make<OnlinePageErrorViewModel>();
    if (CanGoBackward())
        error->SetBackButton(GoBackwardAsync());
    else
        error->SetBackButton(
            MakeCommand([navigation = dependencies_.Navigation] { return LeavePageAsync(navigation); }));
    error->SetError(code, description);
    SetErrorViewModel(error);
}

void OnlinePageViewModel::HideError() {
    SetErrorViewModel(nullptr);
}

void OnlinePageViewModel::DownloadRequested(const QUrl& url, const QString& mimeType) {
    ForgetEndedChain();
    // A download that cannot start says why on the error page; the online page stays beneath it as it was.
    Detach(BrowserHandOver::OpenOrShowErrorAsync(
        dependencies_.Navigation,
        dependencies_.Platform->StartDownloadAsync(Texts::General(u"OnlinePageViewModel_DownloadRequested_download"_s),
                                                   url, mimeType)));
}

Task<std::optional<Barcode>> OnlinePageViewModel::ScanBarcodeAsync(std::optional<QList<CodeFormat>> allowedFormats) {
    if (allowedFormats && allowedFormats->isEmpty())
        allowedFormats.reset();
    return dependencies_.Scanner->ScanSingleBarcodeAsync(std::move(allowedFormats), {}, {});
}

Task<std::optional<Signature>> OnlinePageViewModel::OpenSignaturePadAsync(QString title, QString name) {
    return dependencies_.SignaturePad->GetSignatureAsync(std::move(title), std::move(name), QString(), true);
}

void OnlinePageViewModel::ReloadPage() {
    HideError();
    if (view_)
        view_->Reload();
}

Task<> OnlinePageViewModel::GoBackInPageAsync() {
    HideError();
    if (view_)
        view_->GoBack();
    co_return;
}

Task<> OnlinePageViewModel::GoForwardInPageAsync() {
    HideError();
    if (view_)
        view_->GoForward();
    co_return;
}

Task<> OnlinePageViewModel::OpenInExternalBrowserAsync() {
    return dependencies_.SystemBrowser->OpenAsync(pageUri_);
}

} // namespace Korvid
