#pragma once

#include "ui/menus/items/NativePopupMenuItemModel.h"

namespace Korvid::MenuHelper {

/// The entry at the top of a sub-level of the main menu, which the main menu answers by going up a level: an arrow
/// without a caption, whose own action does nothing.
std::shared_ptr<NativePopupMenuItemModel> CreateBackButtonEntry();

} // namespace Korvid::MenuHelper
