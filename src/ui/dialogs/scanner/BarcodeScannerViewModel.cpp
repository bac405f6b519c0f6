#include "ui/dialogs/scanner/BarcodeScannerViewModel.h"

#include "foundation/async/CancellationExtensions.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/settings/ISettingsStorageProvider.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/OwnerThread.h"
#include "navigation/IViewServices.h"
#include "platform/media/ISoundPlayer.h"
#include "ui/dialogs/scanner/BarcodeFormatCheck.h"

namespace Korvid {
namespace {

void ShowSnackbar(QString message) {
    if (Service::ViewServices.IsSet())
        Service::ViewServices->ShowSnackbar(std::move(message));
}

} // namespace

BarcodeScannerViewModel::BarcodeScannerViewModel(BarcodeScannerServices services) : services_(std::move(services)) {
    tracker_ = std::make_unique<UiUpdateEventsHelper>(
        services_.Changes, OwnerThread(*this).Handler([this] { Detach(UpdateScanResultsAsync()); }));
    if (services_.Sounds) {
        codeScanned_ = services_.Sounds->GetSoundPlayer(u":/Korvid.Sounds.scannerCodeScanned.mp3"_s);
        codeExists_ = services_.Sounds->GetSoundPlayer(u":/Korvid.Sounds.scannerCodeExists.mp3"_s);
    }
    soundButton_ =
        Make<TitleBarToggleButton>(u"soundOn"_s, u"soundOff"_s, SwitchSoundCommand(), [this] { return SoundOn(); });
    scanModeButton_ = Make<TitleBarToggleButton>(u"holdToScanMode"_s, u"alwaysScanMode"_s, ScanModeCommand(),
                                                 [this] { return HoldToScanModeActive(); });
    SetSendButton(Make<TitleBarButton>(u"send"_s, SendCommand(), [this] { return NumberOfBarcodes(); }));
}

Task<> BarcodeScannerViewModel::LoadSettingsAsync() {
    if (!settingsLoaded_)
        settingsLoaded_ = ReadSettingsAsync();
    return *settingsLoaded_;
}

BarcodeScannerViewModel::~BarcodeScannerViewModel() = default;

Task<> BarcodeScannerViewModel::ReadSettingsAsync() {
    if (!services_.Settings)
        co_return;
    // Holds no reference to this: the view-model holds the load, and a dialog closed before it ends must go. Gone, it
    // is not resumed.
    BarcodeScannerSettings shown;
    try {
        settings_ = (co_await services_.Settings->LoadSettingsOrStartAfreshAsync<BarcodeScannerSettings>())
                        .value_or(BarcodeScannerSettings{});
        shown = *settings_;
    } catch (...) {
        // The dialog then starts from the defaults, and its close leaves the stored choice as it was.
        Log::LogErrorException(std::current_exception(), u"The scanner's settings could not be read."_s);
    }
    SetSoundOn(shown.SoundOn);
    SetHoldToScan(shown.HoldToScanModeActive);
}

void BarcodeScannerViewModel::SetHoldToScan(bool on) {
    SetStoredHoldToScan(on);
    // A lookup holds to scan whatever was stored, so it waits for the button.
    SetIsScanning(!HoldToScanModeActive());
}

void BarcodeScannerViewModel::SwitchScanMode() {
    SetHoldToScan(!HoldToScanModeActive());
}

void BarcodeScannerViewModel::ToggleTorch() {
    if (const std::shared_ptr<IBarcodeScannerView> view = view_.lock())
        view->ToggleTorch();
}

Task<bool> BarcodeScannerViewModel::NotifyResultAsync(QString code, CodeFormat format) {
    if (!IsScanning() || closing_)
        co_return true;
    if (const std::optional<QString> problem = BarcodeFormatProblem(code, format)) {
        Log::LogDebug("A scanned code was ignored: {}", *problem);
        co_return true;
    }
    const auto self = Shared(this);
    QString data = code;
    if (barcodeProcessing_) {
        const std::optional<BarcodeProcessingResult> verdict = co_await barcodeProcessing_(code);
        // The dialog may have ended while the script checked: what it handed over stays as the user left it.
        if (closing_)
            co_return true;
        if (verdict && verdict->Result == BarcodeProcessingResultOption::invalid) {
            if (!verdict->ErrorMessage.isEmpty())
                ShowSnackbar(verdict->ErrorMessage);
            co_return true;
        }
        if (verdict && !verdict->Data.isEmpty())
            data = verdict->Data;
    }
    switch (ScannerMode()) {
    case BarcodeScannerMode::ScanMultiple:
        Detach(CollectAsync({.Code = code, .Format = format, .Data = data}));
        co_return true;
    case BarcodeScannerMode::ScanOneAndClose:
    case BarcodeScannerMode::NotSet:
        Detach(ShowAndCloseAsync({.Code = code, .Format = format, .Data = data}));
        co_return false;
    case BarcodeScannerMode::ScanAndGetResults:
        lookupText_ = data;
        co_await UpdateScanResultsAsync();
        co_return true;
    }
    co_return true;
}

Task<> BarcodeScannerViewModel::ShowAndCloseAsync(ScanResult result) {
    const auto self = Shared(this);
    try {
        SetResults(Results() << std::make_shared<const ScanResult>(std::move(result)));
        co_await PlaySoundAsync(Sounds::CodeScanned);
        co_await CloseAsync(false);
    } catch (...) {
        Log::LogFatalException(std::current_exception(), u"[BarcodeScannerViewModel:2]"_s);
    }
}

Task<> BarcodeScannerViewModel::CollectAsync(ScanResult result) {
    const auto self = Shared(this);
    const auto same = [&](const ScanResultAdapter::SharedResult& entry) {
        return entry->Code == result.Code && entry->Format == result.Format;
    };
    try {
        if (std::ranges::none_of(Results(), same)) {
            SetResults(Results() << std::make_shared<const ScanResult>(result));
            co_await PlaySoundAsync(Sounds::CodeScanned);
        }
        // The entry may have been deleted during the sound; then there is nothing to signal.
        for (const std::shared_ptr<ScanResultAdapter>& entry : Barcodes()) {
            if (same(entry->Result())) {
                Detach(entry->NotifyAddedAsync());
                break;
            }
        }
    } catch (...) {
        Log::LogFatalException(std::current_exception(), u"[BarcodeScannerViewModel:1]"_s);
    }
}

void BarcodeScannerViewModel::Delete(const ScanResultAdapter& entry) {
    ScanResults results = Results();
    if (results.removeOne(entry.Result()))
        SetResults(std::move(results));
}

Task<> BarcodeScannerViewModel::PlaySoundAsync(Sounds sound) {
    const std::shared_ptr<ISoundPlayer> player = sound == Sounds::CodeScanned ? codeScanned_ : codeExists_;
    if (!SoundOn() || !player)
        co_return;
    co_await player->PlaySoundAsync();
}

Task<> BarcodeScannerViewModel::CloseAsync(bool cancelled) {
    // The first close decides: a cancel during the code's sound must not turn into a scanned code afterwards.
    if (closing_)
        co_return;
    closing_ = true;
    const auto self = Shared(this);
    const std::shared_ptr<IBarcodeScannerView> view = view_.lock();
    if (view)
        view->TurnTorchOff();
    if (settings_ && services_.Settings) {
        settings_->SoundOn = SoundOn();
        settings_->HoldToScanModeActive = StoredHoldToScan();
        try {
            co_await services_.Settings->SaveSettingsAsync(*settings_);
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"The scanner's settings could not be stored."_s);
        }
    }
    SetIsCancelled(cancelled);
    lookupCancellation_.Cancel();
    if (view)
        co_await view->CloseDialogAsync();
}

void BarcodeScannerViewModel::Dispose() {
    for (const auto& player : {codeScanned_, codeExists_}) {
        if (player)
            player->Dispose();
    }
}

Task<> BarcodeScannerViewModel::UpdateScanResultsAsync() {
    Log::LogDebug("'BarcodeScannerViewModel': Unconditional update requested");
    // A closed dialog shows nothing more, and its snackbar would land on the page underneath.
    if (closing_)
        co_return;
    if (lookupRunning_) {
        // The running lookup drops its answer and the loop below looks up the latest text once more.
        lookupAgain_ = true;
        CancelWithStack(lookupCancellation_);
        co_return;
    }
    const auto self = Shared(this);
    lookupRunning_ = true;
    do {
        lookupAgain_ = false;
        lookupCancellation_ = CancellationSource();
        const CancellationToken token = lookupCancellation_.Token();
        const CancellationRegistration registered = RegisterWithIdentifier(token, u"BarcodeScannerViewModel"_s);
        std::exception_ptr failure;
        try {
            co_await LookUpAsync(lookupText_, token);
        } catch (const OperationCanceledException&) {
            Log::LogDebug("'BarcodeScannerViewModel': Update cancelled");
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // The error page writes the failure itself; this line only says where it came from.
            Log::LogError(u"'BarcodeScannerViewModel': Update structure failed"_s);
            if (Service::ViewServices.IsSet())
                co_await Service::ViewServices->ShowErrorOnErrorPageAsync(failure, {});
            else
                Log::LogErrorException(failure);
        }
    } while (lookupAgain_ && !closing_);
    lookupRunning_ = false;
}

Task<> BarcodeScannerViewModel::LookUpAsync(QString text, CancellationToken token) {
    std::optional<BarcodeSearchResult> answer;
    std::exception_ptr failure;
    {
        // A lookup may mark what it found; the tracker keeps that save from starting it again.
        const auto tracking = tracker_->TrackQueries(u"BarcodeScanner"_s);
        try {
            if (getResults_)
                answer = co_await getResults_(text);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    token.ThrowIfCancellationRequested();
    if (failure) {
        // The scanner stays open for the next code, so the failure is told where its answers are.
        Log::LogErrorException(failure, u"'BarcodeScannerViewModel': The lookup of a code failed"_s);
        ShowSnackbar(Texts::General(u"ScannerGetResultsFailed"_s));
        co_return;
    }
    if (!answer) {
        ShowSnackbar(Texts::General(u"ScannerGetResultsNoElements"_s));
        co_return;
    }
    if (answer->Result == BarcodeProcessingResultOption::invalid) {
        ShowSnackbar(answer->ErrorMessage.isEmpty() ? Texts::General(u"ScannerGetResultsErrorMessage"_s)
                                                    : answer->ErrorMessage);
        co_return;
    }
    SetData(std::move(answer->Data));
}

} // namespace Korvid
