#pragma once

#include "framework/support/FunctionRef.h"

#include <QRectF>

#include <array>

namespace Korvid {

/// The geometry of two captions with their values: on one line, or else as two columns of caption over value, which
/// share the width equally when even they do not fit.
struct InfoBarGeometry {
    /// Left caption, left value, right caption, right value.
    template <class Type>
    using Parts = std::array<Type, 4>;

    /// `widths` are the natural ones. `heightAt` gives the height of a part at a width, and is asked once for each.
    static InfoBarGeometry Compute(const Parts<qreal>& widths, Quillmark::FunctionRef<qreal(int, qreal)> heightAt,
                                   qreal availableWidth);

    Parts<QRectF> Bounds;
    qreal LineWidth = 0;
    qreal Height = 0;
};

} // namespace Korvid
