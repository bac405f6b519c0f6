#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Cancellation.h"
#include "navigation/scanner/ScannerTypes.h"
#include "ui/dialogs/scanner/BarcodeScannerSettings.h"
#include "ui/dialogs/scanner/IBarcodeScannerView.h"
#include "ui/dialogs/scanner/ScanResultAdapter.h"
#include "ui/elements/tracking/UiUpdateEventsHelper.h"
#include "ui/theme/title_bar/TitleBarButton.h"
#include "ui/theme/title_bar/TitleBarToggleButton.h"

#include <QColor>

#include <qqmlregistration.h>

namespace Korvid {

class IImageService;
class ISettingsStorageProvider;
class ISoundPlayer;
class ISoundPlayerProvider;

/// What a scanner dialog needs besides its view; each may be missing, which turns its part off.
struct BarcodeScannerServices {
    std::shared_ptr<ISettingsStorageProvider> Settings;
    std::shared_ptr<ISoundPlayerProvider> Sounds;
    /// Draws the codes of a collecting scan's list.
    std::shared_ptr<IImageService> Images;
    /// Followed so that a lookup runs again when a change touches what it read. Their owners outlive the dialog.
    UiUpdateEventsHelper::Sources Changes;
};

using ElementViewModels = QList<std::shared_ptr<ObservableObject>>;
using ScanResults = QList<ScanResultAdapter::SharedResult>;
using TitleBarButtonList = QList<std::shared_ptr<TitleBarButtonBase>>;

/// The state of one scanner dialog: it filters each decoded code, lets the script check it, and then closes with it,
/// collects it in a list that the send button hands over, or shows what the script's lookup found for it. It also
/// keeps the hold-to-scan, sound and torch state and stores the first two. Belongs to the UI thread.
class BarcodeScannerViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(BarcodeScannerMode, ScannerMode, BarcodeScannerMode::NotSet)
    STORED_VALUE(std::optional<QList<CodeFormat>>, PossibleFormats)
    /// In the order scanned; a collecting scan holds each code and format once.
    STORED_VALUE(ScanResults, Results)
    MAPPED_LIST(ScanResultAdapter, Barcodes, Results(), ScanResultAdapter::GetObject(item, Shared(this)))
    DERIVED_PROPERTY(bool, IsBarcodeListEmpty, Results().isEmpty())
    DERIVED_VALUE(std::optional<int>, NumberOfBarcodes,
                  Results().isEmpty() ? std::nullopt : std::optional<int>(int(Results().size())))
    /// Whether the codes are collected, with a list and a send button.
    DERIVED_PROPERTY(bool, IsCollecting, ScannerMode() == BarcodeScannerMode::ScanMultiple)
    STORED_VALUE(bool, IsCancelled, true)
    /// As stored; the mode may override it (below).
    STORED_VALUE(bool, StoredHoldToScan, false)
    /// Codes count only while this is on; the hold button drives it in hold-to-scan mode.
    STORED_PROPERTY(bool, IsScanning, false)
    STORED_PROPERTY(bool, SoundOn, false)
    STORED_PROPERTY(bool, IsTorchOn, false)
    DERIVED_PROPERTY(bool, IsTorchOff, !IsTorchOn())
    /// A lookup keeps its result on screen while the user aims at the next code, so there one always holds to scan.
    DERIVED_PROPERTY(bool, HoldToScanModeActive,
                     ScannerMode() == BarcodeScannerMode::ScanAndGetResults || StoredHoldToScan())
    DERIVED_PROPERTY(bool, ScanModeButtonVisible, ScannerMode() != BarcodeScannerMode::ScanAndGetResults)
    DERIVED_PROPERTY(QColor, ScannerLineColor, IsScanning() ? QColor(255, 0, 0) : QColor(128, 128, 128))
    /// The theme's colour name for the hold button.
    DERIVED_PROPERTY(QString, HoldColor, IsScanning() ? u"Primary_Intensity600"_s : u"Primary_Intensity400"_s)
    DERIVED_PROPERTY(bool, PressedHoldButtonVisible, IsScanning())
    DERIVED_PROPERTY(bool, UnpressedHoldButtonVisible, !IsScanning())
    /// The result elements of the last lookup.
    STORED_VALUE(ElementViewModels, Data)
    DERIVED_OBJECT(ObservableObject, DataFirstEntry, Data().isEmpty() ? nullptr : Data().first())
    COMMAND(CloseCommand, CloseAsync(true))
    COMMAND_IF(SendCommand, !IsBarcodeListEmpty(), CloseAsync(false))
    COMMAND(ScanModeCommand, SwitchScanMode())
    COMMAND(SwitchSoundCommand, SetSoundOn(!SoundOn()))
    COMMAND(ToggleTorchCommand, ToggleTorch())
    /// For a title bar of its own: the send button with the number of codes as its badge.
    STORED_OBJECT(TitleBarButton, SendButton)

public:
    enum class Sounds { CodeScanned = 0, CodeExists = 1 };

    explicit BarcodeScannerViewModel(BarcodeScannerServices services);
    ~BarcodeScannerViewModel() override;

    void SetView(std::weak_ptr<IBarcodeScannerView> view) { view_ = std::move(view); }
    void SetBarcodeProcessing(BarcodeProcessingFunction function) { barcodeProcessing_ = std::move(function); }
    void SetGetResults(BarcodeLookupFunction function) { getResults_ = std::move(function); }

    /// Reads the stored settings, once; the dialog calls it as it opens and need not wait. Until they are in, nothing
    /// is scanned and nothing is stored on closing.
    Task<> LoadSettingsAsync();

    /// A decoded code: whether the view should go on reporting codes. In lookup mode it ends after the lookup.
    Task<bool> NotifyResultAsync(QString code, CodeFormat format);
    void NotifyTorchStatus(bool on) { SetIsTorchOn(on); }

    /// Sound, scan mode and send, for a host that draws the title bar itself; the same buttons on every call.
    TitleBarButtonList TitleBarButtons() const { return {soundButton_, scanModeButton_, SendButton()}; }
    /// The same without send, for a scan that ends with its first code.
    TitleBarButtonList TitleBarButtonsOneCodeView() const { return {soundButton_, scanModeButton_}; }
    std::shared_ptr<IImageService> ImageService() const { return services_.Images; }
    /// Takes the entry's code off the list.
    void Delete(const ScanResultAdapter& entry);

    /// Silent while the sound is off, or without a player.
    Task<> PlaySoundAsync(Sounds sound);
    /// Turns the torch off, stores the settings and closes the dialog; `cancelled` is what IsCancelled then says.
    Task<> CloseAsync(bool cancelled);
    /// Releases both sounds.
    void Dispose();

private:
    Task<> ReadSettingsAsync();
    void SetHoldToScan(bool on);
    void SwitchScanMode();
    void ToggleTorch();
    Task<> ShowAndCloseAsync(ScanResult result);
    Task<> CollectAsync(ScanResult result);
    Task<> UpdateScanResultsAsync();
    Task<> LookUpAsync(QString text, CancellationToken token);

    BarcodeScannerServices services_;
    std::weak_ptr<IBarcodeScannerView> view_;
    BarcodeProcessingFunction barcodeProcessing_;
    BarcodeLookupFunction getResults_;
    std::unique_ptr<UiUpdateEventsHelper> tracker_;
    std::shared_ptr<TitleBarToggleButton> soundButton_;
    std::shared_ptr<TitleBarToggleButton> scanModeButton_;
    std::shared_ptr<ISoundPlayer> codeScanned_;
    std::shared_ptr<ISoundPlayer> codeExists_;
    std::optional<BarcodeScannerSettings> settings_;
    std::optional<Task<>> settingsLoaded_;
    QString lookupText_;
    CancellationSource lookupCancellation_;
    bool lookupRunning_ = false;
    /// A request came while a lookup ran: one more run follows, with the latest text.
    bool lookupAgain_ = false;
    bool closing_ = false;
};

} // namespace Korvid
