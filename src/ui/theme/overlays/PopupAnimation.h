#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// How a popup's content enters; it leaves the same way back.
enum class PopupAnimation { None, Fade, Scale, MoveFromLeft, MoveFromRight, MoveFromTop, MoveFromBottom };
QML_ENUM(PopupAnimation, None, Fade, Scale, MoveFromLeft, MoveFromRight, MoveFromTop, MoveFromBottom)

} // namespace Korvid
