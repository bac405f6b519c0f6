/*
 * Ties the script's `multiDropdownEdit` element to its model, view model and view, and lets a
 * caller reach the whole edit or one level by id.
 */
#include "ui/edits/multilevel/MultiDropdownEditViewModels.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("multiDropdownEdit", MultiDropdownEditModel, MultiDropdownEditViewModel, "Tambrel.Edits",
                 "MultiDropdownEditView");

// The base is built before `level_`, so it takes `level` unmoved; only the last use may move it.
EmbeddedDropdownViewModel::EmbeddedDropdownViewModel(std::shared_ptr<EmbeddedDropdownEditModel> level)
    : SelectionDropdownViewModel(level, u"dropdownEdit"_s), level_(std::move(level)) {}

MultiDropdownEditViewModel::MultiDropdownEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                       std::shared_ptr<MultiDropdownEditModel> model)
    : EditViewModel(std::move(slot), model), model_(std::move(model)) {}

const EditViewModelBase* MultiDropdownEditViewModel::GetEditById(const QString& subId) const {
    // Only a null id means the edit itself; an empty but non-null one is looked up and throws,
    // since a level without id answers to "[-]".
    if (subId.isNull())
        return this;
    // The first match wins, so of several levels without id, "[-]" finds the topmost.
    for (const auto& level : Dropdowns())
        if (level->DropdownAutomationId() == subId)
            return level.get();
    throw InvalidOperationException(u"Id '"_s + subId +
                                    u"' does not match the Id's of the Edits, Refer to the documentation for "
                                    "assistance."_s);
}

} // namespace Korvid
