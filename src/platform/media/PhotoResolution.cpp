/*
 * Maps the longest side that a caller wants to a capture mode, and that mode to a size in pixels.
 * A wish of 800 becomes MediumXga and then 1024 by 768.
 */
#include "platform/media/PhotoResolution.h"

namespace Korvid {

MaxPhotoResolution ToMaxResolution(std::optional<int> maxPixelDimension) {
    // No wish and one above 5120 are treated alike: no limit.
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
    // Reached for HighestAvailable; the result is an invalid size, not 0 by 0.
    return {};
}

} // namespace Korvid
