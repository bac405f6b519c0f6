/*
 * Does the tab strip's arithmetic in functions that keep no state: capping widths, limiting the
 * scroll, centring a tab, timing a move and laying out boxes. `Centred` passes its offset through
 * `SanitizeOffset`, so a tab near an end stands off centre rather than leaving a gap.
 */
#include "ui/controls/tab_control/TabStripGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Korvid::TabStripGeometry {

QList<qreal> TabWidths(const QList<qreal>& requested) {
    QList<qreal> widths;
    for (const qreal width : requested)
        widths += std::min(width, MaxTabWidth);
    return widths;
}

qreal SanitizeOffset(qreal offset, qreal stripWidth, qreal width) {
    // A strip of 500 in a width of 300 scrolls between -200 and 0. For a strip of 200 the lower
    // bound becomes 100, and the outer `min`, applied last, brings the result back to 0.
    return std::min(std::max(offset, -(stripWidth - width)), 0.0);
}

std::optional<Position> Centred(const QList<qreal>& widths, int selectedIndex, qreal width, qreal linePadding) {
    if (selectedIndex < 0 || selectedIndex >= widths.size() || width <= 1)
        return std::nullopt;
    const qreal before = std::accumulate(widths.begin(), widths.begin() + selectedIndex, 0.0);
    const qreal selected = widths[selectedIndex];
    const qreal stripWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
    // For widths 100, 200 and 150, index 1, a width of 300 and a padding of 10, the offset is 50 -
    // 100 = -50, and the line starts at 110 and is 180 wide.
    return Position{.Offset = SanitizeOffset((width - selected) * 0.5 - before, stripWidth, width),
                    .SelectorOffset = linePadding + before,
                    .SelectorWidth = selected - 2 * linePadding};
}

int MoveDuration(const Position& from, const Position& to) {
    const qreal distance =
        std::max({std::abs(to.Offset - from.Offset), std::abs(to.SelectorOffset - from.SelectorOffset),
                  std::abs(to.SelectorWidth - from.SelectorWidth)});
    if (distance <= 0)
        return 0;
    // The sine below peaks at this same distance, so the duration has no jump here: a distance of
    // 150 takes about 212 ms, and 300 or more takes 300.
    if (distance >= MaxMoveDuration)
        return MaxMoveDuration;
    // Eases out: short moves are quick, but never instant.
    return int(std::max(MaxMoveDuration * std::sin(std::numbers::pi / 2 * distance / MaxMoveDuration), 1.0));
}

QList<QRectF> TabBoxes(const QList<qreal>& widths, qreal offset, qreal height) {
    QList<QRectF> boxes;
    qreal x = offset;
    for (const qreal width : widths) {
        boxes += QRectF(x, 0, width, height);
        x += width;
    }
    return boxes;
}

} // namespace Korvid::TabStripGeometry
