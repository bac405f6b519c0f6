#pragma once

#include <QEasingCurve>
#include <QList>
#include <QMarginsF>
#include <QRectF>

#include <limits>
#include <optional>

namespace Korvid {

/// The geometry of a header that moves each child between an expanded and a collapsed grid placement as its height
/// goes from the one to the other. Pure functions: DynamicCollapseView measures the children and applies the result.
namespace DynamicCollapseGeometry {

inline constexpr qreal Unset = std::numeric_limits<qreal>::quiet_NaN();

enum class Alignment { Start, Center, End, Fill };

/// A child's place in one state, with whatever the state leaves open already taken from the child.
struct Placement {
    int Row = 0;
    int Column = 0;
    /// A child with an explicit span never sizes its rows or columns, even with a span of 1.
    std::optional<int> RowSpan;
    std::optional<int> ColumnSpan;
    /// NaN: the child has no font, or keeps its own.
    qreal FontSize = Unset;
    QMarginsF Margin;
    Alignment Horizontal = Alignment::Fill;
    Alignment Vertical = Alignment::Fill;
    qreal Opacity = 1;
};

/// A child as measured with one state's font size.
struct Child {
    QSizeF Size;
    Placement Place;
    bool IsVisible = true;
};

struct Grid {
    int Rows = 1;
    int Columns = 1;
    /// Takes whatever width the other columns leave; without it every column is scaled to the width.
    std::optional<int> FillColumn;
};

struct Frame {
    QRectF Rectangle;
    qreal FontSize = Unset;
    QMarginsF Margin;
    qreal Opacity = 1;
};

/// One state laid out: a frame per child, in the children's order.
struct StateLayout {
    QList<Frame> Frames;
    QList<qreal> RowHeights;
    QList<qreal> ColumnWidths;
    QSizeF Size{0, 0};
};

/// With a `width` of NaN the columns keep their natural widths. Rows and columns outside the grid are moved to its
/// edge, and spans are cut there; a fill column that is no column counts as none.
StateLayout LayOut(const QList<Child>& children, const Grid& grid, qreal width = Unset);

struct Easing {
    QEasingCurve FontSize{QEasingCurve::Linear};
    QEasingCurve Opacity{QEasingCurve::Linear};
};

/// Where a child stands at the present height. It is drawn scaled by `Scale` about its centre, with `FontSize`.
struct CurrentFrame {
    QRectF Rectangle;
    QMarginsF Margin;
    qreal FontSize = Unset;
    qreal Scale = 1;
    qreal Opacity = 1;
};

struct CurrentLayout {
    QList<CurrentFrame> Frames;
    /// 0 collapsed, 1 expanded; not clamped, so a taller header moves its children on.
    qreal Grade = 1;
    QSizeF Size{0, 0};
    QSizeF ExpandedSize{0, 0};
};

/// The grade of a header of `height` between the two states: 1 when both have the same height.
qreal GradeAt(qreal height, qreal collapsedHeight, qreal expandedHeight);

/// `expanded` and `collapsed` hold the same children in the same order; `easings` has one entry per child or none.
CurrentLayout Interpolate(const StateLayout& expanded, const StateLayout& collapsed, qreal height,
                          const QList<Easing>& easings = {});

} // namespace DynamicCollapseGeometry
} // namespace Korvid
