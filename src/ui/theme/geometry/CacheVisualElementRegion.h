#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include <optional>
#include <type_traits>

namespace Korvid {

/// Where an item was when it was measured, and which of its kinds of region that is, so that a later hit test needs
/// no layout pass. The item is held weakly, so that a region keeps no item alive. A plain value for the UI thread.
template <class Kind>
    requires std::is_enum_v<Kind>
struct CacheVisualElementRegion {
    CacheVisualElementRegion(QQuickItem* visualElement, QRectF region) : VisualElement(visualElement), Region(region) {}
    CacheVisualElementRegion(QQuickItem* visualElement, QRectF region, Kind type)
        : VisualElement(visualElement), Region(region), Type(type) {}

    QPointer<QQuickItem> VisualElement;
    QRectF Region;
    std::optional<Kind> Type;
};

} // namespace Korvid
