/*
 * Follows a signer's name from typing to saving: a changed name sets the error marks anew, losing
 * the focus saves it, and cancelling brings back the last one.
 */
#include "ui/edits/signature/pair/EntryNameModel.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "navigation/IEditService.h"

namespace Korvid {

void EntryNameModel::SetTypedName(const QString& name) {
    if (!name_->SetCurrent(name))
        return;
    SetShowHelperText(false);
    SetHasError(IsMissing());
    SetShowError(IsMissing());
}

bool EntryNameModel::Validate() {
    SetHasError(IsMissing());
    SetShowError(IsMissing());
    // An optional entry passes even when empty; a required one needs at least one character.
    return IsOptional || !Name().Current().isEmpty();
}

void EntryNameModel::OnFocused(std::function<void()> endFocus) {
    Log::LogDebug("A signer's name entry has the focus");
    endFocus_ = std::move(endFocus);
    if (LastValidationResultChanged.HasSubscribers())
        LastValidationResultChanged.Raise(
            ValidationResult{.Status = HasError() ? ValidationResultOption::Invalid : ValidationResultOption::Valid});
    Service::EditService->NotifyLeftFocusObsolete();
}

void EntryNameModel::OnUnfocused() {
    endFocus_ = {};
    name_->Save();
    Service::EditService->NotifyLeftFocusObsolete();
}

Task<> EntryNameModel::CancelButtonClickedAsync() {
    // Has to come before EndFocus, since OnUnfocused saves whatever name is current by then.
    SetTypedName(name_->Last());
    EndFocus();
    co_return;
}

} // namespace Korvid
