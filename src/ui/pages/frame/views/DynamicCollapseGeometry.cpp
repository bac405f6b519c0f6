/*
 * Lays out a header's children in a grid for one state and blends two such layouts by the header's
 * height. LayOut is meant to run once per state; Interpolate then pairs the two results by index
 * and uses GradeAt to turn the height into the blend factor. Nothing is kept between calls, so the
 * order and number of children must match in both layouts.
 */
#include "ui/pages/frame/views/DynamicCollapseGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Korvid::DynamicCollapseGeometry {
namespace {

struct Span {
    int First = 0;
    int Count = 1;
};

/// Keeps a placement inside `size` rows or columns.
Span Clamped(int first, std::optional<int> span, int size) {
    // The result lies inside the grid, so Sum can't read past its list: with 3 columns, column 2
    // and a span of 5 become First 2, Count 1. The inner max calls keep the clamp bounds in order
    // even for a size of 0.
    const int start = std::clamp(first, 0, std::max(size - 1, 0));
    return {start, std::clamp(span.value_or(1), 1, std::max(size - start, 1))};
}

qreal Sum(const QList<qreal>& sizes, Span span) {
    // The start value must be 0.0, as an integer 0 would make accumulate drop the fractions.
    return std::accumulate(sizes.begin() + span.First, sizes.begin() + span.First + span.Count, 0.0);
}

/// The child's extent along one axis of its cell, and the offset where it begins.
std::pair<qreal, qreal> Aligned(qreal cellStart, qreal cellSize, qreal requested, qreal before, qreal after,
                                Alignment alignment) {
    const qreal room = cellSize - before - after;
    if (alignment == Alignment::Fill)
        return {cellStart + before, room};
    // A child larger than the room is cut to it, so the free space is never negative. For a cell
    // of 100 at 20 with margins of 10 and a requested 50, End gives room 80 and free 30, so the
    // child starts at 60.
    const qreal size = std::min(requested, room);
    const qreal free = room - size;
    const qreal shift = alignment == Alignment::Center ? free / 2 : alignment == Alignment::End ? free : 0;
    return {cellStart + before + shift, size};
}

// The grade is not limited to 0 to 1: from 10 to 20 at 1.5 gives 25.
qreal Between(qreal from, qreal to, qreal grade) {
    return from + (to - from) * grade;
}

QMarginsF Between(const QMarginsF& from, const QMarginsF& to, qreal grade) {
    return {Between(from.left(), to.left(), grade), Between(from.top(), to.top(), grade),
            Between(from.right(), to.right(), grade), Between(from.bottom(), to.bottom(), grade)};
}

} // namespace

// The steps depend on each other: natural track sizes first, then the fit to the width, then
// offsets from the final sizes, then the frames.
StateLayout LayOut(const QList<Child>& children, const Grid& grid, qreal width) {
    const int rows = std::max(grid.Rows, 1), columns = std::max(grid.Columns, 1);
    StateLayout layout;
    layout.RowHeights = QList<qreal>(rows, 0.0);
    layout.ColumnWidths = QList<qreal>(columns, 0.0);
    for (const Child& child : children) {
        // Hidden or fully transparent children take no space, but the second loop still gives them
        // a frame, which keeps frame indexes equal to child indexes.
        if (!child.IsVisible || child.Place.Opacity <= 0)
            continue;
        const Placement& place = child.Place;
        if (!place.RowSpan) {
            qreal& height = layout.RowHeights[Clamped(place.Row, {}, rows).First];
            height = std::max(height, child.Size.height() + place.Margin.top() + place.Margin.bottom());
        }
        if (!place.ColumnSpan) {
            qreal& columnWidth = layout.ColumnWidths[Clamped(place.Column, {}, columns).First];
            columnWidth = std::max(columnWidth, child.Size.width() + place.Margin.left() + place.Margin.right());
        }
    }
    if (!std::isnan(width)) {
        const qreal natural = std::accumulate(layout.ColumnWidths.begin(), layout.ColumnWidths.end(), 0.0);
        if (grid.FillColumn && *grid.FillColumn >= 0 && *grid.FillColumn < columns) {
            qreal& fill = layout.ColumnWidths[*grid.FillColumn];
            // The natural sum includes the fill column, so its own width is added back: widths 50,
            // 30 and 20 with the middle one filling 200 give it 200 - 100 + 30 = 130. It ends at 0
            // when the others already need more.
            fill = std::max(width - natural + fill, 0.0);
        } else if (natural > 0) {
            // Widths of 50 and 150 fitted to 100 become 25 and 75; the test above avoids dividing
            // by zero.
            for (qreal& columnWidth : layout.ColumnWidths)
                columnWidth *= width / natural;
        }
    }
    QList<qreal> rowOffsets(rows, 0.0), columnOffsets(columns, 0.0);
    for (int index = 1; index < rows; ++index)
        rowOffsets[index] = rowOffsets[index - 1] + layout.RowHeights[index - 1];
    for (int index = 1; index < columns; ++index)
        columnOffsets[index] = columnOffsets[index - 1] + layout.ColumnWidths[index - 1];

    qreal right = 0, bottom = 0;
    for (const Child& child : children) {
        const Placement& place = child.Place;
        const Span rowSpan = Clamped(place.Row, place.RowSpan, rows);
        const Span columnSpan = Clamped(place.Column, place.ColumnSpan, columns);
        const qreal cellWidth = Sum(layout.ColumnWidths, columnSpan), cellHeight = Sum(layout.RowHeights, rowSpan);
        const auto [x, frameWidth] = Aligned(columnOffsets[columnSpan.First], cellWidth, child.Size.width(),
                                             place.Margin.left(), place.Margin.right(), place.Horizontal);
        const auto [y, frameHeight] = Aligned(rowOffsets[rowSpan.First], cellHeight, child.Size.height(),
                                              place.Margin.top(), place.Margin.bottom(), place.Vertical);
        layout.Frames += Frame{.Rectangle = QRectF(x, y, frameWidth, frameHeight),
                               .FontSize = place.FontSize,
                               .Margin = place.Margin,
                               .Opacity = place.Opacity};
        // The size is measured to the ends of the cells, not of the frames, so margins and
        // alignment gaps count. Without children it stays 0 by 0.
        right = std::max(right, columnOffsets[columnSpan.First] + cellWidth);
        bottom = std::max(bottom, rowOffsets[rowSpan.First] + cellHeight);
    }
    layout.Size = {right, bottom};
    return layout;
}

qreal GradeAt(qreal height, qreal collapsedHeight, qreal expandedHeight) {
    // Equal heights would otherwise divide by zero.
    if (expandedHeight == collapsedHeight)
        return 1;
    // Between 50 and 150, a height of 75 gives 0.25 and one of 200 gives 1.5.
    return (height - collapsedHeight) / (expandedHeight - collapsedHeight);
}

CurrentLayout Interpolate(const StateLayout& expanded, const StateLayout& collapsed, qreal height,
                          const QList<Easing>& easings) {
    CurrentLayout current;
    const qreal grade = GradeAt(height, collapsed.Size.height(), expanded.Size.height());
    current.Grade = grade;
    const Easing linear;
    const auto count = std::min(expanded.Frames.size(), collapsed.Frames.size());
    for (qsizetype index = 0; index < count; ++index) {
        const Frame& e = expanded.Frames[index];
        const Frame& c = collapsed.Frames[index];
        const Easing& easing = index < easings.size() ? easings[index] : linear;
        // Within the range the eased curves are read; beyond it they continue as straight lines.
        const auto eased = [grade](const QEasingCurve& curve) {
            // The curve limits its input to 0 to 1, so beyond that range it would hold the value
            // at its end.
            return grade >= 0 && grade <= 1 ? curve.valueForProgress(grade) : grade;
        };
        CurrentFrame frame;
        frame.Margin = Between(c.Margin, e.Margin, grade);
        // A font grows as a scale of the collapsed one, so that the text does not wrap anew at every step.
        const bool scalesFont = !std::isnan(e.FontSize) && !std::isnan(c.FontSize) && e.FontSize != c.FontSize &&
                                c.FontSize > 0 && grade < 1;
        frame.FontSize = scalesFont ? c.FontSize : e.FontSize;
        // Fonts of 12 collapsed and 18 expanded at an eased 0.5 give 1.25, so the text is drawn as
        // if at 15. From grade 1 on, the expanded font is used at scale 1.
        frame.Scale = scalesFont ? 1 + (e.FontSize / c.FontSize - 1) * eased(easing.FontSize) : 1;
        // From the collapsed to the expanded opacity: a factor of the two would end at 1 whatever the expanded one.
        frame.Opacity = Between(c.Opacity, e.Opacity, eased(easing.Opacity));

        qreal width = e.Rectangle.width(), frameHeight = e.Rectangle.height();
        // From grade 1 on, the child keeps its expanded size; only its position, margin and
        // opacity move further.
        if (grade < 1) {
            if (scalesFont) {
                width = c.Rectangle.width() * (1 + (frame.Scale - 1) * grade);
                frameHeight = c.Rectangle.height() * (1 + (frame.Scale - 1) * grade);
            } else {
                // A child whose font stays grows with the grade too, rather than jump to its expanded size at the end.
                width = Between(c.Rectangle.width(), e.Rectangle.width(), grade);
                frameHeight = Between(c.Rectangle.height(), e.Rectangle.height(), grade);
            }
        }
        // Scaled about its centre, the child's visible top left then lies on the interpolated point.
        const qreal x = Between(c.Rectangle.x(), e.Rectangle.x(), grade) - (width - width * frame.Scale) / 2;
        // A height of 40 at scale 1.25 is drawn 50 high, 5 beyond each edge; moving the frame down
        // by 5 puts the visible top back on the point.
        const qreal y =
            Between(c.Rectangle.y(), e.Rectangle.y(), grade) - (frameHeight - frameHeight * frame.Scale) / 2;
        frame.Rectangle = QRectF(x, y, width, frameHeight);
        current.Frames += frame;
    }
    // Blended with the plain grade, not an eased one, so when the two heights differ the resulting
    // height equals the one passed in.
    current.Size = {Between(collapsed.Size.width(), expanded.Size.width(), grade),
                    Between(collapsed.Size.height(), expanded.Size.height(), grade)};
    current.ExpandedSize = expanded.Size;
    return current;
}

} // namespace Korvid::DynamicCollapseGeometry
