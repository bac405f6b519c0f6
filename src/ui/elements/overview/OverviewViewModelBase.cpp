/*
 * Builds the contact part of an overview and handles taps on it, both according to the form that
 * the subclass reports through IsCardForm.
 */
#include "ui/elements/overview/OverviewViewModelBase.h"

#include "ui/elements/base/VirtualCustomElementModel.h"

namespace Korvid {

// The base gets a copy of `model` because bases are initialised before members; only the last use
// may move it.
OverviewViewModelBase::OverviewViewModelBase(std::shared_ptr<ICustomElementModel> slot,
                                             std::shared_ptr<OverviewElementModel> model)
    : ElementWithPropertiesViewModel(std::move(slot), model), model_(std::move(model)) {}

std::shared_ptr<ContactElementViewModel>
OverviewViewModelBase::ContactViewModelFor(const std::shared_ptr<ContactElementModel>& contact) {
    if (!contact)
        return nullptr;
    const bool isCompact = IsCardForm();
    // The contact gets a virtual slot with an id derived from the element's: "a1" gives
    // "a1_contactView". The two flags are opposites, true and false for a card, false and true in
    // a menu.
    return Make<ContactElementViewModel>(Make<VirtualCustomElementModel>(Id() + u"_contactView"_s), contact, isCompact,
                                         !isCompact);
}

void OverviewViewModelBase::TapContactImpl() {
    if (!IsCardForm())
        return;
    const auto contact = ContactViewModel();
    if (const auto command = contact ? contact->ContactTapCommand() : nullptr)
        command->Execute({});
    else if (const auto command = TapCommand())
        command->Execute({});
}

} // namespace Korvid
