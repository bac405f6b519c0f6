#pragma once

#include "foundation/media/IMediaProvider.h"

namespace Korvid {

class IImageService;

/// Stands in for the camera where a run has none: each photo is a fresh copy of one JPEG, which then goes the way of
/// a real photo. Only a test's client registers it. UI thread.
class StillCamera final : public IMediaProvider {
public:
    struct Options {
        /// The JPEG that every photo is.
        QString Picture;
        QString PhotoFolder;
    };

    StillCamera(Options options, std::shared_ptr<IImageService> images);

    /// Fails with an IOException when the picture cannot be copied.
    Task<std::shared_ptr<IMediaFile>> TakePhotoAsync(std::optional<int> maxPixelDimension,
                                                     std::optional<int> percentQuality) override;

private:
    const Options options_;
    const std::shared_ptr<IImageService> images_;
};

} // namespace Korvid
