#pragma once

#include <QSize>

#include <optional>

namespace Korvid {

/// The largest photos that a capture may take, after the sizes of the usual camera modes.
enum class MaxPhotoResolution { HighestAvailable, SmallVga, MediumXga, Large3M, VeryLarge5M };

/// The mode for the longest side that a caller wants.
MaxPhotoResolution ToMaxResolution(std::optional<int> maxPixelDimension);
/// Empty for the highest available.
QSize SizeOf(MaxPhotoResolution resolution);

} // namespace Korvid
