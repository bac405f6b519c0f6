/*
 * Fits a picture's proportions to a box or to a longest side, reckoning in float and rounding to
 * whole pixels last; both sides of the source must be above zero, since the scale divides by them.
 */
#include "platform/images/PictureLayout.h"

#include <cmath>

namespace Korvid {
namespace {

/// Halves go to the even neighbour. A very narrow picture keeps one pixel.
QSize Rounded(float width, float height) {
    return QSize(int(std::lrint(width)), int(std::lrint(height))).expandedTo({1, 1});
}

} // namespace

PictureLayout PictureLayout::FitIntoBox(QSize source, QSize box) {
    const float width = float(source.width());
    const float height = float(source.height());
    // The tighter side decides: 400 by 200 into 100 by 100 takes min(0.25, 0.5), so the picture is
    // 100 by 50 and starts at (0, 25).
    const float scale = std::min(float(box.width()) / width, float(box.height()) / height);
    const QSize picture = Rounded(scale * width, scale * height);
    const QSize margin = box - picture;
    return {box, {QPoint(margin.width() / 2, margin.height() / 2), picture}};
}

PictureLayout PictureLayout::LongestSide(QSize source, int size) {
    const float width = float(source.width());
    const float height = float(source.height());
    const float side = float(size);
    const QSize picture = height > width ? Rounded(side * width / height, side) : Rounded(side, side * height / width);
    return {picture, {QPoint(), picture}};
}

} // namespace Korvid
