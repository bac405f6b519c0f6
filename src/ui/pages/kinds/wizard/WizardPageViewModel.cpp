/*
 * Registers the page kind "wizardPage" with its model, view model and view, and builds the view
 * model and its footer over one shared model.
 */
#include "ui/pages/kinds/wizard/WizardPageViewModel.h"

#include "ui/pages/frame/factory/PageKindRegistry.h"

namespace Korvid {

REGISTER_PAGE_KIND("wizardPage", WizardPageModel, WizardPageViewModel, "Tambrel.Pages", "WizardPageView");

// The footer is made from model_, as the parameter has been moved from, so model_ must stay
// declared before footer_.
WizardPageViewModel::WizardPageViewModel(const std::shared_ptr<ObservableObject>&,
                                         std::shared_ptr<WizardPageModel> model)
    : BasePageViewModel(model), model_(std::move(model)), footer_(Make<WizardPageFooterViewModel>(model_)) {}

} // namespace Korvid
