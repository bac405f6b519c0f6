#pragma once

#include "foundation/media/IMediaFile.h"

namespace Korvid {

class IImageService;

/// A photo that the camera took: a JPEG file with the rotation of its EXIF orientation. Any thread.
class PhotoFile final : public IMediaFile {
public:
    static constexpr int ResizeQualityPercent = 50;

    /// Reads the orientation; a picture without one is upright.
    static Task<std::shared_ptr<PhotoFile>> CreateAsync(QString path, std::shared_ptr<IImageService> images);

    PhotoFile(QString path, int rotation, std::shared_ptr<IImageService> images);

    QString Path() const override { return path_; }
    int Rotation() const override { return rotation_; }
    void Delete() override;
    /// The resized picture is upright, so its rotation is 0 afterwards.
    Task<> ResizeAsync(int size) override;
    Task<QByteArray> GetDataAsArrayAsync() override;

private:
    const QString path_;
    std::atomic<int> rotation_;
    const std::shared_ptr<IImageService> images_;
};

} // namespace Korvid
