#pragma once

#include "foundation/media/IMediaProvider.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/media/IPhotoCamera.h"

namespace Korvid {

class IImageService;

/// Takes JPEG photos on a camera page of its own for each, into a folder of its own. UI thread.
class MediaProvider final : public IMediaProvider {
public:
    /// "tambrel/photos" in the user's cache folder.
    static QString DefaultPhotoFolder();

    MediaProvider(std::shared_ptr<IPhotoCamera> camera, std::shared_ptr<IImageService> images,
                  QString photoFolder = DefaultPhotoFolder());

    /// Null when the user closes the page without a photo, also when there is no camera to take one.
    Task<std::shared_ptr<IMediaFile>> TakePhotoAsync(std::optional<int> maxPixelDimension,
                                                     std::optional<int> percentQuality) override;

private:
    const std::shared_ptr<IPhotoCamera> camera_;
    const std::shared_ptr<IImageService> images_;
    const QString photoFolder_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
