#include "ui/elements/contact_list/ContactListElementViewModel.h"

#include "framework/observables/Untracked.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("contactListElement", ContactListElementModel, ContactListElementViewModel, "Tambrel.Elements",
                 "ContactListElementView");

ContactListElementViewModel::ContactListElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                         std::shared_ptr<ContactListElementModel> model)
    : ElementWithFooterViewModel(std::move(slot), model), model_(std::move(model)) {}

bool ContactListElementViewModel::IsLastNow(const std::shared_ptr<UiContactEntryWithActionsModel>& contact) const {
    const Untracked untracked;
    return !model_->Contacts().empty() && contact == model_->Contacts().back();
}

} // namespace Korvid
