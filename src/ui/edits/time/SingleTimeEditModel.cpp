/*
 * Holds a time of day and moves it onto the minute interval before it is committed. A commit
 * request passes the checks in CommitValidValue, then runs detached: round first, commit after.
 * Times handed down by the parent skip both rounding and validation.
 */
#include "ui/edits/time/SingleTimeEditModel.h"

#include "foundation/culture/ICultureService.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeUtils.h"
#include "navigation/IViewServices.h"
#include "ui/theme/inputs/DateAndTimeTextInput.h"

namespace Korvid {

SingleTimeEditModel::SingleTimeEditModel()
    : modified_(ValueChanged.Subscribe([this](EditModelBase*, const Korvid::Value&) { wasModified_ = true; })) {}

void SingleTimeEditModel::CommitValidValue(ValueChangedSource source) {
    if (!IsValid() || ReadOnly() || !wasModified_)
        return;
    // Rounding may suspend, so the commit runs as a task of its own and may finish after this
    // method has returned.
    Detach(RoundAndCommitAsync(source));
}

Task<> SingleTimeEditModel::RoundAndCommitAsync(ValueChangedSource source) {
    const auto held = HoldWithParents();
    co_await RoundCurrentTimeIfNeededAsync();
    // The qualified call reaches the base class directly; the override above would start another
    // round of aligning.
    EditModel::CommitValidValue(source);
}

Task<> SingleTimeEditModel::RoundCurrentTimeIfNeededAsync() {
    const Time time = Value();
    if (!time)
        co_return;
    const int minute = time->Minutes();
    const int hour = time->Hours();
    // Only the minutes are tested: at an interval of 15, 09:15:30 counts as aligned and keeps its
    // seconds, while 09:10:30 goes on and loses them, since the new time is built from hours and
    // minutes alone.
    if (DateTimeUtils::IsMultipleOf(minute, Interval()))
        co_return;
    const int added = DateTimeUtils::GetMinutesToAdd(minute, hour, Interval());
    const TimeSpan aligned = std::chrono::hours(hour) + std::chrono::minutes(minute + added);
    const auto self = Shared(this);
    co_await AssignNewValueAsync(aligned, true, true, false, true);
    Service::ViewServices->ShowSnackbar(Texts::General("TimeEdit_TimeRounded", Interval()), true);
}

void SingleTimeEditModel::HandleIncomingValue(DateTime value) {
    AssignNewValueWithoutValidation(Service::DateTimeService->ToLocal(value).TimeOfDay(), false, false);
}

Korvid::ValidationResult SingleTimeEditModel::PreValidation(const Time& /*value*/) {
    if (Value() || HasValidEmptyInput())
        return {};
    const QString text = Texts::General("AssistiveTextPattern",
                                        DateAndTimeTextInput::TimeHint(Service::CultureService->FormatCulture()));
    return {.Status = ValidationResultOption::Invalid, .AssistiveText = text, .LeaveEditText = text};
}

} // namespace Korvid
