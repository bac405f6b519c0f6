/*
 * Gets one photo by opening a camera page on a fresh path in the photo folder and wrapping what
 * the page gives back as a media file.
 */
#include "ui/dialogs/camera/MediaProvider.h"

#include "foundation/logging/Log.h"
#include "platform/files/FileInfo.h"
#include "platform/files/FileSystem.h"
#include "platform/media/PhotoFile.h"
#include "platform/media/PhotoResolution.h"
#include "ui/dialogs/camera/CameraCapturePage.h"

#include <QStandardPaths>
#include <QUuid>

namespace Korvid {

QString MediaProvider::DefaultPhotoFolder() {
    return JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), u"tambrel/photos"_s);
}

MediaProvider::MediaProvider(std::shared_ptr<IPhotoCamera> camera, std::shared_ptr<IImageService> images,
                             QString photoFolder)
    : camera_(std::move(camera)), images_(std::move(images)), photoFolder_(std::move(photoFolder)) {}

// Only the size limit reaches the page, turned into a resolution first; the quality is ignored.
Task<std::shared_ptr<IMediaFile>> MediaProvider::TakePhotoAsync(std::optional<int> maxPixelDimension,
                                                                std::optional<int> /*percentQuality*/) {
    thread_.Check();
    // Done for each photo, since a cache folder may be cleared while the program runs.
    FileSystem::CreatePrivateDirectory(photoFolder_);
    const QString path = JoinPath(photoFolder_, QUuid::createUuid().toString(QUuid::WithoutBraces) + u".jpg"_s);
    // This copy lives in the coroutine, so nothing after the wait for the page reads a member.
    auto images = images_;
    const auto page = Make<CameraCapturePage>(camera_);
    const std::optional<QString> taken = co_await page->TakeAsync(SizeOf(ToMaxResolution(maxPixelDimension)), path);
    if (!taken) {
        Log::LogDebug("The camera page closed without a photo");
        co_return nullptr;
    }
    co_return co_await PhotoFile::CreateAsync(*taken, std::move(images));
}

} // namespace Korvid
