/*
 * Gathers what a row shows of its entry; a null id becomes "[-]", while an empty one stays empty.
 */
#include "ui/menus/item_views/PopupMenuItemViewModelBase.h"

namespace Korvid {

// model_ must stay declared ahead of id_, which reads through it because the parameter is already
// moved from.
PopupMenuItemViewModelBase::PopupMenuItemViewModelBase(MenuItemPtr model, bool hasDivider,
                                                       std::shared_ptr<ICommand> command)
    : model_(std::move(model)),
      id_(model_->Id().isNull() ? u"[-]"_s : model_->Id()),
      hasDivider_(hasDivider),
      command_(std::move(command)) {}

} // namespace Korvid
