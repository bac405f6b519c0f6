/*
 * Each class supplies the PlaceMenu step of the base's layout pass by handing the anchor and the
 * available area to a MenuPlacement function. The anchor kind passed to the base decides whether a
 * press on the anchor can be swallowed.
 */
#include "ui/theme/menu_containers/MenuContainerLayouts.h"

#include "ui/theme/menu_containers/PageLayoutInfoProvider.h"

namespace Korvid {

DropdownMenuContainerLayout::DropdownMenuContainerLayout(QQuickItem* parent)
    : MenuContainerLayoutBase(AnchorKind::Button, parent) {}

QRectF DropdownMenuContainerLayout::PlaceMenu(QSizeF menu, const QRectF& anchor) const {
    const auto* const page = PageView();
    // The page's body is mapped from the scene, because the anchor is already in the container's
    // coordinates and the two are compared.
    return MenuPlacement::Dropdown(menu, anchor, page ? mapRectFromScene(page->GetLayoutInfo().Body) : boundingRect());
}

ContextMenuContainerLayout::ContextMenuContainerLayout(QQuickItem* parent)
    : MenuContainerLayoutBase(AnchorKind::Button, parent) {
    connect(this, &ContextMenuContainerLayout::preferredPositioningsChanged, this, &QQuickItem::polish);
}

QRectF ContextMenuContainerLayout::PlaceMenu(QSizeF menu, const QRectF& anchor) const {
    QList<MenuPositioning> positionings;
    // The order of the list is kept, as it ranks the choices. A value without a case in ContextBox
    // makes the pass throw there.
    for (const QVariant& positioning : preferredPositionings_)
        positionings += static_cast<MenuPositioning>(positioning.toInt());
    return MenuPlacement::ContextMenu(menu, anchor, size(), positionings);
}

SecondLevelContextMenuContainerLayout::SecondLevelContextMenuContainerLayout(QQuickItem* parent)
    : MenuContainerLayoutBase(AnchorKind::MenuItem, parent) {}

QRectF SecondLevelContextMenuContainerLayout::PlaceMenu(QSizeF menu, const QRectF& anchor) const {
    return MenuPlacement::SecondLevelMenu(menu, anchor, size());
}

} // namespace Korvid
