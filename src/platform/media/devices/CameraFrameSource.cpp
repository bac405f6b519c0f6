/*
 * Streams the default camera's picture into a video sink for the barcode scanner. Start makes a
 * stream that picks a resolution, connects the camera's signals and starts it at once. A failure
 * before the camera runs reaches the caller through the started task, a later one through the
 * Stopped event.
 */
#include "platform/media/devices/CameraFrameSource.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCompletionSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>

namespace Korvid {
namespace {

class CameraStream final : public IFrameStream {
public:
    CameraStream(const QCameraDevice& device, QVideoSink* sink) : camera_(device) {
        QList<QSize> resolutions;
        const QList<QCameraFormat> formats = device.videoFormats();
        for (const QCameraFormat& format : formats)
            resolutions.append(format.resolution());
        // With no formats listed there is nothing to choose, and the camera keeps its default
        // format.
        if (const std::optional<QSize> chosen = CameraFrameSource::SelectResolution(resolutions)) {
            // The chosen size comes from this same list, so the search finds an entry; of several
            // formats with that size it takes the first.
            const auto format = std::ranges::find(formats, *chosen, &QCameraFormat::resolution);
            camera_.setCameraFormat(*format);
        }
        session_.setCamera(&camera_);
        session_.setVideoSink(sink);
        QObject::connect(&camera_, &QCamera::activeChanged, &camera_, [this](bool active) {
            if (active) {
                running_ = true;
                started_.TrySetCompleted();
            } else {
                EndRun(u"The camera stopped."_s);
            }
        });
        QObject::connect(&camera_, &QCamera::errorOccurred, &camera_, [this](QCamera::Error, const QString& message) {
            // After a successful start this has no effect, and EndRun reports the error instead.
            // Before one, `running_` is false and only the task fails.
            started_.TrySetException(std::make_exception_ptr(IOException(Format("The camera failed: {}", message))));
            EndRun(Format("The camera failed: {}", message));
        });
        camera_.start();
    }

    ~CameraStream() override {
        // Our own stop is no news.
        running_ = false;
        camera_.stop();
    }

    Task<> StartedAsync() override { return started_.GetTask(); }

    bool SetTorch(bool on) override {
        const QCamera::TorchMode mode = on ? QCamera::TorchOn : QCamera::TorchOff;
        // Asked for off as well as on, so a camera without a light gives false for both.
        if (!camera_.isTorchModeSupported(mode))
            return false;
        camera_.setTorchMode(mode);
        return true;
    }

private:
    /// Once, for a camera that ran.
    void EndRun(const QString& reason) {
        // The flag is cleared before the event is raised, so an error followed by the camera going
        // inactive is reported once, with the first reason.
        if (std::exchange(running_, false))
            Stopped.Raise(reason);
    }

    QCamera camera_;
    QMediaCaptureSession session_;
    TaskCompletionSource<> started_;
    bool running_ = false;
};

} // namespace

std::unique_ptr<IFrameStream> CameraFrameSource::Start(QVideoSink* sink) {
    thread_.Check();
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        Log::LogInfo("The barcode scanner has no camera.");
        return nullptr;
    }
    return std::make_unique<CameraStream>(device, sink);
}

// Prefers the narrowest size with both sides above 600, otherwise the one with the most pixels.
// From 640x480, 1280x720 and 1920x1080 it takes 1280x720, as 480 is too low; from 320x240 and
// 640x480 it takes 640x480.
std::optional<QSize> CameraFrameSource::SelectResolution(const QList<QSize>& resolutions) {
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

} // namespace Korvid
