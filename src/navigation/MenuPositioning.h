#pragma once

namespace Korvid {

/// Where a context menu lies against its anchor.
enum class MenuPositioning { LeftAlignedBottom, RightAlignedBottom, LeftAlignedTop, RightAlignedTop, Left };

} // namespace Korvid
