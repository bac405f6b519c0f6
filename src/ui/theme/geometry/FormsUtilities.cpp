/*
 * Maps an item's own coordinates to those of its scene.
 */
#include "ui/theme/geometry/FormsUtilities.h"

#include <QQuickItem>

namespace Korvid::FormsUtilities {

QPointF GetAbsoluteSpacing(const QQuickItem* item) {
    return item ? item->mapToScene({}) : QPointF();
}

QRectF GetAbsoluteBounds(const QQuickItem* item) {
    if (!item)
        return {};
    // A property that the item does not have reads as an invalid QVariant, which selects the whole
    // item.
    const QVariant anchor = item->property("anchorRect");
    return item->mapRectToScene(anchor.isValid() ? anchor.toRectF() : QRectF({}, item->size()));
}

} // namespace Korvid::FormsUtilities
