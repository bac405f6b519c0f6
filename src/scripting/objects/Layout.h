#pragma once

#include "framework/support/Format.h"

namespace Korvid {

/// Where a script puts an element: its column, counted from 1, and its sort key within that column.
struct LayoutPosition {
    int Column = 1;
    double Position = -1;

    static constexpr LayoutPosition Empty() { return {1, -1}; }
    /// Left for the grid to complete.
    static constexpr LayoutPosition Undefined() { return {-1, -1}; }

    QString ToString() const { return Format("col:{}, pos:{}", Column, Position); }
    friend bool operator==(const LayoutPosition&, const LayoutPosition&) = default;
};

/// An element's position in each width class of the responsive grid.
struct Layout {
    LayoutPosition WidthS;
    LayoutPosition WidthM;
    LayoutPosition WidthL;

    /// A copy in which one width class's position is replaced.
    Layout WithWidthS(LayoutPosition position) const { return {position, WidthM, WidthL}; }
    Layout WithWidthM(LayoutPosition position) const { return {WidthS, position, WidthL}; }
    Layout WithWidthL(LayoutPosition position) const { return {WidthS, WidthM, position}; }

    QString ToString() const {
        return Format("S:{}, M:{}, L:{}", WidthS.ToString(), WidthM.ToString(), WidthL.ToString());
    }
    friend bool operator==(const Layout&, const Layout&) = default;
};

} // namespace Korvid
