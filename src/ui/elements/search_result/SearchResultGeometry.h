#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>

#include <optional>

namespace Korvid {

/// Where a search hit's parts go: the quantity box in the top right corner, the icon and heading on the first line,
/// the description on the second, and the details flowing in rows below. A line that would reach under the box ends
/// at its left edge, and a detail that would wraps to the next row.
struct SearchResultGeometry {
    /// Around the icon, which never makes the first line taller.
    static constexpr QMarginsF IconMargin{0, 3, 4, 0};
    /// Around each detail.
    static constexpr QMarginsF DetailMargin{0, 10, 10, 0};

    /// Natural sizes; a part that is not shown is absent.
    struct Input {
        double Width = 0;
        std::optional<QSizeF> CornerBox;
        std::optional<QSizeF> Icon;
        QSizeF Heading;
        std::optional<QSizeF> Description;
        QList<QSizeF> Details;
    };

    /// Empty rectangles for absent parts.
    struct Output {
        QRectF CornerBox;
        QRectF Icon;
        QRectF Heading;
        QRectF Description;
        QList<QRectF> Details;
        double Height = 0;
    };

    static Output Compute(const Input& input);
};

} // namespace Korvid
