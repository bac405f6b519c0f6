/*
 * Ties the time-span edit and its embedded edits to their views, and finds an inner edit from a
 * dotted id.
 */
#include "ui/edits/timespan/TimeDurationEditViewModel.h"

#include "framework/errors/Exception.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("timeDurationEdit", TimeDurationEditModel, TimeDurationEditViewModel, "Tambrel.Edits",
                 "TimeDurationEditView");
REGISTER_ELEMENT_VIEW_MODEL(TimeDurationEditModel::EmbeddedDateTimeEditModel, DateTimeEditViewModel, "Tambrel.Edits",
                            "DateTimeEditView");
REGISTER_ELEMENT_VIEW_MODEL(TimeDurationEditModel::EmbeddedDurationEditModel, DurationEditViewModel, "Tambrel.Edits",
                            "DurationEditView");

// The base is initialised first and gets a copy of the pointer; moving it there would leave model_
// null.
TimeDurationEditViewModel::TimeDurationEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                     std::shared_ptr<TimeDurationEditModel> model)
    : EditViewModel(std::move(slot), model), model_(std::move(model)) {}

const EditViewModelBase* TimeDurationEditViewModel::GetEditById(const QString& subId) const {
    // Only a null string means this edit; an empty but non-null one matches nothing below and
    // throws.
    if (subId.isNull())
        return this;
    auto* self = const_cast<TimeDurationEditViewModel*>(this);
    // Null if the model has no duration part, whereas an unknown id throws.
    if (subId == DurationId)
        return self->DurationEdit().get();
    // "startTime.date" is the start's "date".
    for (const auto& [id, dateTime] :
         {std::pair(StartDateTimeId, self->StartDateTimeEdit()), std::pair(EndDateTimeId, self->EndDateTimeEdit())}) {
        // Cut before the prefix is checked, so the start is clamped: "end" gives min(3, 10) = 3
        // and an empty half, "startTime.date" gives 10 and "date".
        const QStringView half = QStringView(subId).sliced(std::min(subId.size(), id.size() + 1));
        if (subId.startsWith(id) && subId.size() > id.size() && subId[id.size()] == u'.' &&
            (half == DateTimeEditViewModel::DateEditId || half == DateTimeEditViewModel::TimeEditId))
            return dateTime->GetEditById(half.toString());
    }
    throw Exception(
        u"Id '%1' does not match the Id's of the Edits, Refer to the documentation for assistance."_s.arg(subId));
}

} // namespace Korvid
