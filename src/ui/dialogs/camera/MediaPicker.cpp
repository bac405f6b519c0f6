#include "ui/dialogs/camera/MediaPicker.h"

#include "foundation/logging/Log.h"
#include "foundation/media/MediaFileHelpers.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/errors/Exception.h"
#include "platform/files/FileSystem.h"
#include "platform/media/PhotoFile.h"

#include <QFileInfo>

namespace Korvid {

MediaPicker::MediaPicker(QString mediaRoot, std::shared_ptr<IMediaProvider> camera, PicturePicking pickPicture,
                         std::shared_ptr<IImageService> images, std::shared_ptr<const IDateTimeService> clock)
    : mediaRoot_(std::move(mediaRoot)),
      camera_(std::move(camera)),
      pickPicture_(std::move(pickPicture)),
      images_(std::move(images)),
      clock_(std::move(clock)) {}

Task<std::shared_ptr<IMediaFile>> MediaPicker::SelectPhotoAsync(CameraMediaStorageOptions options) {
    return ReportAsync(PickPhotoAsync(std::move(options)));
}

Task<std::shared_ptr<IMediaFile>> MediaPicker::TakePhotoAsync(CameraMediaStorageOptions options) {
    return ReportAsync(CapturePhotoAsync(std::move(options)));
}

Task<std::shared_ptr<IMediaFile>> MediaPicker::SelectVideoAsync(VideoMediaStorageOptions) {
    return ReportAsync(Task<std::shared_ptr<IMediaFile>>::FromException(
        std::make_exception_ptr(NotSupportedException("This device offers no videos to select."))));
}

Task<std::shared_ptr<IMediaFile>> MediaPicker::TakeVideoAsync(VideoMediaStorageOptions) {
    return ReportAsync(Task<std::shared_ptr<IMediaFile>>::FromException(
        std::make_exception_ptr(NotSupportedException("This device records no videos."))));
}

Task<std::shared_ptr<IMediaFile>> MediaPicker::ReportAsync(Task<std::shared_ptr<IMediaFile>> pick) {
    thread_.Check();
    const auto self = shared_from_this();
    std::shared_ptr<IMediaFile> file;
    std::exception_ptr failure;
    try {
        file = co_await std::move(pick);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        self->OnError.Raise({.Error = failure});
        std::rethrow_exception(failure);
    }
    if (file)
        self->OnMediaSelected.Raise({.MediaFile = file});
    co_return file;
}

Task<std::shared_ptr<IMediaFile>> MediaPicker::PickPhotoAsync(CameraMediaStorageOptions options) {
    MediaFileHelpers::VerifyOptions(options);
    const auto self = shared_from_this();
    const std::optional<QString> picked = co_await self->pickPicture_();
    if (!picked)
        co_return nullptr;
    co_return co_await self->StoreAsync(*picked, std::move(options));
}

Task<std::shared_ptr<IMediaFile>> MediaPicker::CapturePhotoAsync(CameraMediaStorageOptions options) {
    MediaFileHelpers::VerifyOptions(options);
    if (!camera_)
        throw NotSupportedException("This device has no camera.");
    const auto self = shared_from_this();
    const std::shared_ptr<IMediaFile> taken =
        co_await camera_->TakePhotoAsync(options.MaxPixelDimension, options.PercentQuality);
    if (!taken)
        co_return nullptr;
    const QString path = taken->Path();
    std::shared_ptr<IMediaFile> stored = co_await self->StoreAsync(path, std::move(options));
    // The camera's own file was only on its way.
    try {
        taken->Delete();
    } catch (const std::exception& error) {
        Log::LogWarn("The camera's photo stays at '{}': {}", path, error.what());
    }
    co_return stored;
}

Task<std::shared_ptr<IMediaFile>> MediaPicker::StoreAsync(QString path, CameraMediaStorageOptions options) {
    const QString target = MediaFileHelpers::GetUniqueMediaFileWithPath(
        options, mediaRoot_, clock_->Now(), [](const QString& candidate) { return QFileInfo::exists(candidate); });
    FileSystem::CreatePrivateDirectory(QFileInfo(target).absolutePath());
    FileSystem::CopyFile(path, target, false);
    co_return co_await PhotoFile::CreateAsync(target, images_);
}

} // namespace Korvid
