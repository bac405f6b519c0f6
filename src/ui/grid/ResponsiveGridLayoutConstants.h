#pragma once

namespace Korvid::ResponsiveGridLayoutConstants {

// Column numbers as page scripts write them, from 1.
inline constexpr int JsFirstColumn = 1;
inline constexpr int JsSecondColumn = 2;
inline constexpr int JsThirdColumn = 3;
inline constexpr int JsFourthColumn = 4;
inline constexpr int JsFifthColumn = 5;
inline constexpr int JsSixthColumn = 6;

// Grid spans.
inline constexpr int LayoutColumnSpan2 = 2;
inline constexpr int LayoutColumnSpan3 = 3;
inline constexpr int LayoutColumnSpan4 = 4;
inline constexpr int LayoutColumnSpan6 = 6;
inline constexpr int LayoutColumnSpan8 = 8;
inline constexpr int LayoutColumnSpan12 = 12;

// Grid column indexes, from 0.
inline constexpr int ColumnPosition0 = 0;
inline constexpr int ColumnPosition2 = 2;
inline constexpr int ColumnPosition3 = 3;
inline constexpr int ColumnPosition4 = 4;
inline constexpr int ColumnPosition6 = 6;
inline constexpr int ColumnPosition8 = 8;
inline constexpr int ColumnPosition9 = 9;
inline constexpr int ColumnPosition10 = 10;

// Widths in device-independent units. The panel's classes start at ExtraSmall (M) and Medium (L); stretched content
// stops growing at ExtraLarge.
inline constexpr double BreakpointExtraSmall = 600.0;
inline constexpr double BreakpointSmall = 905.0;
inline constexpr double BreakpointMedium = 1240.0;
inline constexpr double BreakpointLarge = 1440.0;
inline constexpr double BreakpointExtraLarge = 3120.0;

} // namespace Korvid::ResponsiveGridLayoutConstants
