/*
 * Registers the small action footer's view and hands its model to the base.
 */
#include "ui/pages/footers/action_small/ActionFooterSmallViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(ActionFooterSmallViewModel, "Tambrel.Pages", "ActionFooterSmallView");

// The base copies the pointer before model_ takes it over.
ActionFooterSmallViewModel::ActionFooterSmallViewModel(std::shared_ptr<IActionFooterSmallModel> model)
    : PrimaryActionFooterViewModel(model), model_(std::move(model)) {}

} // namespace Korvid
