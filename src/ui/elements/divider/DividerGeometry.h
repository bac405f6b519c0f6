#pragma once

#include <QList>
#include <QRectF>

#include <optional>

namespace Korvid::DividerGeometry {

/// The sizes of the parts that show, margins included; a part that does not show has none.
struct Parts {
    std::optional<QSizeF> Icon;
    std::optional<QSizeF> Caption1;
    std::optional<QSizeF> Caption2;
    std::optional<QSizeF> Highlight;
    std::optional<QSizeF> Button;
};

/// A piece of the rule, from `Start` for `Length` units.
struct Segment {
    double Start = 0;
    double Length = 0;

    bool operator==(const Segment&) const = default;
};

struct Placement {
    QRectF Icon;
    QRectF Caption1;
    QRectF Caption2;
    QRectF Highlight;
    QRectF Button;
    /// Left of the highlight, between it and the caption, and right of the caption; the last is empty without a
    /// highlight.
    QList<Segment> Segments;
};

/// The height a divider asks for: the icon's and the captions' heights together, at least the highlight's and the
/// button's, and at least the rule's 10 units.
double Height(const Parts& parts);

/// Where the parts go in a divider of `width` × `height`: the caption with its icon centred and at most half the
/// width, the highlight at 2 % from the left and at most a quarter of the width, the button at the right edge, all
/// about the middle; the rule runs between them.
Placement Place(const Parts& parts, double width, double height);

} // namespace Korvid::DividerGeometry
