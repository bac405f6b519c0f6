#pragma once

#include "framework/tasks/AsyncSemaphore.h"
#include "ui/edits/numeric/DurationEditModel.h"
#include "ui/edits/time/DateTimeEditModel.h"
#include "ui/edits/timespan/TimeDurationEditValue.h"

namespace Korvid {

/// The model of the time-span edit, the keyword "timeDurationEdit": a start and an end, each a date-time edit, and a
/// duration edit in minutes, which keep each other consistent. The end's date is never typed: a changed end lies on
/// the start's day, or on the next one when its time of day is earlier, so a span lasts less than a day; a changed
/// start or duration moves the end. Belongs to the UI thread.
///
/// The children's changes are handled one at a time, in the order they came, and a child's commit waits for the
/// changes before it, so that the page script hears of the span that they made.
class TimeDurationEditModel : public EditModel<std::optional<TimeDurationEditValue>> {
public:
    class EmbeddedDateTimeEditModel;
    class EmbeddedDurationEditModel;
    using Span = std::optional<TimeDurationEditValue>;

    TimeDurationEditModel();
    ~TimeDurationEditModel() override;

    const std::shared_ptr<EmbeddedDateTimeEditModel>& StartDateTimeEdit() const { return start_; }
    const std::shared_ptr<EmbeddedDateTimeEditModel>& EndDateTimeEdit() const { return end_; }
    const std::shared_ptr<EmbeddedDurationEditModel>& DurationEdit() const { return duration_; }

    void Update(const IJsObject& props, const IJsObject& children) override;
    /// Takes a script object with "startTime" and "endTime"; refuses null, anything else, and a time that is
    /// neither a Date nor an ISO text.
    Task<> UpdateValueAsync(Korvid::Value value) override;

    /// The three children's values.
    TimeDurationEditValue ComputeValue() const;
    /// Hand the start, the end or both to their date-time edits silently: the duration does not follow.
    void SetStartAndEndTime(DateTime start, DateTime end);
    void SetStartTime(DateTime start);
    void SetEndTime(DateTime end);
    /// Both the start and the end hold a date-time.
    bool DateTimeEditsAreValid() const;
    /// "captions" with the defaults where empty: the start's and the end's time and date, and the duration.
    struct Captions {
        QString StartTime, EndTime, StartDate, EndDate, Duration;
    };
    static Captions GetCaptions(const IJsObject& props);
    /// The last script span ended before its start or lasted more than a day; the edit is read-only until a script
    /// gives a proper one.
    bool HasInvalidDuration() const { return invalidDuration_; }

    std::optional<EditList> ChildEdits() const override;
    bool IsFocused() const override;

protected:
    /// The definition's value must be a script object.
    void HandleInitialValue(const Korvid::Value& value) override;

private:
    /// What the last definition gave the children.
    struct ChildSettings {
        QString StartTimeCaption, EndTimeCaption, StartDateCaption, EndDateCaption, DurationCaption, AssistiveText;
        bool StartDateReadOnly = false;
        int Step = 1;
        std::optional<bool> IsCaptionEmphasized;
    };

    /// Comes after the composite's own read-only flag, whose hand-down reaches every child and would unlock the dates:
    /// the start's may stay read-only, and the end's always does.
    void ApplyChildSettings(bool readOnly);
    /// Splits a script object into the children, silently. `path` leads the names of refused parts: "value." in a
    /// definition, nothing for `updateData`.
    void HandleValueFromCustomizing(const Korvid::Value& value, const QString& path);

    Task<> OnChildValueChangedAsync(EditModelBase* sender);
    Task<> OnChildCommittedAsync();
    Task<> OnChildPrevalidationAsync(EditModelBase* sender, Korvid::ValidationResult result);
    void StartChanged();
    void EndChanged();
    void DurationChanged();

    AsyncSemaphore semaphore_{1};
    std::shared_ptr<EmbeddedDateTimeEditModel> start_;
    std::shared_ptr<EmbeddedDateTimeEditModel> end_;
    std::shared_ptr<EmbeddedDurationEditModel> duration_;
    ChildSettings settings_;
    bool readOnlyFromCustomizing_ = false;
    bool invalidDuration_ = false;
    bool firstValueChangeDone_ = false;
    std::vector<Subscription> subscriptions_;
};

/// The start or the end. Valid exactly while it holds a date-time.
class TimeDurationEditModel::EmbeddedDateTimeEditModel : public DateTimeEditModel {
public:
    explicit EmbeddedDateTimeEditModel(TimeDurationEditModel* parent) : parent_(parent) {}

    void SetValuesInternal(const QString& timeCaption, const QString& dateCaption, bool readOnly, bool dateReadOnly,
                           int step, std::optional<bool> isCaptionEmphasized);
    /// Takes a date-time of the parent silently, as its own value and its halves'.
    void AssignNewValueFromParent(DateTime value);
    /// Moves its time onto the step, telling the user.
    Task<> RoundTimeIfNeededAsync();

    bool IsEditAChildEdit() const override { return true; }
    EditModelBase* ParentEdit() const override { return parent_; }
    bool IsValid() const override { return Value().has_value(); }
    bool IsCurrentValueEqualsInitialValue() const override;
    /// Its commits go to the span, whose own last commit decides.
    bool CurrentValueDiffersLastCommittedValue() override { return true; }
    void ForgetParent() { parent_ = nullptr; }

private:
    TimeDurationEditModel* parent_;
};

/// The duration. Valid exactly while its input accepts what was typed.
class TimeDurationEditModel::EmbeddedDurationEditModel : public DurationEditModel {
public:
    explicit EmbeddedDurationEditModel(TimeDurationEditModel* parent) : parent_(parent) {}

    void SetValues(bool readOnly, const QString& caption, const QString& assistiveText, int step,
                   std::optional<bool> isCaptionEmphasized);
    /// Takes minutes of the parent silently, forgetting the verdict on what was typed before.
    void AssignNewValueInternal(std::optional<Decimal> minutes);

    bool IsEditAChildEdit() const override { return true; }
    EditModelBase* ParentEdit() const override { return parent_; }
    bool IsValid() const override { return ValidationResult() == ValidationResultOption::Valid; }
    bool IsCurrentValueEqualsInitialValue() const override;
    /// Its commits go to the span, whose own last commit decides.
    bool CurrentValueDiffersLastCommittedValue() override { return true; }
    void ForgetParent() { parent_ = nullptr; }

protected:
    Task<> AssignValidationResultAsync(Korvid::ValidationResult result, bool calledFromParent) override;

private:
    TimeDurationEditModel* parent_;
};

} // namespace Korvid
