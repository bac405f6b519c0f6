#pragma once

#include "foundation/media/IMediaPicker.h"
#include "foundation/media/IMediaProvider.h"
#include "framework/tasks/ThreadAffinity.h"

#include <functional>
#include <optional>

namespace Korvid {

class IDateTimeService;
class IImageService;

/// The device's media picker on a desktop: photos from the camera page or from a picture that the user picks, and no
/// videos, which a desktop neither records nor offers from a gallery. Each photo is stored where its options say,
/// under the media root; a picked picture as a copy, so that deleting the file leaves the user's own. UI thread.
class MediaPicker final : public IMediaPicker, public std::enable_shared_from_this<MediaPicker> {
public:
    /// Gives the path of the picture that the user picked, or none when the user cancels.
    using PicturePicking = std::function<Task<std::optional<QString>>()>;

    /// A null `camera` for a device without one. `clock` names the photos that the options leave unnamed.
    MediaPicker(QString mediaRoot, std::shared_ptr<IMediaProvider> camera, PicturePicking pickPicture,
                std::shared_ptr<IImageService> images, std::shared_ptr<const IDateTimeService> clock);

    bool IsCameraAvailable() const override { return camera_ != nullptr; }
    bool IsPhotosSupported() const override { return true; }
    bool IsVideosSupported() const override { return false; }

    Task<std::shared_ptr<IMediaFile>> SelectPhotoAsync(CameraMediaStorageOptions options) override;
    Task<std::shared_ptr<IMediaFile>> TakePhotoAsync(CameraMediaStorageOptions options) override;
    Task<std::shared_ptr<IMediaFile>> SelectVideoAsync(VideoMediaStorageOptions options) override;
    Task<std::shared_ptr<IMediaFile>> TakeVideoAsync(VideoMediaStorageOptions options) override;

private:
    /// Raises the events for what `pick` gives.
    Task<std::shared_ptr<IMediaFile>> ReportAsync(Task<std::shared_ptr<IMediaFile>> pick);
    Task<std::shared_ptr<IMediaFile>> PickPhotoAsync(CameraMediaStorageOptions options);
    Task<std::shared_ptr<IMediaFile>> CapturePhotoAsync(CameraMediaStorageOptions options);
    /// Copies `path` to where `options` put a new photo.
    Task<std::shared_ptr<IMediaFile>> StoreAsync(QString path, CameraMediaStorageOptions options);

    const QString mediaRoot_;
    const std::shared_ptr<IMediaProvider> camera_;
    const PicturePicking pickPicture_;
    const std::shared_ptr<IImageService> images_;
    const std::shared_ptr<const IDateTimeService> clock_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
