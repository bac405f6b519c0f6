#pragma once

#include "foundation/media/IMediaFile.h"
#include "foundation/media/MediaStorageOptions.h"
#include "framework/events/Event.h"

namespace Korvid {

/// Lets the user capture or choose a photo or video. UI thread.
class IMediaPicker {
public:
    virtual ~IMediaPicker() = default;

    virtual bool IsCameraAvailable() const = 0;
    virtual bool IsPhotosSupported() const = 0;
    virtual bool IsVideosSupported() const = 0;

    /// Each gives null when the user cancels.
    virtual Task<std::shared_ptr<IMediaFile>> SelectPhotoAsync(CameraMediaStorageOptions options) = 0;
    virtual Task<std::shared_ptr<IMediaFile>> TakePhotoAsync(CameraMediaStorageOptions options) = 0;
    virtual Task<std::shared_ptr<IMediaFile>> SelectVideoAsync(VideoMediaStorageOptions options) = 0;
    virtual Task<std::shared_ptr<IMediaFile>> TakeVideoAsync(VideoMediaStorageOptions options) = 0;

    Event<std::shared_ptr<IMediaFile>> OnMediaSelected;
    Event<std::exception_ptr> OnError;
};

} // namespace Korvid
