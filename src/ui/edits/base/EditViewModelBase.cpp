#include "ui/edits/base/EditViewModelBase.h"

#include "ui/edits/utils/EditUtils.h"

namespace Korvid {

EditViewModelBase::EditViewModelBase(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<EditModelBase> model)
    : ElementViewModelBase(std::move(slot), model),
      editModel_(std::move(model)),
      isEditAChildEdit_(editModel_->IsEditAChildEdit()) {
    Hold(editModel_->FocusRequested.Subscribe([this] { Q_EMIT focusRequested(); }));
    Hold(editModel_->UnfocusRequested.Subscribe([this] { Q_EMIT unfocusRequested(); }));
}

void EditViewModelBase::Dispose() {
    if (std::exchange(isDisposed_, true))
        return;
    OnDispose();
    subscriptions_.clear();
}

std::pair<QString, VisualState> EditViewModelBase::FrameState(std::optional<bool> isHovered) {
    return EditUtils::VisualStateValidationBasedOnValues(
        editModel_->ShallEditAdaptAppearance(), editModel_->InitialAssistiveText(), editModel_->IsFocused(), isHovered,
        editModel_->PageValidationResult(), editModel_->LastValidationResult());
}

bool EditViewModelBase::IsBlank(const QString& text) {
    // From the front, which for a typed text ends at once.
    return std::ranges::all_of(text, [](QChar character) { return character.isSpace(); });
}

} // namespace Korvid
