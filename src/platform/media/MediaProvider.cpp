/*
 * Takes a JPEG photo with the default camera and wraps the saved file as a media file. The
 * provider picks a fresh path and a resolution, then waits for a one-use shot object that turns
 * Qt's camera signals into a single task. That task ends with the saved file's name or with an
 * IOException, which passes through the wait to the caller.
 */
#include "platform/media/MediaProvider.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/files/FileInfo.h"
#include "platform/files/FileSystem.h"
#include "platform/media/PhotoFile.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QStandardPaths>
#include <QUuid>

namespace Korvid {
namespace {

/// One photo from the camera: it starts the camera, takes the picture when the camera is ready and stops.
class CameraShot final : public QObject {
public:
    // The signals are connected here, before TakeAsync starts the camera, so that a camera that is
    // ready or fails at once is still heard.
    CameraShot(const QCameraDevice& device, QSize resolution, const QString& path) : camera_(device) {
        session_.setCamera(&camera_);
        session_.setImageCapture(&capture_);
        capture_.setFileFormat(QImageCapture::JPEG);
        // An invalid size, as SizeOf gives for the highest available, leaves the choice of
        // resolution to Qt.
        if (resolution.isValid())
            capture_.setResolution(resolution);
        connect(&capture_, &QImageCapture::readyForCaptureChanged, this, [this, path](bool isReady) {
            // The capture becomes ready again after a picture has been taken; the flag keeps that
            // from taking a second one.
            if (isReady && !hasCaptured_) {
                hasCaptured_ = true;
                capture_.captureToFile(path);
            }
        });
        connect(&capture_, &QImageCapture::imageSaved, this, [this](int, const QString& fileName) {
            camera_.stop();
            // The first outcome counts: an error reported after the save no longer changes the
            // task.
            done_.TrySetResult(fileName);
        });
        connect(&capture_, &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString& message) { Fail(message); });
        connect(&camera_, &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString& message) { Fail(message); });
    }

    Task<QString> TakeAsync() {
        camera_.start();
        return done_.GetTask();
    }

private:
    // Serves errors of both the camera and the capture, which may each report the same failure;
    // TrySetException lets the second pass without effect.
    void Fail(const QString& message) {
        camera_.stop();
        done_.TrySetException(std::make_exception_ptr(IOException(Format("The camera failed: {}", message))));
    }

    QCamera camera_;
    QImageCapture capture_;
    QMediaCaptureSession session_;
    TaskCompletionSource<QString> done_;
    bool hasCaptured_ = false;
};

} // namespace

// The bounds are inclusive: 1024 gives MediumXga, 1025 gives Large3M, and 5120 is the last value
// to give VeryLarge5M. Zero and negative values fall into SmallVga.
MaxPhotoResolution ToMaxResolution(std::optional<int> maxPixelDimension) {
    if (!maxPixelDimension || *maxPixelDimension > 5120)
        return MaxPhotoResolution::HighestAvailable;
    if (*maxPixelDimension <= 320)
        return MaxPhotoResolution::SmallVga;
    if (*maxPixelDimension <= 1024)
        return MaxPhotoResolution::MediumXga;
    if (*maxPixelDimension <= 1920)
        return MaxPhotoResolution::Large3M;
    return MaxPhotoResolution::VeryLarge5M;
}

QSize SizeOf(MaxPhotoResolution resolution) {
    switch (resolution) {
    case MaxPhotoResolution::SmallVga:
        return {640, 480};
    case MaxPhotoResolution::MediumXga:
        return {1024, 768};
    case MaxPhotoResolution::Large3M:
        return {2048, 1536};
    case MaxPhotoResolution::VeryLarge5M:
        return {2592, 1944};
    case MaxPhotoResolution::HighestAvailable:
        break;
    }
    // A default QSize is invalid, which is how the constructor of the shot tells that no size was
    // asked for.
    return {};
}

QString MediaProvider::DefaultPhotoFolder() {
    return JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), u"tambrel/photos"_s);
}

MediaProvider::MediaProvider(std::shared_ptr<IImageService> images, QString photoFolder)
    : images_(std::move(images)), photoFolder_(std::move(photoFolder)) {}

Task<std::shared_ptr<IMediaFile>> MediaProvider::TakePhotoAsync(std::optional<int> maxPixelDimension,
                                                                std::optional<int> /*percentQuality*/) {
    const QCameraDevice camera = QMediaDevices::defaultVideoInput();
    if (camera.isNull()) {
        Log::LogInfo("There is no camera: no photo is taken");
        co_return nullptr;
    }
    FileSystem::CreatePrivateDirectory(photoFolder_);
    // A new UUID for each photo keeps one shot from writing over another's file.
    const QString path = JoinPath(photoFolder_, QUuid::createUuid().toString(QUuid::WithoutBraces) + u".jpg"_s);
    const auto shot = std::make_shared<CameraShot>(camera, SizeOf(ToMaxResolution(maxPixelDimension)), path);
    // Copied before the wait, so that nothing after it reads a member of the provider. The shot
    // itself is held by the coroutine until the photo is done.
    auto images = images_;
    const QString saved = co_await shot->TakeAsync();
    co_return co_await PhotoFile::CreateAsync(saved, std::move(images));
}

} // namespace Korvid
