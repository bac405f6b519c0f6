/*
 * Pure geometry for the three kinds of menu. Each function builds boxes in order of preference,
 * already cut or shifted to the room there is, and Choose takes the first that fits or else the
 * largest. Anchor, page and result share one coordinate system, with the page's top left corner at
 * the origin.
 */
#include "ui/theme/menu_containers/MenuPlacement.h"

#include "framework/errors/Exception.h"

namespace Korvid::MenuPlacement {
namespace {

// Kept free between a sub-menu and the edges of the page.
constexpr qreal SubMenuMargin = 15;
constexpr qreal SubMenuGap = 8;
// Limits the height of a sub-menu, counted in heights of its anchor: with an anchor 30 high, to
// 360.
constexpr int SubMenuMaximumItems = 12;

struct Candidate {
    QRectF Box;
    bool Fits = false;
};

/// As much of the menu as `room` holds.
QSizeF Clip(QSizeF menu, QSizeF room) {
    return menu.boundedTo(room).expandedTo({0, 0});
}

// The box has been cut to its room beforehand, so one smaller than the menu shows that something
// was lost.
Candidate Judge(const QRectF& box, QSizeF menu) {
    return {box, box.width() >= menu.width() && box.height() >= menu.height()};
}

// Needs at least one candidate. Between equal areas the earlier one wins.
QRectF Choose(const QList<Candidate>& candidates) {
    if (const auto fitting = std::ranges::find_if(candidates, &Candidate::Fits); fitting != candidates.end())
        return fitting->Box;
    const auto area = [](const Candidate& candidate) { return candidate.Box.width() * candidate.Box.height(); };
    return std::ranges::max_element(candidates, {}, area)->Box;
}

// Above an anchor with top 100 and height 40 the room is 120. A menu 110 high keeps its height but
// starts at 0 and so covers 10 of the anchor; one 150 high is cut to 120 and ends at the anchor's
// centre.
QRectF CornerBox(QSizeF menu, const QRectF& anchor, QSizeF page, bool isLeftAligned, bool isBelow) {
    // A menu that is too high to lie above its anchor may cover the upper half of it.
    const QSizeF size = Clip(menu, {isLeftAligned ? page.width() - anchor.left() : anchor.right(),
                                    isBelow ? page.height() - anchor.bottom() : anchor.center().y()});
    return {QPointF(isLeftAligned ? anchor.left() : anchor.right() - size.width(),
                    isBelow ? anchor.bottom() : std::max(anchor.top() - menu.height(), 0.0)),
            size};
}

QRectF ContextBox(MenuPositioning positioning, QSizeF menu, const QRectF& anchor, QSizeF page) {
    switch (positioning) {
    case MenuPositioning::LeftAlignedBottom:
        return CornerBox(menu, anchor, page, true, true);
    case MenuPositioning::RightAlignedBottom:
        return CornerBox(menu, anchor, page, false, true);
    case MenuPositioning::LeftAlignedTop:
        return CornerBox(menu, anchor, page, true, false);
    case MenuPositioning::RightAlignedTop:
        return CornerBox(menu, anchor, page, false, false);
    case MenuPositioning::Left:
        const QSizeF size = Clip(menu, {anchor.left(), page.height()});
        // Starts level with the anchor but moves up to stay on the page: 200 high on a page of 600
        // with the anchor at 500, it starts at 400.
        return {QPointF(anchor.left() - size.width(), std::min(anchor.top(), page.height() - size.height())), size};
    }
    throw ArgumentOutOfRangeException("positioning", "A menu has no such positioning.");
}

} // namespace

// Both boxes take the anchor's width, so a menu that wants to be wider fits in neither, and the
// higher box wins, or the one below if they are equal. With a body from 0 to 400, an anchor from
// 300 to 330 and a menu 150 high, 70 remain below and the full 150 above.
QRectF Dropdown(QSizeF menu, const QRectF& anchor, const QRectF& body) {
    const qreal below = std::clamp(body.bottom() - anchor.bottom(), 0.0, menu.height());
    const qreal above = std::clamp(anchor.top() - body.top(), 0.0, menu.height());
    return Choose({Judge({anchor.left(), anchor.bottom(), anchor.width(), below}, menu),
                   Judge({anchor.left(), std::max(anchor.top() - above, 0.0), anchor.width(), above}, menu)});
}

QRectF ContextMenu(QSizeF menu, const QRectF& anchor, QSizeF page, const QList<MenuPositioning>& positionings) {
    QList<Candidate> candidates;
    for (const auto positioning :
         positionings.isEmpty() ? PositioningConstants::LeftAlignedBottomPreferred : positionings)
        candidates += Judge(ContextBox(positioning, menu, anchor, page), menu);
    return Choose(candidates);
}

QRectF SecondLevelMenu(QSizeF menu, const QRectF& anchor, QSizeF page) {
    const qreal height =
        std::min({menu.height(), page.height() - 2 * SubMenuMargin, anchor.height() * SubMenuMaximumItems});
    // A sub-menu 360 high on a page of 600 starts at 225 at the lowest, which leaves the margin
    // below it.
    const qreal y = std::min(anchor.top(), page.height() - height - SubMenuMargin);
    const auto boxAt = [&](qreal x) { return QRectF(x, y, menu.width(), height); };

    const qreal left = anchor.left() - menu.width() - SubMenuGap;
    const qreal right = anchor.right() + SubMenuGap;
    const qreal limit = page.width() - menu.width() - SubMenuMargin;
    // Both boxes have the same size, so fitting is judged by position here. A menu 200 wide with
    // its anchor's left edge at 250 gets left = 42 and fits there; at 100, left is negative and
    // the right side is tried. If neither side has room, the areas are equal and the left box
    // wins, moved in to the margin, where it may cover the anchor.
    return Choose(
        {{boxAt(std::max(left, SubMenuMargin)), left > SubMenuMargin}, {boxAt(std::min(right, limit)), limit > right}});
}

} // namespace Korvid::MenuPlacement
