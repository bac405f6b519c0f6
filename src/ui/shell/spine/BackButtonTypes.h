#pragma once

#include "navigation/BackButtonType.h"

namespace Korvid {

class INavigationView;

/// Which button a pushed view's header starts with. A cancelable view is closed on every level; a page directly above
/// a root view is closed, or minimized on a phone when it can be; deeper pages go back.
BackButtonType GetBackButtonType(bool isMinimizable, bool isCancelable, int navigationLevel);
/// The same, for a view at the level that it is pushed to.
BackButtonType BackButtonTypeOf(INavigationView& view, int navigationLevel);

} // namespace Korvid
