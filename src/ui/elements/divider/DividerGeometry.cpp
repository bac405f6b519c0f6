/*
 * Computes where a divider's parts and the pieces of its rule go, from sizes alone and without
 * touching any item. A caller first asks for the height the parts need, then places them in the
 * width and height really given. A part without a size counts as 0 by 0 in the sums and keeps an
 * empty rectangle.
 */
#include "ui/elements/divider/DividerGeometry.h"

#include <algorithm>

namespace Korvid::DividerGeometry {
namespace {

QSizeF SizeOf(const std::optional<QSizeF>& size) {
    return size.value_or(QSizeF(0, 0));
}

/// The offset that centres `size` in `available`.
double Center(double available, double size) {
    return available * 0.5 - size * 0.5;
}

} // namespace

double Height(const Parts& parts) {
    double height = SizeOf(parts.Icon).height() + SizeOf(parts.Caption1).height() + SizeOf(parts.Caption2).height();
    height = std::max({height, SizeOf(parts.Highlight).height(), SizeOf(parts.Button).height()});
    return std::max(height, 10.0);
}

Placement Place(const Parts& parts, double width, double height) {
    const QSizeF icon = SizeOf(parts.Icon);
    const QSizeF line1 = SizeOf(parts.Caption1);
    const QSizeF line2 = SizeOf(parts.Caption2);
    const double textWidth = std::max(line1.width(), line2.width());

    // In a width of 400, an icon 20 wide with a text of 300 is cut to a block of 200; the icon
    // keeps its 20, the text gets 180, and the block starts at 100.
    const double blockWidth = std::min(icon.width() + textWidth, width * 0.5);
    const double shownText = std::min(textWidth, blockWidth - icon.width());
    const double blockLeft = Center(width, blockWidth);
    const double middle = height * 0.5;

    Placement placement;
    if (parts.Icon)
        placement.Icon = QRectF(blockLeft, middle - icon.height() * 0.5 - 2, icon.width(), icon.height());
    double top = 0;
    if (parts.Caption1) {
        const int lines = parts.Caption2 ? 2 : 1;
        // One line sits a little above the middle; of two, the first is centred in the upper half.
        top = (height / lines) * 0.5 - line1.height() * 0.5 - (lines == 1 ? 3 : 0);
        const double shown = std::min(shownText, line1.width());
        placement.Caption1 =
            QRectF(blockLeft + icon.width() + shownText * 0.5 - shown * 0.5, top, shown, line1.height());
    }
    if (parts.Caption2) {
        const double shown = std::min(shownText, line2.width());
        placement.Caption2 = QRectF(blockLeft + icon.width() + shownText * 0.5 - shown * 0.5, top + line1.height(),
                                    shown, line2.height());
    }
    double button = 0;
    if (parts.Button) {
        const QSizeF size = *parts.Button;
        placement.Button = QRectF(width - size.width(), middle - size.height() * 0.5, size.width(), size.height());
        button = size.width();
    }
    const double blockRight = blockLeft + blockWidth;
    // The right piece stops where the button begins: with the block ending at 300 of 400 and a
    // button 50 wide, it runs from 300 for 50.
    const Segment right{blockRight, width - blockRight - button};
    if (parts.Highlight) {
        const QSizeF size = *parts.Highlight;
        const double left = width * 0.02;
        const double shown = size.width() >= width * 0.25 ? width * 0.25 : size.width();
        placement.Highlight = QRectF(left, middle - size.height() * 0.5 - 2, shown, size.height());
        placement.Segments = {{0, left}, {left + shown, blockLeft - (left + shown)}, right};
    } else {
        // Both branches give three segments, so the list's length does not depend on the
        // highlight.
        placement.Segments = {{0, blockLeft}, right, {}};
    }
    return placement;
}

} // namespace Korvid::DividerGeometry
