#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

enum class ScrollOrientation { Vertical, Horizontal, Both, Neither };
QML_ENUM(ScrollOrientation, Vertical, Horizontal, Both, Neither)

/// `Default` shows a bar while there is something to scroll.
enum class ScrollBarVisibility { Default, Always, Never };
QML_ENUM(ScrollBarVisibility, Default, Always, Never)

/// Where in the viewport an item is to end up. `MakeVisible` scrolls as little as it can.
enum class ScrollToPosition { MakeVisible, Start, Center, End };
QML_ENUM(ScrollToPosition, MakeVisible, Start, Center, End)

} // namespace Korvid
