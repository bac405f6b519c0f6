#pragma once

#include "ui/controls/snackbar/SnackbarContainer.h"
#include "ui/dialogs/scanner/BarcodeScannerViewModel.h"
#include "ui/dialogs/scanner/CameraPreview.h"
#include "ui/dialogs/scanner/ScannerFrameFeed.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QSize>

namespace Korvid {

/// The modal page of a scanner dialog: the camera's picture with the scan window, the hold button, the results of a
/// lookup and the page's own snackbar. The back button closes it with nothing. Belongs to the UI thread.
class BarcodeScannerPage : public ObservableObject,
                           public IBarcodeScannerView,
                           public IHardwareButtonHandler,
                           public ISnackbarContainerView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(BarcodeScannerViewModel, Model)
    /// Without a camera the page stays black and says so.
    STORED_PROPERTY(bool, HasCamera, false)
    /// What a script's answer says of a code shows here, over the camera's picture.
    STORED_OBJECT(SnackbarContainer, Snackbar)

public:
    BarcodeScannerPage();
    ~BarcodeScannerPage() override;

    /// What the page shows; tests feed it in place of a camera.
    QVideoSink* VideoSink() const { return sink_; }
    /// The view hands over its picture of the camera as it appears.
    Q_INVOKABLE void AttachPreview(CameraPreview* preview) {
        if (preview)
            AttachVideoSink(preview->VideoSink());
    }
    /// Decodes and shows what reaches `sink`.
    void AttachVideoSink(QVideoSink* sink);
    /// How many frames have been looked at for codes.
    int DecodedFrames() const { return feed_ ? feed_->DecodedFrames() : 0; }

    Task<> ShowDialogAsync() override;
    Task<> CloseDialogAsync() override;
    void TurnTorchOff() override;
    void ToggleTorch() override;

    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override {
        Snackbar()->PrepareSnackbar(snackbar);
    }

    bool HandleBackButton() override;
    bool HandleMenuButton() override { return false; }

    /// The smallest mode above 600 by 600, the first of equal widths; the largest when none is, so a small camera
    /// still scans. Nothing for no modes.
    static std::optional<QSize> SelectResolution(const QList<QSize>& resolutions);

private:
    void StartCamera();
    void SetTorch(bool on);

    QPointer<QVideoSink> sink_;
    std::unique_ptr<ScannerFrameFeed> feed_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QMediaCaptureSession> session_;
    /// Any navigation closes the scanner, as a cancel.
    Subscription navigationStarted_;
    bool closed_ = false;
};

} // namespace Korvid
