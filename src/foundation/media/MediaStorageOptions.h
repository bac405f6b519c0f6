#pragma once

#include "foundation/values/TimeSpan.h"

#include <optional>

namespace Korvid {

enum class CameraDevice { Rear, Front };

enum class VideoQuality { Low, Medium, High };

/// Where and how large a captured photo or video is stored.
struct MediaStorageOptions {
    virtual ~MediaStorageOptions() = default;
    virtual bool IsPhoto() const { return true; }

    /// Relative to the media root.
    QString Directory;
    /// Empty for one made from the time.
    QString Name;
    /// The longer side after scaling.
    std::optional<int> MaxPixelDimension;
    std::optional<int> PercentQuality;
};

struct CameraMediaStorageOptions : MediaStorageOptions {
    CameraDevice DefaultCamera = CameraDevice::Rear;
    bool SaveMediaOnCapture = true;
};

struct VideoMediaStorageOptions : CameraMediaStorageOptions {
    bool IsPhoto() const override { return false; }

    TimeSpan DesiredLength = 10min;
    VideoQuality Quality = VideoQuality::High;
};

} // namespace Korvid
