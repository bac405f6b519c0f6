#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// Where a shown group of context actions stands in its show and hide handshake. The view-model sets Hiding, Showing
/// or Collapsing; the view runs the matching animation and writes Hidden or Visible back when it has ended.
enum class VisibilityState { Collapsing = 0, Hiding = 1, Hidden = 2, Showing = 3, Visible = 4 };
QML_ENUM(VisibilityState, Collapsing, Hiding, Hidden, Showing, Visible)

} // namespace Korvid
