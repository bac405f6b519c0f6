#include "ui/dialogs/scanner/BarcodeScannerPage.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

REGISTER_VIEW(BarcodeScannerPage, "Tambrel.Dialogs", "BarcodeScannerView");

BarcodeScannerPage::BarcodeScannerPage(std::shared_ptr<IScannerFrameSource> frames) : frames_(std::move(frames)) {
    SetSnackbar(Make<SnackbarContainer>());
}

BarcodeScannerPage::~BarcodeScannerPage() {
    StopPicture();
}

void BarcodeScannerPage::StopPicture() {
    // Ends the wait for a picture, which holds the page.
    picture_.TrySetCanceled();
    feed_.reset();
    cameraStopped_ = {};
    stream_.reset();
}

void BarcodeScannerPage::AttachFrames(IFrameSink* sink) {
    if (!sink || sink == sink_ || !Model())
        return;
    sink_ = sink;
    const std::weak_ptr<BarcodeScannerViewModel> model = Model();
    feed_ = std::make_unique<ScannerFrameFeed>(sink, FrameDecoding(Model()->PossibleFormats()),
                                               [model](QString code, CodeFormat format) -> Task<bool> {
                                                   const auto alive = model.lock();
                                                   if (!alive)
                                                       return TaskFromResult(false);
                                                   return alive->NotifyResultAsync(std::move(code), format);
                                               });
    picture_.TrySetCanceled();
    picture_ = {};
    disconnect(firstPicture_);
    firstPicture_ = sink->OnFrame(this, [this](const CameraFrame&) {
        disconnect(firstPicture_);
        picture_.TrySetCompleted();
        SetHasCamera(true);
    });
    stream_ = frames_->Start(sink->VideoSink());
    SetHasCamera(stream_ != nullptr);
    if (stream_) {
        // A camera that stops while the scanner is open would leave its last picture standing, and the user waiting
        // for a code that no frame brings. The stream is let go after its raise has ended.
        cameraStopped_ = stream_->Stopped.Subscribe([this, stopped = stream_.get()](const QString& reason) {
            QMetaObject::invokeMethod(
                this,
                [this, stopped, reason] {
                    if (stream_.get() == stopped)
                        GiveUpCamera(reason);
                },
                Qt::QueuedConnection);
        });
        // A camera that cannot start sends nothing, and the user need not wait to be told.
        stream_->StartedAsync().OnCompleted([picture = picture_](const std::exception_ptr& failure) {
            if (failure)
                picture.TrySetException(failure);
        });
        // May give the camera up at once.
        Detach(WaitForPictureAsync(picture_));
    }
}

Task<> BarcodeScannerPage::WaitForPictureAsync(TaskCompletionSource<> picture) {
    const auto self = Shared(this);
    const std::exception_ptr failure = co_await ErrorOf(WithTimeout(picture.GetTask(), FirstPictureTimeout));
    if (!failure || IsCancellation(failure) || closed_)
        co_return;
    // A picture that still reaches the page proves a camera after all.
    GiveUpCamera(Describe(failure));
}

void BarcodeScannerPage::GiveUpCamera(const QString& reason) {
    if (closed_ || !stream_)
        return;
    Log::LogWarn("The barcode scanner's camera shows nothing: {}", reason);
    SetTorch(false);
    cameraStopped_ = {};
    stream_.reset();
    SetHasCamera(false);
}

Task<> BarcodeScannerPage::ShowDialogAsync() {
    const auto self = Shared(this);
    if (Model())
        Detach(Model()->LoadSettingsAsync());
    if (Service::Navigation.IsSet())
        navigationStarted_ = Service::Navigation->NavigationStarted.Subscribe([this] { HandleBackButton(); });
    co_await Service::NavigationHelper->PushModalAsync(
        self, {.WaitForClose = true,
               .Animate = true,
               .Settings = {.LockToOrientation = Orientation::Portrait, .ForceAwake = true, .RemoveOnNewPage = true}});
    // A page pushed over the scanner ends the scan; the scanner goes with it, or it would take codes for no one.
    if (!closed_) {
        if (const auto model = Model())
            co_await model->CloseAsync(true);
        else
            co_await CloseDialogAsync();
    }
}

Task<> BarcodeScannerPage::CloseDialogAsync() {
    // Only this page, and only once: a second close must not take the page underneath with it.
    if (closed_)
        return {};
    closed_ = true;
    navigationStarted_ = {};
    StopPicture();
    return Service::NavigationHelper->CloseModalAsync(Shared(this));
}

void BarcodeScannerPage::TurnTorchOff() {
    SetTorch(false);
}

void BarcodeScannerPage::ToggleTorch() {
    SetTorch(!torchOn_);
}

void BarcodeScannerPage::SetTorch(bool on) {
    const bool switched = stream_ && stream_->SetTorch(on);
    torchOn_ = switched ? on : false;
    if (Model())
        Model()->NotifyTorchStatus(torchOn_);
}

bool BarcodeScannerPage::HandleBackButton() {
    if (const auto model = Model())
        Detach(model->CloseAsync(true));
    else
        Detach(CloseDialogAsync());
    return true;
}

} // namespace Korvid
