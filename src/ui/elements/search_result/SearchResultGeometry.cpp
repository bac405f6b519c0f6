#include "ui/elements/search_result/SearchResultGeometry.h"

#include <algorithm>

namespace Korvid {
namespace {

/// How far a line that starts at `top` may reach: the box's left edge where the line lies beside it.
double RightEdgeAt(double top, double width, const QRectF& corner) {
    const bool besideBox = !corner.isEmpty() && top >= corner.top() && top <= corner.bottom();
    return besideBox ? corner.left() : width;
}

} // namespace

SearchResultGeometry::Output SearchResultGeometry::Compute(const Input& input) {
    Output out;
    const double width = std::max(0.0, input.Width);
    if (input.CornerBox)
        out.CornerBox =
            QRectF(width - input.CornerBox->width(), 0, input.CornerBox->width(), input.CornerBox->height());

    double left = 0;
    if (input.Icon) {
        out.Icon = QRectF(IconMargin.left(), IconMargin.top(), input.Icon->width(), input.Icon->height());
        left = IconMargin.left() + input.Icon->width() + IconMargin.right();
    }
    // Lines are cut at the layout's edge as well as at the box, rather than drawn past the card.
    const double line1Right = RightEdgeAt(0, width, out.CornerBox);
    out.Heading = QRectF(left, 0, std::clamp(input.Heading.width(), 0.0, std::max(0.0, line1Right - left)),
                         input.Heading.height());
    double y = input.Heading.height();

    if (input.Description) {
        const double right = RightEdgeAt(y, width, out.CornerBox);
        out.Description = QRectF(0, y, std::clamp(input.Description->width(), 0.0, std::max(0.0, right)),
                                 input.Description->height());
        y += input.Description->height();
    }

    double x = 0;
    double rowHeight = 0;
    for (const QSizeF& detail : input.Details) {
        const double outerWidth = DetailMargin.left() + detail.width() + DetailMargin.right();
        const double outerHeight = DetailMargin.top() + detail.height() + DetailMargin.bottom();
        const double rowEnd = RightEdgeAt(y, width, out.CornerBox);
        // The first of a row that would reach under the box goes down by its own height, as the next row; the first
        // that is only wider than the layout stays, as no other row would fit it. A row starts below the tallest
        // detail of the row above, so that none overlaps a taller one.
        if (x + outerWidth > rowEnd && (x > 0 || rowEnd < width)) {
            y += x > 0 ? rowHeight : outerHeight;
            x = 0;
            rowHeight = 0;
        }
        // A detail wider than its row is cut at the row's end, also beside a box that the row still reaches.
        const double room = RightEdgeAt(y, width, out.CornerBox) - x - DetailMargin.left() - DetailMargin.right();
        out.Details.append(QRectF(x + DetailMargin.left(), y + DetailMargin.top(),
                                  std::clamp(detail.width(), 0.0, std::max(0.0, room)), detail.height()));
        x += outerWidth;
        rowHeight = std::max(rowHeight, outerHeight);
    }
    out.Height = std::max(y + rowHeight, out.CornerBox.bottom());
    return out;
}

} // namespace Korvid
