#include "platform/images/ImageService.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "platform/files/FileStream.h"
#include "platform/files/FileSystem.h"
#include "platform/images/BarcodeRenderer.h"
#include "platform/images/PictureLayout.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace Korvid {
namespace {

constexpr int ScaleAttempts = 3;
/// 96 dots per inch, which every file that the service writes states, whatever screen the program runs on.
constexpr int DotsPerMeter = 3780;

void SetResolution(QImage& image) {
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
}

using LayoutRule = std::function<PictureLayout(QSize source)>;

struct Encoding {
    const char* Format;
    int Quality;
    Qt::GlobalColor Background;
};

constexpr Encoding Png{"png", -1, Qt::transparent};

Encoding Jpeg(int qualityPercent) {
    return {"jpeg", std::clamp(qualityPercent, 0, 100), Qt::white};
}

LayoutRule LongestSide(int size) {
    return [size](QSize source) {
        if (size <= 0)
            throw ArgumentException(u"The size of a picture must be positive."_s);
        return PictureLayout::LongestSide(source, size);
    };
}

LayoutRule FitIntoBox(QSize box) {
    return [box](QSize source) {
        if (box.isEmpty())
            throw ArgumentException(u"The size of a picture must be positive."_s);
        return PictureLayout::FitIntoBox(source, box);
    };
}

QByteArray Encode(const QImage& image, const Encoding& encoding) {
    QBuffer buffer;
    QImageWriter writer(&buffer, encoding.Format);
    writer.setQuality(encoding.Quality);
    if (!writer.write(image))
        throw IOException(u"The image could not be encoded: "_s + writer.errorString());
    return buffer.data();
}

/// The upright picture, and where it goes. Reads `file` only as far as the picture goes.
std::pair<QImage, PictureLayout> Decode(QIODevice& file, const LayoutRule& rule) {
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    std::optional<PictureLayout> layout;
    if (reader.format() == "jpeg" && !reader.size().isEmpty()) {
        // This codec can skip the detail that is not needed, which saves most of the time and memory for a photo.
        const bool isTurned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const auto turn = [&](QSize size) { return isTurned ? size.transposed() : size; };
        layout = rule(turn(reader.size()));
        reader.setScaledSize(turn(layout->Picture.size()).boundedTo(reader.size()));
    }
    const QImage image = reader.read();
    if (image.isNull())
        throw FormatException(u"The picture could not be decoded: "_s + reader.errorString());
    return {image, layout ? *layout : rule(image.size())};
}

QImage Compose(const QImage& picture, const PictureLayout& layout, Qt::GlobalColor background) {
    QImage canvas(layout.Canvas, QImage::Format_ARGB32_Premultiplied);
    const QImage scaled = picture.scaled(layout.Picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (canvas.isNull() || scaled.isNull())
        throw Exception(u"There is no memory for the scaled picture."_s);
    canvas.setColorSpace(picture.colorSpace());
    SetResolution(canvas);
    canvas.fill(background);
    QPainter(&canvas).drawImage(layout.Picture, scaled);
    return canvas;
}

/// Hands the scaled picture to `deliver` and answers what that does.
template <class Deliver = std::identity>
auto Resize(std::pair<QImage, PictureLayout> decoded, const Encoding& encoding, Deliver deliver = {}) {
    const auto& [picture, layout] = decoded;
    for (int attempt = 1;; ++attempt) {
        try {
            return deliver(Encode(Compose(picture, layout, encoding.Background), encoding));
        } catch (...) {
            if (attempt == ScaleAttempts)
                throw;
            Log::LogErrorException(std::current_exception(), "Exception while creating scaled image. Retrying..");
        }
    }
}

Task<QByteArray> ResizeAsync(QByteArray file, LayoutRule rule, Encoding encoding) {
    return Executor::Pool()->RunAsync([=] { return Resize(Decode(*OpenMemoryStream(file), rule), encoding); });
}

QImage DrawBarcode(const QString& code, CodeFormat format, double height, double width) {
    if (!(std::abs(height) <= IImageService::MaxBarcodeSide && std::abs(width) <= IImageService::MaxBarcodeSide))
        throw Exception(Format("A barcode cannot be drawn at {} by {} pixels.", width, height));
    QImage barcode = RenderBarcode(code, format, {int(width), int(height)});
    SetResolution(barcode);
    return barcode;
}

/// Whatever `draw` throws is logged once, under the operation that asked, and goes on to the caller.
template <class Draw>
auto Logged(Draw draw, std::source_location where = std::source_location::current()) {
    try {
        return draw();
    } catch (...) {
        Log::LogErrorException(std::current_exception(), {}, where);
        throw;
    }
}

} // namespace

Task<QByteArray> ImageService::GetBarcodeImageAsByteArrayAsync(QString code, CodeFormat format, double height,
                                                               double width) {
    return Executor::Pool()->RunAsync(
        [=] { return Logged([&] { return Encode(DrawBarcode(code, format, height, width), Png); }); });
}

Task<QImage> ImageService::GetBarcodeImageAsync(QString code, CodeFormat format, double height, double width) {
    return Executor::Pool()->RunAsync([=] {
        try {
            return Logged([&] { return DrawBarcode(code, format, height, width); });
        } catch (const ArgumentException&) {
            // The caller tells the user that the code does not fit its format.
            throw;
        } catch (...) {
            // Once more, as the image's failure: the image then shows nothing.
            Log::LogErrorException(std::current_exception());
            return QImage();
        }
    });
}

Task<QByteArray> ImageService::ResizeToPngAsync(QByteArray picture, int size) {
    return ResizeAsync(std::move(picture), LongestSide(size), Png);
}

Task<QByteArray> ImageService::ResizeToJpegAsync(QByteArray picture, int size, int qualityPercent) {
    return ResizeAsync(std::move(picture), LongestSide(size), Jpeg(qualityPercent));
}

Task<> ImageService::ResizeFileToJpegAsync(QString sourcePath, QString targetPath, int size, int qualityPercent) {
    return Executor::Pool()->RunAsync([=] {
        // From the file itself, which a hub can make as large as it likes: only the picture is read of it. The file
        // is closed before the target replaces it, which may be the same file.
        std::pair<QImage, PictureLayout> decoded = Decode(
            *OpenFileStream(sourcePath, FileMode::Open, FileAccess::Read, FileShare::ReadWrite), LongestSide(size));
        Resize(std::move(decoded), Jpeg(qualityPercent),
               [&](const QByteArray& jpeg) { FileSystem::Replace(targetPath, jpeg); });
    });
}

Task<QByteArray> ImageService::ResizeToPngAsync(QByteArray picture, int width, int height) {
    return ResizeAsync(std::move(picture), FitIntoBox({width, height}), Png);
}

Task<QByteArray> ImageService::ResizeToJpegAsync(QByteArray picture, int width, int height, int qualityPercent) {
    return ResizeAsync(std::move(picture), FitIntoBox({width, height}), Jpeg(qualityPercent));
}

} // namespace Korvid
