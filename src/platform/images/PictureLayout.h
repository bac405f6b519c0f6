#pragma once

#include <QRect>

namespace Korvid {

/// Where a scaled picture lies on the image that is written.
struct PictureLayout {
    /// The largest picture of the source's proportions that fits `box`, centred in it.
    static PictureLayout FitIntoBox(QSize source, QSize box);
    /// The source's proportions with the longer side `size`, filling the canvas.
    static PictureLayout LongestSide(QSize source, int size);

    QSize Canvas;
    QRect Picture;
};

} // namespace Korvid
