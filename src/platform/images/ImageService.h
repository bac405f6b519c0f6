/*
 * Declares the Qt implementation whose methods each put their work on the executor's pool as one
 * job, so a bad size or picture fails the returned task rather than the call.
 */
#pragma once

#include "platform/images/IImageService.h"

namespace Korvid {

/// The image service over Qt's codecs. It has no state, so any thread may use it.
class ImageService final : public IImageService {
public:
    Task<QByteArray> GetBarcodeImageAsByteArrayAsync(QString code, CodeFormat format, double height,
                                                     double width) override;
    Task<QImage> GetBarcodeImageAsync(QString code, CodeFormat format, double height, double width) override;

    Task<QByteArray> ResizeToPngAsync(QByteArray picture, int size) override;
    Task<QByteArray> ResizeToJpegAsync(QByteArray picture, int size, int qualityPercent) override;
    // The source is decoded and closed before the target is replaced; scaling, encoding and
    // replacing are tried together, up to three times.
    Task<> ResizeFileToJpegAsync(QString sourcePath, QString targetPath, int size, int qualityPercent) override;
    Task<QByteArray> ResizeToPngAsync(QByteArray picture, int width, int height) override;
    Task<QByteArray> ResizeToJpegAsync(QByteArray picture, int width, int height, int qualityPercent) override;
};

} // namespace Korvid
