#include "ui/edits/base/EditViewModelBase.h"

#include "ui/edits/utils/EditUtils.h"

namespace Korvid {

EditViewModelBase::EditViewModelBase(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<EditModelBase> model)
    : ElementViewModelBase(std::move(slot), model),
      editModel_(std::move(model)),
      isEditAChildEdit_(editModel_->IsEditAChildEdit()) {
    subscriptions_.push_back(editModel_->FocusRequested.Subscribe([this] { Q_EMIT focusRequested(); }));
    subscriptions_.push_back(editModel_->UnfocusRequested.Subscribe([this] { Q_EMIT unfocusRequested(); }));
}

std::pair<QString, VisualState> EditViewModelBase::FrameState(std::optional<bool> isHovered) {
    return EditUtils::VisualStateValidationBasedOnValues(
        editModel_->ShallEditAdaptAppearance(), editModel_->InitialAssistiveText(), editModel_->IsFocused(), isHovered,
        editModel_->PageValidationResult(), editModel_->LastValidationResult());
}

} // namespace Korvid
