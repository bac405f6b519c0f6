#pragma once

#include "navigation/MenuPositioning.h"
#include "ui/theme/application/QmlEnum.h"

#include <QList>
#include <QRectF>

namespace Korvid {

QML_ENUM(MenuPositioning, LeftAlignedBottom, RightAlignedBottom, LeftAlignedTop, RightAlignedTop, Left)

/// The usual orders of preference.
namespace PositioningConstants {
inline const QList<MenuPositioning> LeftAlignedBottomPreferred{
    MenuPositioning::LeftAlignedBottom, MenuPositioning::RightAlignedBottom, MenuPositioning::LeftAlignedTop,
    MenuPositioning::RightAlignedTop};
inline const QList<MenuPositioning> RightAlignedBottomPreferred{
    MenuPositioning::RightAlignedBottom, MenuPositioning::LeftAlignedBottom, MenuPositioning::RightAlignedTop,
    MenuPositioning::LeftAlignedTop};
inline const QList<MenuPositioning> Left{MenuPositioning::Left};
} // namespace PositioningConstants

/// The box of a menu beside its anchor. Each function tries its places in order and takes the first where the whole
/// menu fits, or else the one that shows the most of it.
namespace MenuPlacement {

/// As wide as the anchor, below or above it, inside `body`.
QRectF Dropdown(QSizeF menu, const QRectF& anchor, const QRectF& body);

/// No positionings stand for LeftAlignedBottomPreferred. Throws for a value that is no positioning.
QRectF ContextMenu(QSizeF menu, const QRectF& anchor, QSizeF page, const QList<MenuPositioning>& positionings);

/// To the left or right of the parent menu's item, and at most twelve such items high.
QRectF SecondLevelMenu(QSizeF menu, const QRectF& anchor, QSizeF page);

} // namespace MenuPlacement

} // namespace Korvid
