#pragma once

#include "script_api/search_manager/IElementModelFactory.h"
#include "ui/controls/contact_entry/UiContactEntryModel.h"
#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

/// A person found by a search, as a contact entry in a card: a script's "searchContactElement" with the contact
/// entry's keys (`id`, `avatar`, `caption`, `description`, `subDescription`, `tags`, `mark`) and `actionAsync`.
/// Belongs to the UI thread.
class SearchContactElementModel : public ElementModelBase, public IUpdateableModel {
    /// The script's id; an update without one keeps the last.
    STORED_VALUE(QString, Id, u"SearchContactElement"_s)
    /// Made anew by each update. It has no action of its own: the card runs the element's, once per tap.
    STORED_VALUE(std::shared_ptr<UiContactEntryModel>, ContactEntryModel, UiContactEntryModel::Empty())

public:
    void Update(const IJsObject& props, const IJsObject& children) override;
    void Update(JsObjectPtr props) override;
};

} // namespace Korvid
