/*
 * Connects the model of a single-selection edit to the views of its styles. Each view-model wraps
 * the shared SingleSelectionEditModel in a virtual element on its own slot and derives what it
 * shows from that model, so the selection lives in the model alone. The chips and the dropdown
 * share a base that joins the options and the additional one; the checkbox reads only whether the
 * true option is selected and what its caption is.
 */
#include "ui/edits/selection/SelectionStyleViewModels.h"

#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(SelectionChipsViewModel, "Tambrel.Edits", "SelectionChipsView");
REGISTER_VIEW(SelectionDropdownViewModel, "Tambrel.Edits", "DropdownEdit");
REGISTER_VIEW(SelectionCheckboxViewModel, "Tambrel.Edits", "SelectionCheckboxView");

// The base class is initialized before model_, so the pointer is moved only after the virtual
// element and the base have been given it.
SelectionStyleViewModelBase::SelectionStyleViewModelBase(const QString& slotId,
                                                         std::shared_ptr<SingleSelectionEditModel> model)
    : EditViewModel(std::make_shared<VirtualCustomElementModel>(slotId, model), model), model_(std::move(model)) {}

// The list is taken by value, so the append changes a copy and the additional option never enters
// the model's own list.
SelectionOptions SelectionStyleViewModelBase::OptionsWithAdditional(SelectionOptions options,
                                                                    const SelectionOptionPtr& additional) {
    if (additional)
        options.append(additional);
    return options;
}

QString SelectionStyleViewModelBase::CurrentText() {
    const SelectionOptionPtr selection = model_->Selection();
    if (!selection)
        return QString();
    const QString caption = selection->Caption();
    return caption.isEmpty() ? u" "_s : caption;
}

SelectionChipsViewModel::SelectionChipsViewModel(std::shared_ptr<SingleSelectionEditModel> model)
    : SelectionStyleViewModelBase(model->IsEmptySelectionAllowed() ? u"chips"_s : u"radioButtons"_s, std::move(model)) {
}

SelectionDropdownViewModel::SelectionDropdownViewModel(std::shared_ptr<SingleSelectionEditModel> model,
                                                       const QString& slotId)
    : SelectionStyleViewModelBase(slotId, std::move(model)), slotId_(slotId) {}

SelectionCheckboxViewModel::SelectionCheckboxViewModel(std::shared_ptr<SingleSelectionEditModel> model)
    : EditViewModel(std::make_shared<VirtualCustomElementModel>(u"checkbox"_s, model), model),
      model_(std::move(model)) {}

bool SelectionCheckboxViewModel::IsTrueSelected() {
    const SelectionOptionPtr selection = model_->Selection();
    return selection && selection->OptionValue().IsBool() && selection->OptionValue().AsBool();
}

QString SelectionCheckboxViewModel::TrueCaption() {
    // An update can give the model another style while this view-model exists; the caption is then
    // empty even if an option of value true is present.
    if (model_->Style() != SingleSelectionStyle::Checkbox)
        return QString();
    const SelectionOptionPtr trueOption = SelectionStyleRules::TrueOption(model_->Options());
    return trueOption ? trueOption->Caption() : QString();
}

} // namespace Korvid
