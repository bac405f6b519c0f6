#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Korvid {

/// Where a layout has put an item. Belongs to the UI thread.
struct CacheVisualElementRegion {
    QPointer<QQuickItem> VisualElement;
    QRectF Region;
    /// The kind of region, as the layout numbers them.
    int Type = 0;
};

} // namespace Korvid
