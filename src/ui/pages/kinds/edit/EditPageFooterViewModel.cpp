#include "ui/pages/kinds/edit/EditPageFooterViewModel.h"

#include "framework/observables/Observe.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(EditPageFooterViewModel, "Tambrel.Pages", "EditPageFooter");

EditPageFooterViewModel::EditPageFooterViewModel(std::shared_ptr<EditPageModel> model)
    : model_(std::move(model)),
      primary_(Make<TextButtonViewModel>(model_->PrimaryButtonModel())),
      secondary_(Make<TextButtonViewModel>(model_->SecondaryButtonModel())),
      primaryButtonColumn_(secondary_->IsVisible() ? 1 : 0),
      primaryButtonColumnSpan_(secondary_->IsVisible() ? 1 : 2) {
    // Kept for views that want it; the footer's buttons stay pressable, so that a press shows what is wrong.
    subscriptions_ += Follow([model = model_.get()] { return model->IsValid(); },
                             [this](bool isValid) {
                                 primary_->SetIsEnabled(isValid);
                                 secondary_->SetIsEnabled(isValid);
                             });
}

} // namespace Korvid
