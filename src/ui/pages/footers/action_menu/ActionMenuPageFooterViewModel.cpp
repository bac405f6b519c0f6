/*
 * Registers the action-menu footer's view and hands its model to the base.
 */
#include "ui/pages/footers/action_menu/ActionMenuPageFooterViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(ActionMenuPageFooterViewModel, "Tambrel.Pages", "ActionMenuPageFooterView");

// The base is initialised first, so it copies the pointer before model_ takes it.
ActionMenuPageFooterViewModel::ActionMenuPageFooterViewModel(std::shared_ptr<IActionMenuPageFooterModel> model)
    : PrimaryActionFooterViewModel(model), model_(std::move(model)) {}

} // namespace Korvid
