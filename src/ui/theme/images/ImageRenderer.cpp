/*
 * Render looks at the first bytes to choose the vector or the raster path, replaces a failed
 * result with a transparent pixel, then tints and cuts the image as the request asks. NaturalSize
 * makes the same choice but paints nothing. Both read from the device's current position, so a
 * device that has been read must be rewound before the next call.
 */
#include "ui/theme/images/ImageRenderer.h"

#include "ui/theme/images/ImageRequest.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

namespace Korvid::ImageRenderer {
namespace {

// A vector image may claim any size of its own.
constexpr QSize LargestVectorSize(8192, 8192);

bool IsVector(QIODevice& content) {
    // Peeking leaves the position alone, so the decoder still gets the content from its start.
    const QByteArray start = content.peek(64);
    // A byte order mark of three bytes and any white space may come before the '<'.
    return start.mid(start.startsWith("\xEF\xBB\xBF") ? 3 : 0).trimmed().startsWith('<');
}

bool IsTurned(const QImageReader& reader) {
    // This bit is set in all four orientations that swap width and height, a turn by 270 degrees
    // among them.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

QImage Transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage RenderVector(QIODevice& content, QSize size, Qt::AspectRatioMode scaling) {
    QSvgRenderer renderer(content.readAll());
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return {};
    // A 24x24 drawing asked for at 100x50 becomes 50x50 when it has to fit and 100x100 when it has
    // to cover.
    const QSize target = size.isEmpty() ? renderer.defaultSize() : renderer.defaultSize().scaled(size, scaling);
    QImage image = Transparent(target.boundedTo(LargestVectorSize).expandedTo({1, 1}));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage RenderRaster(QIODevice& content, QSize size, Qt::AspectRatioMode scaling) {
    QImageReader reader(&content);
    reader.setAutoTransform(true);
    // Scaling happens before turning, and while decoding: a photo never takes its full size in memory.
    const QSize stored = reader.size();
    // The reader scales the stored, unturned pixels, so the requested box is turned instead. For a
    // 4000x3000 photo that is shown upright at 300x400, the target is 400x300.
    const QSize target = stored.scaled(IsTurned(reader) ? size.transposed() : size, scaling);
    if (!size.isEmpty() && !stored.isEmpty() && target.width() < stored.width())
        reader.setScaledSize(target.expandedTo({1, 1}));
    return reader.read();
}

void Tint(QImage& image, const QColor& tint) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The fill takes over each pixel's opacity, so an image without transparent parts becomes a
    // plain rectangle of the tint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
}

QImage CutToCircle(const QImage& image) {
    const int side = std::min(image.width(), image.height());
    QImage circle = Transparent({side, side});
    QPainter painter(&circle);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The brush starts at the top left corner, so the middle square is copied out first. From
    // 300x200 that is 200x200, starting at x = 50.
    painter.setBrush(image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side));
    painter.drawEllipse(circle.rect());
    return circle;
}

} // namespace

QImage Render(QIODevice& content, const ImageRequest& request, QSize size) {
    QImage image;
    if (content.isReadable())
        image = (IsVector(content) ? RenderVector : RenderRaster)(content, size, request.Scaling);
    if (image.isNull()) {
        // The query of a web address may hold a secret.
        qWarning("The image '%s' could not be loaded.", qUtf8Printable(request.Location.section(u'?', 0, 0)));
        return Transparent({1, 1});
    }
    if (request.Tint.isValid())
        Tint(image, request.Tint);
    if (request.IsCircular)
        image = CutToCircle(image);
    // An image keeps the engine that painted it, which is twenty times the size of an icon.
    return image.copy();
}

QSize NaturalSize(QIODevice& content) {
    if (!content.isReadable())
        return {0, 0};
    if (IsVector(content))
        return QSvgRenderer(content.readAll()).defaultSize().expandedTo({0, 0});
    const QImageReader reader(&content);
    // An unknown size is -1x-1 in Qt; it is raised to 0x0 here.
    return (IsTurned(reader) ? reader.size().transposed() : reader.size()).expandedTo({0, 0});
}

} // namespace Korvid::ImageRenderer
