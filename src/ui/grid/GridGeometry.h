#pragma once

#include "ui/grid/ResponsiveGridLayoutData.h"

#include <QList>
#include <QRectF>

#include <functional>

namespace Korvid {

/// The settings of a responsive grid panel. The names keep their shift against the classes: `SWidthStart` is where
/// class M begins, `SWidthNumberOfColumns` its column count.
struct GridSettings {
    qreal ColumnSpacing = 0;
    qreal RowSpacing = 0;
    int XSWidthNumberOfColumns = 4;
    qreal SWidthStart = 600;
    int SWidthNumberOfColumns = 8;
    qreal LWidthStart = 1240;
    int LWidthNumberOfColumns = 12;
    qreal MaxContentWidth = 1600;
    Korvid::PageLayout PageLayout = PageLayout::Boxed;
};

/// The outcome of laying out a grid at one width.
struct LayoutData {
    Korvid::WidthSizeType WidthSizeType = WidthSizeType::S;
    int NumOfColumns = 0;
    /// One frame per child, in the children's order.
    QList<QRectF> ChildrenPositions;
    QSizeF SizeRequest;
};

/// The geometry of the responsive grid: masonry placement in 4, 8 or 12 columns by width class. Each child goes
/// into its own columns right below whatever already occupies them.
struct GridGeometry {
    /// The height of child `index` when it is given a width.
    using HeightForWidth = std::function<qreal(qsizetype index, qreal width)>;

    /// The class and its column count for a content width.
    static std::pair<WidthSizeType, int> GetWidthTypeAndNumberOfColumns(const GridSettings& settings, qreal width);
    /// The content width and the offset that centres it. Cards in three L columns always stretch.
    static std::pair<qreal, qreal> ProcessWidth(const GridSettings& settings,
                                                const QList<ResponsiveGridLayoutData>& children, qreal width);
    /// The columns that the children really use: 1 in S, the distinct column indexes in M and L.
    static int GetNumberOfColumns(const QList<ResponsiveGridLayoutData>& children, WidthSizeType widthSizeType);
    /// Children's indexes in placement order: by sorting index, ties in their own order.
    static QList<qsizetype> SortChildren(const QList<ResponsiveGridLayoutData>& children, WidthSizeType widthSizeType);

    /// Places the children at `width`. The panel asks for the height down to the lowest frame.
    static LayoutData Compute(const GridSettings& settings, const QList<ResponsiveGridLayoutData>& children,
                              qreal width, const HeightForWidth& heightForWidth);
};

} // namespace Korvid
