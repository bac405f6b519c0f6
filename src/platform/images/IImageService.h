#pragma once

#include "framework/tasks/Task.h"
#include "platform/images/CodeFormat.h"

#include <QImage>

namespace Korvid {

/// Draws barcodes and scales pictures. Any thread may use it; the work happens on the pool.
///
/// A picture is turned upright by its EXIF orientation before it is scaled, and is enlarged if it is too small. One
/// that cannot be decoded fails with FormatException.
class IImageService {
public:
    virtual ~IImageService() = default;

    /// The longest side of a barcode that is drawn: scripts choose the size, and a slip of theirs must not take all
    /// memory.
    static constexpr double MaxBarcodeSide = 8192;

    /// A PNG file of black bars on a transparent ground, without quiet zone or text. It is larger than asked where the
    /// code needs more pixels. Fails with ArgumentException for a code that the format cannot carry.
    virtual Task<QByteArray> GetBarcodeImageAsByteArrayAsync(QString code, CodeFormat format, double height,
                                                             double width) = 0;
    /// The same drawing; a null image after any failure but the ArgumentException.
    virtual Task<QImage> GetBarcodeImageAsync(QString code, CodeFormat format, double height, double width) = 0;

    // The longer side becomes `size` pixels.
    virtual Task<QByteArray> ResizeToPngAsync(QByteArray picture, int size) = 0;
    virtual Task<QByteArray> ResizeToJpegAsync(QByteArray picture, int size, int qualityPercent) = 0;
    /// Replaces the target in one step, so it may be the source.
    virtual Task<> ResizeFileToJpegAsync(QString sourcePath, QString targetPath, int size, int qualityPercent) = 0;

    // The picture is centred on a canvas of `width` by `height`, which is transparent in a PNG and white in a JPEG.
    virtual Task<QByteArray> ResizeToPngAsync(QByteArray picture, int width, int height) = 0;
    virtual Task<QByteArray> ResizeToJpegAsync(QByteArray picture, int width, int height, int qualityPercent) = 0;
};

} // namespace Korvid
