#pragma once

#include "ui/dialogs/scanner/BarcodeScannerViewModel.h"
#include "ui/dialogs/scanner/ScannerFrameFeed.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QSize>

namespace Korvid {

/// The modal page of a scanner dialog: the camera's picture with the scanner line, the hold button and the results of
/// a lookup. The back button closes it with nothing. Belongs to the UI thread.
class BarcodeScannerPage : public ObservableObject, public IBarcodeScannerView, public IHardwareButtonHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(BarcodeScannerViewModel, Model)
    /// Without a camera the page stays black and says so.
    STORED_PROPERTY(bool, HasCamera, false)

public:
    BarcodeScannerPage();
    ~BarcodeScannerPage() override;

    /// What the page shows; tests feed it in place of a camera.
    QVideoSink* VideoSink() const { return sink_; }
    /// The view hands over the sink of its video output as it appears.
    Q_INVOKABLE void AttachVideoSink(QVideoSink* sink);
    /// How many frames have been looked at for codes.
    int DecodedFrames() const { return feed_ ? feed_->DecodedFrames() : 0; }

    Task<> ShowDialogAsync() override;
    Task<> CloseDialog() override;
    void TurnTorchOff() override;

    bool HandleBackButton() override;
    bool HandleMenuButton() override { return false; }

    /// The smallest mode above 600 by 600, the first of equal widths; the largest when none is, so a small camera
    /// still scans. Nothing for no modes.
    static std::optional<QSize> SelectResolution(const QList<QSize>& resolutions);

private:
    void StartCamera();

    QPointer<QVideoSink> sink_;
    std::unique_ptr<ScannerFrameFeed> feed_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QMediaCaptureSession> session_;
    bool closed_ = false;
};

} // namespace Korvid
