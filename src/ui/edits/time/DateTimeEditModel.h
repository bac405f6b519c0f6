#pragma once

#include "ui/edits/date/DateEditModel.h"
#include "ui/edits/time/SingleTimeEditModel.h"

namespace Korvid {

/// What a half of a date-time edit found of its own, as its composite tells it on.
struct PrevalidationResultArgs {
    Korvid::ValidationResult ValidationResult;
};

/// The model of the date-time edit, the keyword "timeEdit": an instant, typed as a date child and a time-of-day child
/// side by side. The children own what the user types; the composite owns the script's value, at offset zero, which
/// is empty unless both children hold one. A child's commit commits the composite. Belongs to the UI thread.
class DateTimeEditModel : public EditModel<std::optional<DateTime>> {
public:
    template <class Half>
    class EmbeddedEditModel;
    class EmbeddedDateEditModel;
    class EmbeddedSingleTimeEditModel;

    DateTimeEditModel();
    ~DateTimeEditModel() override;

    /// A child took a validation result of its own; the composite has taken it in.
    Event<EditModelBase*, PrevalidationResultArgs> OnPrevalidationResultReceived;

    const std::shared_ptr<EmbeddedDateEditModel>& DateEdit() const { return date_; }
    const std::shared_ptr<EmbeddedSingleTimeEditModel>& TimeEdit() const { return time_; }

    void Update(const IJsObject& props, const IJsObject& children) override;
    /// The children's captions (empty for the defaults), their read-only flags and the time's step in minutes.
    void SetValues(QString dateCaption, QString timeCaption, bool readOnly, bool dateReadOnly, int step,
                   std::optional<bool> isCaptionEmphasized);
    /// "readOnly" as the flag of the whole edit and the flag of its date alone: a flag, or an object such as
    /// { date: true }; anything else is neither.
    static std::pair<bool, bool> GetReadOnlyValues(const IJsObject& props);
    /// "captions" as the date's and the time's caption, empty where not given.
    static std::pair<QString, QString> GetCaptions(const IJsObject& props);
    /// A refused value changes neither the composite nor its children.
    Task<> UpdateValueAsync(Korvid::Value value) override;

    /// The local day of the date child at the local time of the time child, resolved together in the zone, so that
    /// a daylight-saving day gets the offset of that time. Empty unless both hold a value.
    std::optional<DateTime> ComputeValue() const;

    /// An edit that allows null is validly empty while neither half holds a value or a text; then neither half is at
    /// fault. Otherwise an empty half is, and says what it needs.
    bool IsValidlyEmpty() const;

    std::optional<EditList> ChildEdits() const override;
    bool IsFocused() const override;
    using EditModel::ExecutePrevalidation;
    void ExecutePrevalidation() override;

protected:
    void HandleInitialValue(const Korvid::Value& value) override;
    /// While a half holds input that made no value; an empty edit that nobody touched is unchanged.
    bool IgnoreValueComparison() const override;
    /// Hands a value to the children silently.
    void HandleIncomingValueForChildEdits(const std::optional<DateTime>& value);
    /// Hands a value to the children, then takes it as the initial value or, silently and unvalidated, as the current.
    void HandleIncomingValue(bool isInitial, const std::optional<DateTime>& value);

private:
    Task<> OnChildValueChangedAsync(EditModelBase* sender);

    std::shared_ptr<EmbeddedDateEditModel> date_;
    std::shared_ptr<EmbeddedSingleTimeEditModel> time_;
    bool firstValueChangedHandled_ = false;
    std::vector<Subscription> subscriptions_;
};

/// One half of the edit. Valid while it holds a value, or while the whole edit is validly empty; what its own
/// validation finds, the whole edit takes in.
template <class Half>
class DateTimeEditModel::EmbeddedEditModel : public Half {
public:
    explicit EmbeddedEditModel(DateTimeEditModel* parent) : parent_(parent) {}

    bool IsEditAChildEdit() const override { return true; }
    EditModelBase* ParentEdit() const override { return parent_; }
    bool IsValid() const override { return this->Value().has_value() || (parent_ && parent_->IsValidlyEmpty()); }
    bool IsCurrentValueEqualsInitialValue() const override;
    /// Every commit of a half goes to the whole edit, whose own last commit decides: a half's would also have to follow
    /// every value that the whole hands down.
    bool CurrentValueDiffersLastCommittedValue() override { return true; }
    void ForgetParent() { parent_ = nullptr; }

protected:
    using HalfValue = decltype(std::declval<const Half&>().Value());

    Task<> AssignValidationResultAsync(Korvid::ValidationResult result, bool calledFromParent) override;
    Korvid::ValidationResult PreValidation(const HalfValue& value) override;

private:
    DateTimeEditModel* parent_;
};

/// The date half.
class DateTimeEditModel::EmbeddedDateEditModel : public EmbeddedEditModel<DateEditModel> {
public:
    using EmbeddedEditModel::EmbeddedEditModel;

    void SetValues(const QString& caption, bool readOnly, std::optional<bool> isCaptionEmphasized);
};

/// The time half.
class DateTimeEditModel::EmbeddedSingleTimeEditModel : public EmbeddedEditModel<SingleTimeEditModel> {
public:
    using EmbeddedEditModel::EmbeddedEditModel;

    void SetValues(const QString& caption, bool readOnly, int interval, std::optional<bool> isCaptionEmphasized);
    /// Moves a time off the interval onto it, telling the user.
    Task<> RoundIfNeededAsync() { return RoundCurrentTimeIfNeededAsync(); }
};

} // namespace Korvid
