/*
 * Registers the wizard footer's view and wraps the page model's two buttons in view-models.
 */
#include "ui/pages/kinds/wizard/WizardPageFooterViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(WizardPageFooterViewModel, "Tambrel.Pages", "WizardPageFooter");

// `model_` is declared before the two buttons, so it is already set when their initializers read
// it.
WizardPageFooterViewModel::WizardPageFooterViewModel(std::shared_ptr<WizardPageModel> model)
    : model_(std::move(model)),
      next_(Make<ImageButtonExViewModel>(model_->NextButtonModel())),
      back_(Make<ImageButtonExViewModel>(model_->BackButtonModel())) {}

QString WizardPageFooterViewModel::StepTypeName(WizardStepType type) {
    return type == WizardStepType::FinalStep ? u"FinalStep"_s : u"FirstOrIntermediateStep"_s;
}

} // namespace Korvid
