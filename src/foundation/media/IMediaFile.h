#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// A photo that has just been taken. UI thread.
class IMediaFile {
public:
    virtual ~IMediaFile() = default;

    virtual QString Path() const = 0;
    /// In degrees, as its EXIF block asks.
    virtual int Rotation() const = 0;
    virtual void Delete() = 0;
    /// Scales the longer side down to `size` pixels, in place.
    virtual Task<> ResizeAsync(int size) = 0;
    virtual Task<QByteArray> GetDataAsArrayAsync() = 0;
};

} // namespace Korvid
