#include "platform/media/PhotoFile.h"

#include "framework/support/Format.h"
#include "framework/tasks/Executor.h"
#include "platform/files/FileStream.h"
#include "platform/images/IImageService.h"

#include <QFile>
#include <QImageReader>

namespace Korvid {
namespace {

/// The turns of EXIF orientations 3, 6 and 8; mirrored ones and those of no or another orientation count as 0.
int RotationOf(QImageIOHandler::Transformations transformation) {
    switch (transformation) {
    case QImageIOHandler::TransformationRotate90:
        return 90;
    case QImageIOHandler::TransformationRotate180:
        return 180;
    case QImageIOHandler::TransformationRotate270:
        return 270;
    default:
        return 0;
    }
}

} // namespace

Task<std::shared_ptr<PhotoFile>> PhotoFile::CreateAsync(QString path, std::shared_ptr<IImageService> images) {
    const int rotation = co_await Executor::Pool()->RunAsync([path] {
        QImageReader reader(path);
        return RotationOf(reader.transformation());
    });
    co_return std::make_shared<PhotoFile>(path, rotation, std::move(images));
}

PhotoFile::PhotoFile(QString path, int rotation, std::shared_ptr<IImageService> images)
    : path_(std::move(path)), rotation_(rotation), images_(std::move(images)) {}

void PhotoFile::Delete() {
    QFile file(path_);
    if (!file.remove())
        throw IOException(Format("Could not delete '{}': {}", path_, file.errorString()));
}

Task<> PhotoFile::ResizeAsync(int size) {
    // The service reads the whole picture before it replaces the file in one step, so the source may be the target.
    co_await images_->ResizeFileToJpegAsync(path_, path_, size, ResizeQualityPercent);
    rotation_ = 0;
}

Task<QByteArray> PhotoFile::GetDataAsArrayAsync() {
    return Executor::Pool()->RunAsync([path = path_] { return ReadFileBytes(path); });
}

} // namespace Korvid
