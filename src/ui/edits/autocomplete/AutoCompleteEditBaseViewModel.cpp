/*
 * Decides whether typed text is offered as a row of its own, and cuts match lists down to the
 * options that have a caption.
 */
#include "ui/edits/autocomplete/AutoCompleteEditBaseViewModel.h"

namespace Korvid {

// Bases are initialised before members, so the base gets a copy of the pointer before it is moved
// into model_.
AutoCompleteEditBaseViewModel::AutoCompleteEditBaseViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                             std::shared_ptr<Korvid::AutoCompleteEditModel> model)
    : TextualInputEditViewModel(std::move(slot), model), model_(std::move(model)) {}

bool AutoCompleteEditBaseViewModel::UseOptionPresent() const {
    if (!model_->SupportsFreeTextInput() || model_->Text().isEmpty() || model_->SelectedOption())
        return false;
    // Text without a result yet counts as usable; only a last result other than Valid withdraws
    // the row.
    const std::optional<ValidationResult> last = model_->LastValidationResult();
    return !last || last->Status == ValidationResultOption::Valid;
}

ObjectList<AutoCompleteEditOption>
AutoCompleteEditBaseViewModel::GetNonEmptyMatches(const ObjectList<AutoCompleteEditOption>& matches, qsizetype limit) {
    ObjectList<AutoCompleteEditOption> shown;
    for (const auto& option : matches) {
        // Tested before the append, so a limit of 0 gives an empty list.
        if (shown.size() >= limit)
            break;
        if (option->HasCaption())
            shown.append(option);
    }
    return shown;
}

qsizetype AutoCompleteEditBaseViewModel::CountNonEmptyMatches(const ObjectList<AutoCompleteEditOption>& matches) {
    return std::ranges::count_if(matches, [](const auto& option) { return option->HasCaption(); });
}

} // namespace Korvid
