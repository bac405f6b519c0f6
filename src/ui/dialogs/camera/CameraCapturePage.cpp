#include "ui/dialogs/camera/CameraCapturePage.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/tasks/TaskCombinators.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

REGISTER_VIEW(CameraCapturePage, "Tambrel.Dialogs", "CameraCaptureView");

CameraCapturePage::CameraCapturePage(std::shared_ptr<IPhotoCamera> camera) : camera_(std::move(camera)) {}

CameraCapturePage::~CameraCapturePage() = default;

Task<std::optional<QString>> CameraCapturePage::TakeAsync(QSize resolution, QString path) {
    const auto self = Shared(this);
    resolution_ = resolution;
    path_ = std::move(path);
    co_await Service::NavigationHelper->PushModalAsync(
        self, {.WaitForClose = true, .Animate = true, .Settings = {.ForceAwake = true}});
    co_return taken_;
}

void CameraCapturePage::AttachPreviewImpl(CameraPreview* preview) {
    if (!preview || sink_ || closed_)
        return;
    sink_ = preview->Frames();
    session_ = sink_ ? camera_->Start(sink_->VideoSink(), resolution_) : nullptr;
    if (!session_) {
        SetMessage(Texts::General(u"Camera_NoCamera"_s));
        return;
    }
    Detach(WaitUntilReadyAsync());
}

Task<> CameraCapturePage::WaitUntilReadyAsync() {
    const auto self = Shared(this);
    std::exception_ptr failure;
    try {
        co_await WithTimeout(session_->ReadyAsync(), ReadyTimeout);
    } catch (...) {
        failure = std::current_exception();
    }
    if (closed_ || !session_)
        co_return;
    if (failure) {
        Log::LogWarn("The camera did not start: {}", Describe(failure));
        GiveUp(u"Camera_NotResponding"_s);
        co_return;
    }
    Log::LogInfo("The camera is ready for a photo");
    SetCanTake(true);
}

Task<> CameraCapturePage::ShutterAsync() {
    if (!CanTake() || !session_)
        co_return;
    const auto self = Shared(this);
    SetCanTake(false);
    SetMessage({});
    std::exception_ptr failure;
    try {
        taken_ = co_await WithTimeout(session_->CaptureAsync(path_), CaptureTimeout);
    } catch (...) {
        failure = std::current_exception();
    }
    if (closed_)
        co_return;
    if (!failure) {
        Log::LogInfo("The camera took a photo");
        co_await CloseAsync();
        co_return;
    }
    Log::LogWarn("The camera took no photo: {}", Describe(failure));
    if (ExceptionAs<TimeoutException>(failure)) {
        GiveUp(u"Camera_NotResponding"_s);
        co_return;
    }
    // A single failed shot leaves the camera running, so the user may try again.
    SetMessage(Texts::General(u"Camera_PhotoFailed"_s));
    SetCanTake(true);
}

void CameraCapturePage::GiveUp(const QString& textId) {
    session_.reset();
    SetCanTake(false);
    SetMessage(Texts::General(textId));
}

Task<> CameraCapturePage::CloseAsync() {
    // Only this page, and only once: a second close must not take the page underneath with it.
    if (closed_)
        co_return;
    const auto self = Shared(this);
    closed_ = true;
    SetCanTake(false);
    session_.reset();
    co_await Service::NavigationHelper->CloseModalAsync(self);
}

bool CameraCapturePage::HandleBackButton() {
    Detach(CloseAsync());
    return true;
}

} // namespace Korvid
