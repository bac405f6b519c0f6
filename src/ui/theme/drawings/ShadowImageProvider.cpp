#include "ui/theme/drawings/ShadowImageProvider.h"

#include <cmath>
#include <numbers>

namespace Korvid {

QImage ShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    const QStringList parts = id.split(u'/');
    const int radius = parts.value(0).toInt();
    const double deviation = std::max(parts.value(1).toDouble() / 2, 0.1);
    const int spread = parts.value(2).toInt();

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
    *size = image.size();
    return image;
}

} // namespace Korvid
