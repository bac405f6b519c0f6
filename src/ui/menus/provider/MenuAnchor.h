#pragma once

#include "ui/theme/application/QmlEnum.h"

#include <QRectF>
#include <QString>

class QQuickItem;

namespace Korvid {

/// What opened a menu. An item view of a menu names its kind in a property `int menuAnchorKind`.
enum class MenuAnchorKind {
    /// A button, or anything else that is not part of a menu.
    View,
    /// A row of a bottom sheet or of the more menu.
    ListItem,
    /// A row of a context menu, beside which its sub-menu opens.
    SubMenuAnchor,
};
QML_ENUM(MenuAnchorKind, View, ListItem, SubMenuAnchor)

/// Where a menu opens, as a value: an item may be gone long before its menu closes. Any thread.
struct MenuAnchor {
    /// The anchor's `anchorRect`, or else its whole box, in window coordinates. The default anchor is none.
    static MenuAnchor Of(const QQuickItem* item);

    bool operator==(const MenuAnchor&) const = default;

    QRectF Bounds;
    MenuAnchorKind Kind = MenuAnchorKind::View;
    /// The item's automation id.
    QString Id;
    /// What a screen reader calls the item, and so the menu that it opens, as a menu button names its menu: its
    /// `menuName`, else its accessible name.
    QString Name;
};

} // namespace Korvid
