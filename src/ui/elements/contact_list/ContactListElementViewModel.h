#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/controls/contact_entry/UiContactEntryViewModel.h"
#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/contact_list/ContactListElementModel.h"
#include "ui/elements/footer/ElementWithFooterViewModel.h"

namespace Korvid {

/// A titled list of contacts with a line between them. A tap on a contact runs its action, or the element's; the card
/// runs nothing of its own. Belongs to the UI thread.
class ContactListElementViewModel : public ElementWithFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title, Make<TitleWithIconViewModel>(model_->Title()))
    MAPPED_LIST(UiContactEntryWithActionsViewModel, Contacts, model_->Contacts(),
                Make<UiContactEntryWithActionsViewModel>(item, IsLastNow(item)))

public:
    ContactListElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                std::shared_ptr<ContactListElementModel> model);

protected:
    bool IsTappableAsCard() override { return false; }

private:
    /// Read without depending on the list, so that a contact keeps its view-model while others come and go; the view
    /// draws the lines by position.
    bool IsLastNow(const std::shared_ptr<UiContactEntryWithActionsModel>& contact) const;

    const std::shared_ptr<ContactListElementModel> model_;
};

} // namespace Korvid
