#pragma once

#include <QList>
#include <QRectF>

#include <optional>

namespace Korvid {

/// The geometry of a strip of tabs that scrolls sideways, with a line under the selected tab.
namespace TabStripGeometry {

/// No tab is wider.
inline constexpr qreal MaxTabWidth = 200;
/// The longest move, in milliseconds; shorter moves take less.
inline constexpr int MaxMoveDuration = 300;

/// Where the strip stands: `Offset` is 0 or negative, as the strip is drawn shifted left by it; the line's start is
/// measured from the strip's start.
struct Position {
    qreal Offset = 0;
    qreal SelectorOffset = 0;
    qreal SelectorWidth = 0;

    bool operator==(const Position&) const = default;
};

/// The widths that tabs asking for `requested` get.
QList<qreal> TabWidths(const QList<qreal>& requested);

/// Keeps empty space from showing at either end; a strip narrower than `width` stays at 0.
qreal SanitizeOffset(qreal offset, qreal stripWidth, qreal width);

/// The selected tab in the middle where the ends allow, and the line under it, `linePadding` inside it at each end.
/// Nothing for an index that is no tab's or a control that has no width.
std::optional<Position> Centred(const QList<qreal>& widths, int selectedIndex, qreal width, qreal linePadding);

/// Grows with the longest of the three moves, up to MaxMoveDuration; 0 when nothing moves.
int MoveDuration(const Position& from, const Position& to);

/// The tabs' boxes at `offset`, one after another.
QList<QRectF> TabBoxes(const QList<qreal>& widths, qreal offset, qreal height);

} // namespace TabStripGeometry
} // namespace Korvid
