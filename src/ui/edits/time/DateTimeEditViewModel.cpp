/*
 * Ties the "timeEdit" keyword and the models of its two halves to their view-models and views, and
 * resolves a sub-id to one of the view-models involved. The halves have registrations of their own
 * because their models are nested classes, distinct from the stand-alone date and time models.
 */
#include "ui/edits/time/DateTimeEditViewModel.h"

#include "framework/errors/Exception.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("timeEdit", DateTimeEditModel, DateTimeEditViewModel, "Tambrel.Edits", "DateTimeEditView");
REGISTER_ELEMENT_VIEW_MODEL(DateTimeEditModel::EmbeddedDateEditModel, DateEditViewModel, "Tambrel.Edits",
                            "DateEditView");
REGISTER_ELEMENT_VIEW_MODEL(DateTimeEditModel::EmbeddedSingleTimeEditModel, SingleTimeEditViewModel, "Tambrel.Edits",
                            "SingleTimeEditView");

DateTimeEditViewModel::DateTimeEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                             std::shared_ptr<DateTimeEditModel> model)
    : EditViewModel(std::move(slot), model), model_(std::move(model)) {}

// A null id means the edit as a whole. An empty id that is not null matches neither half and so
// ends in the exception, as any unknown name does.
const EditViewModelBase* DateTimeEditViewModel::GetEditById(const QString& subId) const {
    if (subId.isNull())
        return this;
    if (subId == DateEditId)
        return const_cast<DateTimeEditViewModel*>(this)->DateEdit().get();
    if (subId == TimeEditId)
        return const_cast<DateTimeEditViewModel*>(this)->TimeEdit().get();
    throw Exception(
        u"Id '%1' does not match the Id's of the Edits, Refer to the documentation for assistance."_s.arg(subId));
}

} // namespace Korvid
