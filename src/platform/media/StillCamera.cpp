/*
 * Gives a copy of one configured JPEG as each photo, ignoring the wanted size and quality. The
 * copy is made on the pool, and the new file is then wrapped like a camera's.
 */
#include "platform/media/StillCamera.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "platform/files/FileInfo.h"
#include "platform/files/FileSystem.h"
#include "platform/media/PhotoFile.h"

#include <QUuid>

namespace Korvid {

StillCamera::StillCamera(Options options, std::shared_ptr<IImageService> images)
    : options_(std::move(options)), images_(std::move(images)) {}

Task<std::shared_ptr<IMediaFile>> StillCamera::TakePhotoAsync(std::optional<int> /*maxPixelDimension*/,
                                                              std::optional<int> /*percentQuality*/) {
    const QString path = JoinPath(options_.PhotoFolder, QUuid::createUuid().toString(QUuid::WithoutBraces) + u".jpg"_s);
    // The job takes its strings by value, so it needs nothing of this object while it runs. The
    // folder must exist before the copy.
    co_await Executor::Pool()->RunAsync([picture = options_.Picture, folder = options_.PhotoFolder, path] {
        FileSystem::CreatePrivateDirectory(folder);
        FileSystem::CopyFile(picture, path, false);
    });
    Log::LogInfo("The still camera took a copy of '{}'", options_.Picture);
    auto images = images_;
    co_return co_await PhotoFile::CreateAsync(path, std::move(images));
}

} // namespace Korvid
