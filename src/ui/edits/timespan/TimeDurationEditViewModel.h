#pragma once

#include "ui/edits/numeric/NumericEditViewModels.h"
#include "ui/edits/time/DateTimeEditViewModel.h"
#include "ui/edits/timespan/TimeDurationEditModel.h"

namespace Korvid {

/// What the time-span view binds to: the view-models of the start, the end and the duration, which the view shows one
/// under the other, and its own assistive line. Belongs to the UI thread.
class TimeDurationEditViewModel : public EDIT_VIEW_MODEL(std::optional<TimeDurationEditValue>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Named as the date-time edit names its halves: DurationEditViewModel would hide the class of the same name. Each
    // is null where the model has no such part.
    DERIVED_OBJECT(DateTimeEditViewModel, StartDateTimeEdit,
                   PartViewModel<DateTimeEditViewModel>(model_->StartDateTimeEdit(), StartDateTimeId))
    DERIVED_OBJECT(DateTimeEditViewModel, EndDateTimeEdit,
                   PartViewModel<DateTimeEditViewModel>(model_->EndDateTimeEdit(), EndDateTimeId))
    DERIVED_OBJECT(DurationEditViewModel, DurationEdit,
                   PartViewModel<DurationEditViewModel>(model_->DurationEdit(), DurationId))

public:
    static constexpr QStringView StartDateTimeId = u"startTime";
    static constexpr QStringView EndDateTimeId = u"endTime";
    static constexpr QStringView DurationId = u"duration";

    TimeDurationEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<TimeDurationEditModel> model);

    /// "startTime.date", "startTime.time", "endTime.date", "endTime.time" or "duration"; throws for any other id,
    /// also for "startTime" and "endTime".
    const EditViewModelBase* GetEditById(const QString& subId) const override;

private:
    const std::shared_ptr<TimeDurationEditModel> model_;
};

} // namespace Korvid
