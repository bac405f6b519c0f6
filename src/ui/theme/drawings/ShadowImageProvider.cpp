#include "ui/theme/drawings/ShadowImageProvider.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace Korvid {
namespace {

QImage NinePart(int radius, double deviation, int spread) {
    // Four corners around one stretchable pixel, which lies deep enough inside to be at full strength.
    const int centre = spread + std::max(radius, spread);
    const double straight = centre - spread - radius + 0.5;
    QImage image(2 * centre + 1, 2 * centre + 1, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double dx = std::abs(x - centre) - straight;
            const double dy = std::abs(y - centre) - straight;
            const double outside =
                std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - radius;
            const double strength = std::erfc(outside / (deviation * std::numbers::sqrt2)) / 2;
            image.setPixel(x, y, qRgba(0, 0, 0, qRound(255 * strength)));
        }
    }
    return image;
}

/// Which of the nine-part image's columns (or rows) lands at each of `length` places: the corners keep their pixels
/// and the middle one fills the rest. Shorter than both corners, each half takes the corner on its side.
QList<int> Stretched(int length, int ninePartLength) {
    const int corner = ninePartLength / 2;
    QList<int> from(length);
    for (int at = 0; at < length; ++at) {
        const int fromEnd = length - 1 - at;
        if (length < 2 * corner)
            from[at] = 2 * at < length ? at : ninePartLength - 1 - fromEnd;
        else
            from[at] = at < corner ? at : fromEnd < corner ? ninePartLength - 1 - fromEnd : corner;
    }
    return from;
}

QImage StretchedTo(const QImage& ninePart, QSize size) {
    const QList<int> columns = Stretched(size.width(), ninePart.width());
    const QList<int> rows = Stretched(size.height(), ninePart.height());
    QImage image(size, ninePart.format());
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(ninePart.constScanLine(rows[y]));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[columns[x]];
    }
    return image;
}

} // namespace

QImage ShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    const QStringList parts = id.split(u'/');
    const int radius = std::max(parts.value(0).toInt(), 0);
    const double deviation = std::max(parts.value(1).toDouble() / 2, 0.1);
    const int spread = std::max(parts.value(2).toInt(), 0);
    QImage image = NinePart(radius, deviation, spread);

    const QStringList whole = parts.value(3).split(u'x');
    if (whole.size() == 2) {
        // Bounded, since a stray id must not ask for an image of any size.
        constexpr int Largest = 1 << 14;
        const QSize stretched(std::clamp(whole[0].toInt(), 1, Largest), std::clamp(whole[1].toInt(), 1, Largest));
        image = StretchedTo(image, stretched);
        const QStringList covered = parts.value(4).split(u',');
        if (covered.size() == 4) {
            const QRect hole(covered[0].toInt(), covered[1].toInt(), covered[2].toInt(), covered[3].toInt());
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(hole.intersected(image.rect()), Qt::transparent);
        }
    }
    *size = image.size();
    return image;
}

} // namespace Korvid
