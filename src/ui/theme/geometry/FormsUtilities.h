#pragma once

#include <QRectF>

class QQuickItem;

/// Where items are in their window, scrolling and transforms included. For the UI thread.
namespace Korvid::FormsUtilities {

/// The origin for a missing item.
QPointF GetAbsoluteSpacing(const QQuickItem* item);

/// A popup anchor, which is any item with a `rect anchorRect` property, gives that part of itself.
QRectF GetAbsoluteBounds(const QQuickItem* item);

} // namespace Korvid::FormsUtilities
