#include "ui/elements/tags/TagsAreaGeometry.h"

#include <algorithm>

namespace Korvid {

TagsAreaGeometry TagsAreaGeometry::Compute(const QList<QSizeF>& sizes, qreal spacing, qreal availableWidth,
                                           qreal overlayWidth, qreal overlayOffset) {
    TagsAreaGeometry geometry;
    qreal x = 0;
    qreal height = 0;
    for (const QSizeF& size : sizes) {
        const qreal advance = size.width() + spacing;
        geometry.Bounds.append(QRectF(QPointF(x, 0), size));
        // The tag that overflows is still placed, under the cover, and counts for the height; those after it lie
        // beyond the edge and do not.
        if (!geometry.Overlay)
            height = std::max(height, size.height());
        if (!geometry.Overlay && x + advance > availableWidth) {
            geometry.Overlay = QRectF(availableWidth - overlayWidth + overlayOffset, 0, overlayWidth, size.height());
        }
        x += advance;
    }
    const qreal natural = sizes.isEmpty() ? 0 : x - spacing;
    geometry.ImplicitSize = QSizeF(std::min(natural, availableWidth), height);
    return geometry;
}

} // namespace Korvid
