#include "ui/dialogs/scanner/BarcodeScannerPage.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/NavigationHelper.h"

#include <QCameraDevice>
#include <QMediaDevices>

namespace Korvid {

REGISTER_VIEW(BarcodeScannerPage, "Tambrel.Dialogs", "BarcodeScannerView");

BarcodeScannerPage::BarcodeScannerPage() {
    SetSnackbar(Make<SnackbarContainer>());
}

BarcodeScannerPage::~BarcodeScannerPage() {
    feed_.reset();
    if (camera_)
        camera_->stop();
}

void BarcodeScannerPage::AttachVideoSink(QVideoSink* sink) {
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
    StartCamera();
}

void BarcodeScannerPage::StartCamera() {
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        Log::LogInfo("The barcode scanner has no camera.");
        SetHasCamera(false);
        return;
    }
    camera_ = std::make_unique<QCamera>(device);
    QList<QSize> resolutions;
    const QList<QCameraFormat> formats = device.videoFormats();
    for (const QCameraFormat& format : formats)
        resolutions.append(format.resolution());
    if (const std::optional<QSize> chosen = SelectResolution(resolutions)) {
        for (const QCameraFormat& format : formats) {
            if (format.resolution() == *chosen) {
                camera_->setCameraFormat(format);
                break;
            }
        }
    }
    session_ = std::make_unique<QMediaCaptureSession>();
    session_->setCamera(camera_.get());
    session_->setVideoSink(sink_);
    camera_->start();
    SetHasCamera(true);
}

std::optional<QSize> BarcodeScannerPage::SelectResolution(const QList<QSize>& resolutions) {
    std::optional<QSize> smallestLarge;
    std::optional<QSize> largest;
    for (const QSize& size : resolutions) {
        if (size.width() > 600 && size.height() > 600 && (!smallestLarge || size.width() < smallestLarge->width()))
            smallestLarge = size;
        if (!largest || size.width() * size.height() > largest->width() * largest->height())
            largest = size;
    }
    return smallestLarge ? smallestLarge : largest;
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
}

Task<> BarcodeScannerPage::CloseDialogAsync() {
    // Only this page, and only once: a second close must not take the page underneath with it.
    if (closed_)
        return {};
    closed_ = true;
    navigationStarted_ = {};
    feed_.reset();
    if (camera_)
        camera_->stop();
    return Service::NavigationHelper->CloseModalAsync(Shared(this));
}

void BarcodeScannerPage::TurnTorchOff() {
    SetTorch(false);
}

void BarcodeScannerPage::ToggleTorch() {
    SetTorch(camera_ && camera_->torchMode() != QCamera::TorchOn);
}

void BarcodeScannerPage::SetTorch(bool on) {
    const QCamera::TorchMode mode = on ? QCamera::TorchOn : QCamera::TorchOff;
    const bool switched = camera_ && camera_->isTorchModeSupported(mode);
    if (switched)
        camera_->setTorchMode(mode);
    if (Model())
        Model()->NotifyTorchStatus(switched && on);
}

bool BarcodeScannerPage::HandleBackButton() {
    if (const auto model = Model())
        Detach(model->CloseAsync(true));
    else
        Detach(CloseDialogAsync());
    return true;
}

} // namespace Korvid
