#pragma once

#include "foundation/media/IMediaFile.h"

#include <optional>

namespace Korvid {

/// Takes photos with the camera. UI thread.
class IMediaProvider {
public:
    virtual ~IMediaProvider() = default;

    /// Null when the user cancels.
    virtual Task<std::shared_ptr<IMediaFile>> TakePhotoAsync(std::optional<int> maxPixelDimension,
                                                             std::optional<int> percentQuality) = 0;
};

} // namespace Korvid
