#pragma once

#include <QList>
#include <QRectF>

/// The geometry of children that flow from left to right and wrap into rows.
namespace Korvid::KorvidFlexLayoutUtility {

struct Placement {
    QRectF Bounds;
    int Row = 0;

    bool operator==(const Placement&) const = default;
};

struct LayoutData {
    /// One per child.
    QList<Placement> Placements;
    qreal Height = 0;
};

/// `children` are the natural sizes of the visible children. One that is wider than a row is cut to it.
LayoutData GetLayoutData(const QList<QSizeF>& children, qreal availableWidth, qreal rowSpacing, qreal columnSpacing);

} // namespace Korvid::KorvidFlexLayoutUtility
