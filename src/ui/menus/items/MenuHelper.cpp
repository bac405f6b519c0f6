/*
 * Makes the back entry, whose empty action is needed because NativePopupMenuItemModel refuses an
 * enabled entry without one.
 */
#include "ui/menus/items/MenuHelper.h"

#include "ui/theme/icons/Icon.h"

namespace Korvid::MenuHelper {

std::shared_ptr<NativePopupMenuItemModel> CreateBackButtonEntry() {
    return Make<NativePopupMenuItemModel>(NativePopupItem{
        .Id = u"BackItem"_s,
        .IconName = Icon::ArrowLeft,
        .ActionAsync = []() -> Task<> { co_return; },
        .ActionType = ActionType::Action,
    });
}

} // namespace Korvid::MenuHelper
