#pragma once

#include "foundation/media/IMediaProvider.h"

#include <QSize>

namespace Korvid {

class IImageService;

/// The largest photos that a capture may take, after the sizes of the usual camera modes.
enum class MaxPhotoResolution { HighestAvailable, SmallVga, MediumXga, Large3M, VeryLarge5M };

/// The mode for the longest side that a caller wants.
MaxPhotoResolution ToMaxResolution(std::optional<int> maxPixelDimension);
/// Empty for the highest available.
QSize SizeOf(MaxPhotoResolution resolution);

/// Takes JPEG photos with the default camera through Qt Multimedia, into a folder of its own. Without a camera it
/// takes none, with a line in the log. UI thread.
class MediaProvider final : public IMediaProvider {
public:
    /// "tambrel/photos" in the user's cache folder.
    static QString DefaultPhotoFolder();

    explicit MediaProvider(std::shared_ptr<IImageService> images, QString photoFolder = DefaultPhotoFolder());

    Task<std::shared_ptr<IMediaFile>> TakePhotoAsync(std::optional<int> maxPixelDimension,
                                                     std::optional<int> percentQuality) override;

private:
    const std::shared_ptr<IImageService> images_;
    const QString photoFolder_;
};

} // namespace Korvid
