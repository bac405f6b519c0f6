#pragma once

#include <optional>

namespace Korvid {

/// What a script asks of a photo that is to be taken.
struct PictureOption {
    /// The longer side after scaling.
    std::optional<int> MaxPixelDimension;
};

} // namespace Korvid
