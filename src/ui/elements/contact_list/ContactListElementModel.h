#pragma once

#include "ui/controls/contact_entry/UiContactEntryModel.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/footer/ElementWithFooterModelBase.h"

namespace Korvid {

using ContactEntryModels = std::vector<std::shared_ptr<UiContactEntryWithActionsModel>>;

/// A titled list of contacts, the script's "contactListElement": `{title, icon, action, contacts, actionAsync,
/// footer}`, each contact a contact entry with its round buttons. The element's `actionAsync` replaces the contacts'
/// own, and its failure goes to the error page as theirs does. Belongs to the UI thread.
class ContactListElementModel : public ElementWithFooterModelBase {
    /// Kept across updates.
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    /// Those of an earlier update are kept by their ids.
    STORED_VALUE(ContactEntryModels, Contacts)

public:
    void Update(const IJsObject& props, const IJsObject& children) override;
};

} // namespace Korvid
