#pragma once

#include "ui/edits/input/CustomInputEditModel.h"

namespace Korvid {

/// The model of a time of day, the time half of the date-time edit. A time that the user changed is moved onto the
/// minute interval before it is committed, and the user is told; a time that the user never touched is never
/// committed. Belongs to the UI thread.
class SingleTimeEditModel : public CustomInputEditModel<std::optional<TimeSpan>> {
    /// The step in minutes, a divisor of 60.
    STORED_VALUE(int, Interval, 1)

public:
    using Time = std::optional<TimeSpan>;

    SingleTimeEditModel();

    /// It has no definition of its own; its parent sets it up.
    void Update(const IJsObject& /*props*/, const IJsObject& /*children*/) override {}

    /// Aligns the time, then commits; not before the user changed it, and not while invalid or read-only.
    void CommitValidValue(ValueChangedSource source) override;
    /// Moves a time off the interval onto it, and tells the user.
    Task<> RoundCurrentTimeIfNeededAsync();
    /// The local time of day of the parent's value, taken silently.
    void HandleIncomingValue(DateTime value);

    bool GetIsClearButtonVisible() const override { return false; }

protected:
    /// Judges the current value and text, not the argument.
    Korvid::ValidationResult PreValidation(const Time& value) override;
    bool IgnoreValueComparison() const override { return !Value(); }

private:
    Task<> RoundAndCommitAsync(ValueChangedSource source);

    /// Set by the first change of the value, for good.
    bool wasModified_ = false;
    Subscription modified_;
};

} // namespace Korvid
