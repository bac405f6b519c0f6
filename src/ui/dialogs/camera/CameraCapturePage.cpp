#include "ui/dialogs/camera/CameraCapturePage.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/files/FileSystem.h"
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
    const Task<QString> capture = session_->CaptureAsync(path_);
    Detach(DiscardUnusedAsync(capture));
    std::optional<QString> saved;
    std::exception_ptr failure;
    try {
        saved = co_await WithTimeout(capture, CaptureTimeout);
    } catch (...) {
        failure = std::current_exception();
    }
    if (closed_)
        co_return;
    taken_ = saved;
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

Task<> CameraCapturePage::DiscardUnusedAsync(Task<QString> capture) {
    const auto self = Shared(this);
    ++capturing_;
    std::optional<QString> saved;
    try {
        saved = co_await capture;
    } catch (...) {
        // A failed or cut short shot may still have left a part of its file.
    }
    --capturing_;
    if (saved && saved != path_)
        written_.append(*saved);
    if (closed_ && capturing_ == 0)
        Discard();
}

void CameraCapturePage::Discard() {
    // The files of this page's shots are its own: none of them was handed out unless it is the one taken.
    QStringList paths = std::exchange(written_, {});
    paths.append(path_);
    for (const QString& path : paths) {
        if (path != taken_)
            FileSystem::TryDeleteFile(path);
    }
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
    // A shot still on its way discards its file once it ends, whenever the camera gets to write it.
    if (capturing_ == 0)
        Discard();
    co_await Service::NavigationHelper->CloseModalAsync(self);
}

bool CameraCapturePage::HandleBackButton() {
    Detach(CloseAsync());
    return true;
}

} // namespace Korvid
