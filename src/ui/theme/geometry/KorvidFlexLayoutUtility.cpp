/*
 * Places children with a running cursor that drops below the tallest child so far when a row is
 * full.
 */
#include "ui/theme/geometry/KorvidFlexLayoutUtility.h"

namespace Korvid::KorvidFlexLayoutUtility {

LayoutData GetLayoutData(const QList<QSizeF>& children, qreal availableWidth, qreal rowSpacing, qreal columnSpacing) {
    LayoutData data;
    QPointF next;
    int row = 0;
    for (const QSizeF& child : children) {
        // Cutting the width first means that a child at the start of a row fits, so no row stays
        // empty.
        const QSizeF size(std::min(child.width(), availableWidth), child.height());
        // With width 100 and spacing 10, children 40 wide start at 0 and 50; the third would end
        // at 140 and wraps.
        if (next.x() + size.width() > availableWidth) {
            next = {0, data.Height + rowSpacing};
            ++row;
        }
        data.Placements.append({QRectF(next, size), row});
        data.Height = std::max(data.Height, next.y() + size.height());
        next.rx() += size.width() + columnSpacing;
    }
    return data;
}

} // namespace Korvid::KorvidFlexLayoutUtility
