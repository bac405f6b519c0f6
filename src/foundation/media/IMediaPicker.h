#pragma once

#include "foundation/media/IMediaFile.h"
#include "foundation/media/MediaStorageOptions.h"
#include "framework/events/Event.h"

#include <exception>

namespace Korvid {

/// A file that a picker selected or captured.
struct MediaPickerArgs {
    std::shared_ptr<IMediaFile> MediaFile;
};

/// Why a picker could not give a file.
struct MediaPickerErrorArgs {
    std::exception_ptr Error;
};

/// Selects photos and videos from the device's pictures, or captures them with its camera. UI thread.
class IMediaPicker {
public:
    virtual ~IMediaPicker() = default;

    virtual bool IsCameraAvailable() const = 0;
    virtual bool IsPhotosSupported() const = 0;
    virtual bool IsVideosSupported() const = 0;

    /// Each file that an operation below gives.
    Event<MediaPickerArgs> OnMediaSelected;
    /// Each failure of an operation below, which then fails with it too.
    Event<MediaPickerErrorArgs> OnError;

    /// Each gives null when the user cancels. Each fails with ArgumentException for options whose directory is no
    /// relative folder within the media root, and with NotSupportedException for what the device cannot do.
    virtual Task<std::shared_ptr<IMediaFile>> SelectPhotoAsync(CameraMediaStorageOptions options) = 0;
    virtual Task<std::shared_ptr<IMediaFile>> TakePhotoAsync(CameraMediaStorageOptions options) = 0;
    virtual Task<std::shared_ptr<IMediaFile>> SelectVideoAsync(VideoMediaStorageOptions options) = 0;
    virtual Task<std::shared_ptr<IMediaFile>> TakeVideoAsync(VideoMediaStorageOptions options) = 0;
};

} // namespace Korvid
