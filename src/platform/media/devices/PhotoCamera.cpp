/*
 * Runs the default camera into the caller's video sink and saves photos from it as JPEG files.
 * Start builds a session that joins camera, capture and sink and starts the camera at once. Qt
 * answers by signals, which settle two task sources, one for readiness and one for the photo.
 * Await ReadyAsync before CaptureAsync, as Qt refuses a capture while it is not ready.
 */
#include "platform/media/devices/PhotoCamera.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCompletionSource.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>

namespace Korvid {
namespace {

/// The camera running into a sink, with a capture that saves JPEG files.
class CameraSession final : public QObject, public IPhotoSession {
public:
    CameraSession(const QCameraDevice& device, QVideoSink* sink, QSize resolution) : camera_(device) {
        session_.setCamera(&camera_);
        session_.setImageCapture(&capture_);
        session_.setVideoSink(sink);
        capture_.setFileFormat(QImageCapture::JPEG);
        // A default QSize is -1 by -1 and so not valid; the capture then keeps the resolution that
        // Qt chooses.
        if (resolution.isValid())
            capture_.setResolution(resolution);
        connect(&capture_, &QImageCapture::readyForCaptureChanged, this, [this](bool isReady) {
            if (isReady)
                ready_.TrySetCompleted();
        });
        connect(&capture_, &QImageCapture::imageSaved, this,
                [this](int, const QString& fileName) { saved_.TrySetResult(fileName); });
        connect(&capture_, &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString& message) { Fail(message); });
        connect(&camera_, &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString& message) { Fail(message); });
        camera_.start();
    }

    ~CameraSession() override { camera_.stop(); }

    Task<> ReadyAsync() override { return ready_.GetTask(); }

    Task<QString> CaptureAsync(QString path) override {
        // A task source settles once, so each photo needs a new one. It is in place before the
        // capture starts, because Qt may report an error from inside captureToFile.
        saved_ = {};
        capture_.captureToFile(path);
        return saved_.GetTask();
    }

private:
    // An error can come while the camera starts or while a photo is saved, so both sources get it
    // and whoever waits on either wakes.
    void Fail(const QString& message) {
        const auto failure = std::make_exception_ptr(IOException(Format("The camera failed: {}", message)));
        ready_.TrySetException(failure);
        saved_.TrySetException(failure);
    }

    QCamera camera_;
    QImageCapture capture_;
    QMediaCaptureSession session_;
    TaskCompletionSource<> ready_;
    TaskCompletionSource<QString> saved_;
};

} // namespace

std::unique_ptr<IPhotoSession> PhotoCamera::Start(QVideoSink* sink, QSize resolution) {
    thread_.Check();
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        Log::LogInfo("There is no camera to take a photo with");
        return nullptr;
    }
    return std::make_unique<CameraSession>(device, sink, resolution);
}

} // namespace Korvid
