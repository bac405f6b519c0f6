/*
 * Ties the keywords of the single-selection edits to one model class and makes the view-model that
 * fits the current style. `dropdownEdit` and `checkboxEdit` differ only in the flags given to the
 * model's constructor. The style's view-model works on the same model as this one and is disposed
 * with it.
 */
#include "ui/edits/selection/SingleSelectionEditViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("singleSelectionEdit", SingleSelectionEditModel, SingleSelectionEditViewModel, "Tambrel.Edits",
                 "SingleSelectionEditView");
REGISTER_ELEMENT_KEYWORD("dropdownEdit", [] { return Make<SingleSelectionEditModel>(true, false); });
REGISTER_ELEMENT_KEYWORD("checkboxEdit", [] { return Make<SingleSelectionEditModel>(false, true); });

SingleSelectionEditViewModel::SingleSelectionEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                           std::shared_ptr<SingleSelectionEditModel> model)
    : EditViewModel(std::move(slot), model), model_(std::move(model)) {}

// The flag goes unread here; it is an argument so that the derived property depends on it and a
// change of it makes a new view-model.
std::shared_ptr<ObservableObject> SingleSelectionEditViewModel::MakeStyleViewModel(SingleSelectionStyle style,
                                                                                   bool /*isEmptySelectionAllowed*/) {
    switch (style) {
    case SingleSelectionStyle::Checkbox:
        return Make<SelectionCheckboxViewModel>(model_);
    case SingleSelectionStyle::Chips:
        // Chips and radio buttons are one view over one kind of view-model, which shows either by IsChipsUi.
        return Make<SelectionChipsViewModel>(model_);
    case SingleSelectionStyle::Dropdown:
        return Make<SelectionDropdownViewModel>(model_);
    }
    // A style without a case above fails here instead of leaving the view with a null view-model.
    throw InvalidOperationException(u"Style %1 is not supported."_s.arg(int(style)));
}

void SingleSelectionEditViewModel::OnDispose() {
    if (const auto style = std::dynamic_pointer_cast<EditViewModelBase>(StyleViewModel()))
        style->Dispose();
}

} // namespace Korvid
