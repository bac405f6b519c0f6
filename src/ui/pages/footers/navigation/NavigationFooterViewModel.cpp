/*
 * Registers the navigation footer's view and passes the model to the primary-action base.
 */
#include "ui/pages/footers/navigation/NavigationFooterViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(NavigationFooterViewModel, "Tambrel.Pages", "NavigationFooterView");

// The base is initialised first and takes a copy, so moving the parameter afterwards is sound.
NavigationFooterViewModel::NavigationFooterViewModel(std::shared_ptr<INavigationFooterModel> model)
    : PrimaryActionFooterViewModel(model), model_(std::move(model)) {}

} // namespace Korvid
