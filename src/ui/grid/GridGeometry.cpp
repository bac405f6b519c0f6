/*
 * Computes a frame for each child without keeping state. Compute limits and centres the width,
 * picks the class and its columns from the limited width, and walks the children by rank, moving
 * down the bottom edge of the columns that each one covers. Heights come from the caller's
 * callback, once per child and in placement order.
 */
#include "ui/grid/GridGeometry.h"

#include "ui/grid/ResponsiveGridLayoutConstants.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace Korvid {

// A width equal to a threshold belongs to the wider class: with the default settings, 600 is M and
// 1240 is L.
std::pair<WidthSizeType, int> GridGeometry::GetWidthTypeAndNumberOfColumns(const GridSettings& settings, qreal width) {
    if (settings.SWidthStart > width)
        return {WidthSizeType::S, settings.XSWidthNumberOfColumns};
    if (settings.LWidthStart > width)
        return {WidthSizeType::M, settings.SWidthNumberOfColumns};
    return {WidthSizeType::L, settings.LWidthNumberOfColumns};
}

std::pair<qreal, qreal> GridGeometry::ProcessWidth(const GridSettings& settings,
                                                   const QList<ResponsiveGridLayoutData>& children, qreal width) {
    const bool stretched =
        settings.PageLayout == PageLayout::Stretched || GetNumberOfColumns(children, WidthSizeType::L) > 2;
    const qreal maximum = stretched ? ResponsiveGridLayoutConstants::BreakpointExtraLarge : settings.MaxContentWidth;
    if (width < maximum)
        return {width, 0};
    // A width of 2000 with a maximum of 1600 leaves 400, so the content starts at 200.
    return {maximum, (width - maximum) * 0.5};
}

int GridGeometry::GetNumberOfColumns(const QList<ResponsiveGridLayoutData>& children, WidthSizeType widthSizeType) {
    if (widthSizeType == WidthSizeType::S)
        return 1;
    // Counts distinct start columns, not spans: starts at 0, 0 and 6 make two.
    QSet<int> columns;
    for (const auto& child : children)
        columns.insert(child.In(widthSizeType).ColumnIndex);
    // A panel without children still shows one column.
    return std::max(1, static_cast<int>(columns.size()));
}

QList<qsizetype> GridGeometry::SortChildren(const QList<ResponsiveGridLayoutData>& children,
                                            WidthSizeType widthSizeType) {
    QList<qsizetype> order(children.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(
        order, {}, [&](qsizetype child) { return std::pair(children[child].In(widthSizeType).SortingIndex, child); });
    return order;
}

LayoutData GridGeometry::Compute(const GridSettings& settings, const QList<ResponsiveGridLayoutData>& children,
                                 qreal width, const HeightForWidth& heightForWidth) {
    const auto [contentWidth, offset] = ProcessWidth(settings, children, width);
    const auto [widthSizeType, columns] = GetWidthTypeAndNumberOfColumns(settings, contentWidth);
    // With a width of 1240, 12 columns and a spacing of 20, a column is (1240 - 220) / 12 = 85
    // wide. A span of 6 then covers 5 * 20 + 6 * 85 = 610, and two of them with one gap fill the
    // width.
    const qreal columnWidth = (contentWidth - (columns - 1) * settings.ColumnSpacing) / columns;

    LayoutData data{widthSizeType, columns, QList<QRectF>(children.size()), {contentWidth, 0}};
    // For each column, the y at which the next child may start, row spacing included.
    QList<qreal> bottoms(std::max(columns, settings.LWidthNumberOfColumns), 0.0);
    for (const qsizetype child : SortChildren(children, widthSizeType)) {
        // A positioning outside the grid is pulled into it rather than left without columns to stand on.
        const auto& positioning = children[child].In(widthSizeType);
        // The start is fixed first because it limits the span: in 8 columns, start 6 with span 4
        // becomes span 2.
        const int first = std::clamp(positioning.ColumnIndex, 0, columns - 1);
        const int span = std::clamp(positioning.ColumnSpan, 1, columns - first);
        // With bottoms of 100 and 40 under a child of span 2, it starts at 100, and the gap in the
        // second column stays empty.
        const qreal top = *std::max_element(bottoms.begin() + first, bottoms.begin() + first + span);
        const qreal childWidth = (span - 1) * settings.ColumnSpacing + span * columnWidth;
        const qreal height = heightForWidth(child, childWidth);
        data.ChildrenPositions[child] = {(settings.ColumnSpacing + columnWidth) * first + offset, top, childWidth,
                                         height};
        std::fill(bottoms.begin() + first, bottoms.begin() + first + span, top + height + settings.RowSpacing);
        // The lowest bottom edge of any frame, so that a tall card in another column can be scrolled to.
        data.SizeRequest.setHeight(std::max(data.SizeRequest.height(), top + height));
    }
    return data;
}

} // namespace Korvid
