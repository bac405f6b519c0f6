#pragma once

#include "framework/tasks/Task.h"

#include <optional>

namespace Korvid {

/// A photo that was taken. It keeps no file open between calls. Any thread.
class IMediaFile {
public:
    virtual ~IMediaFile() = default;

    virtual QString Path() const = 0;
    /// Clockwise degrees by which the picture is to be turned to stand upright: 0, 90, 180 or 270.
    virtual int Rotation() const = 0;
    /// Returns when the file is gone.
    virtual void Delete() = 0;
    /// Replaces the file with an upright JPEG whose longer side is `size` pixels.
    virtual Task<> ResizeAsync(int size) = 0;
    virtual Task<QByteArray> GetDataAsArrayAsync() = 0;
};

/// Takes photos with the camera. UI thread.
class IMediaProvider {
public:
    virtual ~IMediaProvider() = default;

    /// Null when no photo was taken. `percentQuality` is not used on a desktop.
    virtual Task<std::shared_ptr<IMediaFile>> TakePhotoAsync(std::optional<int> maxPixelDimension = std::nullopt,
                                                             std::optional<int> percentQuality = std::nullopt) = 0;
};

} // namespace Korvid
