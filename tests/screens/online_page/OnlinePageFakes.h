#pragma once

#include "auth/facades/IAuthenticationManager.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "navigation/signature/ISignaturePadProvider.h"
#include "screens/online_page/IOnlinePageSystemBrowserManager.h"
#include "screens/online_page/IOnlinePageView.h"
#include "screens/online_page/OnlinePageViewModel.h"
#include "support/desktop/QuietPlatform.h"
#include "support/navigation/FakeNavigation.h"

namespace Korvid {

/// A sign-in whose identity provider signs in at `LoginHost`, and whose renewals the test lets succeed or not.
class SessionSignIn : public IAuthenticationManager {
public:
    std::optional<QUrl> BaseUrl = QUrl(u"http://127.0.0.1:8080/portal/"_s);
    QString LoginHost = u"login.example.com"_s;
    /// Off: the sign-in is between two states and answers later.
    bool AnswersAtOnce = true;
    /// Off: a renewal ends, as a refused refresh does, without the session renewed.
    bool RenewsSession = true;
    /// Set: a renewal ends only once the test completes it, as one that refreshes the token over the network does.
    std::shared_ptr<TaskCompletionSource<>> Held;
    std::optional<QUrl> Redirect;
    QStringList RedirectRequests;
    int Renewals = 0;

    Task<bool> IsOnlineLoginUrlAsync(QUrl uri) override {
        if (!AnswersAtOnce)
            return later_.GetTask();
        return TaskFromResult(uri.host() == LoginHost);
    }
    Task<> HandleWebSessionExpiredAsync(std::function<void()> renewed) override {
        ++Renewals;
        if (Held)
            co_await Held->GetTask();
        if (RenewsSession)
            renewed();
        co_return;
    }
    Task<std::optional<QUrl>> GetBackendWebPageBaseUrlAsync() override { co_return BaseUrl; }
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString url) override {
        RedirectRequests.append(url);
        co_return Redirect;
    }

    Task<std::optional<QUrl>> GetBackendWebServiceBaseUrlAsync() override { co_return BaseUrl; }
    Task<std::optional<QUrl>> GetBackendCustomWebServiceBaseUrlAsync() override { co_return BaseUrl; }
    Task<std::optional<QString>> GetBackendAccessTokenAsync() override { co_return std::nullopt; }
    Task<std::optional<AuthenticationUser>> GetUserAsync() override { co_return std::nullopt; }
    Task<RefreshStatus> RefreshTokenAsync() override { co_return RefreshStatus::LoggedIn; }
    Task<> PerformLogoutAsync() override { co_return; }
    Task<bool> IsSpecificBackendAsync(BackendProviderType) override { co_return false; }
    Task<std::optional<UserPropertiesForDatabase>> GetUserPropertiesAsync() override { co_return std::nullopt; }
    Task<std::optional<QString>> GetAccessTokenAsync() override { co_return std::nullopt; }
    Task<std::optional<SignedInEndpoint>> GetSignedInEndpointAsync(SignedInService) override { co_return std::nullopt; }
    QUrl AuthServerBaseUrl() const override { return {}; }

private:
    TaskCompletionSource<bool> later_;
};

/// Telephone and mail links belong to the desktop; what the page hands over is recorded.
class RecordingPlatform : public QuietPlatform {
public:
    QList<QUrl> Navigated;
    QStringList Downloads;
    /// Off: the sign-in has no signed-in address for a download.
    bool StartsDownloads = true;

    bool IsSpecialUrlScheme(const QUrl& uri) const override {
        return uri.scheme() == u"tel" || uri.scheme() == u"mailto";
    }
    Task<> NavigateToAsync(QUrl address) override {
        Navigated.append(address);
        co_return;
    }
    Task<bool> StartDownloadAsync(QString description, QUrl url, QString mimeType) override {
        Downloads.append(description + u' ' + url.toString() + u' ' + mimeType);
        co_return StartsDownloads;
    }
};

class RecordingSystemBrowser : public IOnlinePageSystemBrowserManager {
public:
    QList<QUrl> Opened;
    Task<> OpenAsync(OnlinePageUri uri) override {
        Opened.append(uri.Uri());
        co_return;
    }
};

/// Answers each scan and signature with what the test put there.
class AnsweringDialogs : public IBarcodeScannerProvider, public ISignaturePadProvider {
public:
    std::optional<Barcode> Scanned;
    std::optional<QList<CodeFormat>> AskedFormats;
    std::optional<Signature> Signed;
    QStringList SignatureLabels;
    /// Set: the signature pad cannot open.
    std::exception_ptr PadFailure;

    Task<std::optional<Barcode>> ScanSingleBarcodeAsync(std::optional<QList<CodeFormat>> formats,
                                                        BarcodeProcessingFunction, BarcodeLookupFunction) override {
        AskedFormats = std::move(formats);
        co_return Scanned;
    }
    Task<std::optional<Signature>> GetSignatureAsync(QString caption, QString label, QString, bool,
                                                     SignatureAcceptance) override {
        SignatureLabels = {caption, label};
        if (PadFailure)
            std::rethrow_exception(PadFailure);
        co_return Signed;
    }
};

/// A web view that records what the page asks of it.
class RecordingOnlinePageView : public IOnlinePageView {
public:
    QList<QUrl> Loaded;
    int Reloads = 0;
    int Backs = 0;
    QList<QUrl> History;
    bool Wait = false;

    void Reload() override { ++Reloads; }
    void Load(const QUrl& uri) override { Loaded.append(uri); }
    bool GoBack() override { return ++Backs > 0; }
    bool GoForward() override { return false; }
    QList<QUrl>& NavigationRedirectHistory() override { return History; }
    bool WaitForClearRedirectHistory() const override { return Wait; }
    void SetWaitForClearRedirectHistory(bool wait) override { Wait = wait; }
    /// What the real view does at the end of a load.
    void FinishLoad() {
        if (!Wait)
            History.clear();
    }
};

/// Everything an online page's view-model talks to.
struct OnlinePageRig {
    std::shared_ptr<SessionSignIn> SignIn = std::make_shared<SessionSignIn>();
    std::shared_ptr<RecordingPlatform> Platform = std::make_shared<RecordingPlatform>();
    std::shared_ptr<RecordingSystemBrowser> Browser = std::make_shared<RecordingSystemBrowser>();
    std::shared_ptr<AnsweringDialogs> Dialogs = std::make_shared<AnsweringDialogs>();
    std::shared_ptr<FakeNavigation> Navigation = std::make_shared<FakeNavigation>();

    OnlinePageViewModel::Dependencies Dependencies() const {
        return {.Authentication = SignIn,
                .Scanner = Dialogs,
                .SignaturePad = Dialogs,
                .SystemBrowser = Browser,
                .Platform = Platform,
                .Navigation = Navigation,
                .CustomJavaScript = {}};
    }
};

} // namespace Korvid
