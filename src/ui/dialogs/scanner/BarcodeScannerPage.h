#pragma once

#include "framework/observables/ViewAccess.h"
#include "platform/media/IScannerFrameSource.h"
#include "ui/controls/snackbar/SnackbarContainer.h"
#include "ui/dialogs/scanner/BarcodeScannerViewModel.h"
#include "ui/dialogs/scanner/CameraPreview.h"
#include "ui/dialogs/scanner/ScannerFrameFeed.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

namespace Korvid {

/// The modal page of a scanner dialog: the camera's picture with the scan window, the hold button, the results of a
/// lookup and the page's own snackbar. The back button closes it with nothing. The picture comes from the frame source
/// that the application registers, whatever it is. Belongs to the UI thread.
class BarcodeScannerPage : public ObservableObject,
                           public IBarcodeScannerView,
                           public IHardwareButtonHandler,
                           public ISnackbarContainerView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(BarcodeScannerViewModel, Model)
    /// Without a camera the page stays black and says so; so it does for a camera that fails to start or sends no
    /// picture in time. A picture that reaches the page proves one, also where the frame source had none to start.
    STORED_PROPERTY(bool, HasCamera, false)
    /// What a script's answer says of a code shows here, over the camera's picture.
    STORED_OBJECT(SnackbarContainer, Snackbar)

public:
    /// A camera sends its first picture within a few seconds; one that has not by then is stuck.
    static constexpr std::chrono::milliseconds FirstPictureTimeout{10'000};

    explicit BarcodeScannerPage(std::shared_ptr<IScannerFrameSource> frames);
    ~BarcodeScannerPage() override;

    /// What the page shows; tests may feed it frames of their own.
    QVideoSink* VideoSink() const { return sink_ ? sink_->VideoSink() : nullptr; }
    /// The view hands over its picture of the camera as it appears.
    VIEW_INVOKABLE(void, AttachPreview, (CameraPreview * preview), AttachPreviewImpl(preview))
    void AttachPreviewImpl(CameraPreview* preview) {
        if (preview)
            AttachFrames(preview->Frames());
    }
    /// Decodes and shows what reaches `sink`.
    void AttachFrames(IFrameSink* sink);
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

private:
    void SetTorch(bool on);
    void StopPicture();
    /// Says there is no camera when the stream fails to start or no picture comes in time.
    Task<> WaitForPictureAsync(TaskCompletionSource<> picture);
    /// Lets the camera go and shows that there is none.
    void GiveUpCamera(const QString& reason);

    const std::shared_ptr<IScannerFrameSource> frames_;
    QPointer<IFrameSink> sink_;
    std::unique_ptr<ScannerFrameFeed> feed_;
    std::unique_ptr<IFrameStream> stream_;
    QMetaObject::Connection firstPicture_;
    Subscription cameraStopped_;
    /// Completes with the first picture of the present sink.
    TaskCompletionSource<> picture_;
    bool torchOn_ = false;
    /// Any navigation closes the scanner, as a cancel.
    Subscription navigationStarted_;
    bool closed_ = false;
};

} // namespace Korvid
