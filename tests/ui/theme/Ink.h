#pragma once

#include <QImage>

namespace Korvid {

/// The number of pixels that differ from the background.
inline int InkIn(const QImage& image, const QColor& background = Qt::white) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background.rgb();
    }
    return count;
}

} // namespace Korvid
