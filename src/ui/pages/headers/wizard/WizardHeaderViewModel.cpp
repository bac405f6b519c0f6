/*
 * Pairs the wizard header with its view and shares one model between the base's colours and its
 * own title and progress bar.
 */
#include "ui/pages/headers/wizard/WizardHeaderViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(WizardHeaderViewModel, "Tambrel.Pages", "WizardHeaderView");

WizardHeaderViewModel::WizardHeaderViewModel(std::shared_ptr<IWizardHeaderModel> model)
    : HeaderViewModelBase(model), model_(std::move(model)) {}

} // namespace Korvid
