#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/media/IPhotoCamera.h"

#include <optional>

namespace Korvid {

/// The largest photos that a capture may take, after the sizes of the usual camera modes.
enum class MaxPhotoResolution { HighestAvailable, SmallVga, MediumXga, Large3M, VeryLarge5M };

/// The mode for the longest side that a caller wants.
MaxPhotoResolution ToMaxResolution(std::optional<int> maxPixelDimension);
/// Empty for the highest available.
QSize SizeOf(MaxPhotoResolution resolution);

/// The default camera through Qt Multimedia, taking JPEG photos. UI thread.
class PhotoCamera final : public IPhotoCamera {
public:
    /// Null without a camera, with a line in the log.
    std::unique_ptr<IPhotoSession> Start(QVideoSink* sink, QSize resolution) override;

private:
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
