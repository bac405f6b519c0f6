/*
 * Joins a date edit and a time edit into one edit whose value is a single UTC instant. An incoming
 * value is handed to both halves and then assigned to the composite; a change in either half goes
 * the other way, and the composite's value is computed anew from the two. The halves keep a
 * pointer to the composite and ask it when they validate or compare with the initial value, so
 * each use of that pointer allows for its having been cleared by the destructor.
 */
#include "ui/edits/time/DateTimeEditModel.h"

#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeUtils.h"
#include "foundation/time/IDateTimeService.h"
#include "ui/edits/typed/ReadOnlyFlag.h"

namespace Korvid {

DateTimeEditModel::DateTimeEditModel()
    : date_(Make<EmbeddedDateEditModel>(this)), time_(Make<EmbeddedSingleTimeEditModel>(this)) {
    // The two pointers have different types, and a braced list in a range-for needs one common
    // type, hence the casts.
    for (EditModelBase* child : {static_cast<EditModelBase*>(date_.get()), static_cast<EditModelBase*>(time_.get())}) {
        subscriptions_.push_back(child->ValueChanged.Subscribe(
            [this](EditModelBase* sender, const Korvid::Value&) { Detach(OnChildValueChangedAsync(sender)); }));
        // A commit in one half commits the whole only when both are valid: a date committed beside
        // an invalid time commits nothing here.
        subscriptions_.push_back(child->ValueCommittedEvent.Subscribe([this](auto*, const auto&) {
            if (AllChildEditsAreValid())
                CommitValidValue(ValueChangedSource::User);
        }));
    }
}

DateTimeEditModel::~DateTimeEditModel() {
    // A view may keep a child longer than its parent.
    date_->ForgetParent();
    time_->ForgetParent();
}

void DateTimeEditModel::Update(const IJsObject& props, const IJsObject& /*children*/) {
    std::optional<bool> isNullAllowed, isCaptionEmphasized;
    std::optional<double> stepValue;
    QString assistiveText;
    JsFunctionPtr valueCommitted, validateInput;
    props.GetProperties("isNullAllowed", isNullAllowed, "isCaptionEmphasized", isCaptionEmphasized, "stepValue",
                        stepValue, "assistiveText", assistiveText, "valueCommitted", valueCommitted, "validateInput",
                        validateInput);
    // A flag not given counts as false for this check alone; further down it is passed on still
    // unset.
    CompareValueAndIsNullAllowed(props.GetPropertyAsGiven(u"value"_s), isNullAllowed.value_or(false));
    FirstUpdateInitialValueHandling(props.GetPropertyAsGiven(u"value"_s));

    const auto [dateCaption, timeCaption] = GetCaptions(props);
    const auto [readOnly, dateFlag] = GetReadOnlyValues(props);
    const int step = DateTimeUtils::CastAndVerifyStepValue(stepValue);

    // The composite's own flag first: its hand-down to the children would undo a read-only date.
    EditModel::SetValues(readOnly, QString(), assistiveText, isNullAllowed);
    // The time half follows the composite's flag alone, while either flag locks the date half.
    SetValues(dateCaption, timeCaption, readOnly, readOnly || dateFlag, step, isCaptionEmphasized);
    SetValueCommitted(std::move(valueCommitted));
    SetValidateInput(std::move(validateInput));
}

// Gives the flag of the whole and that of the date. A plain `true` yields {true, false}, which
// locks both halves; an object whose `date` is true yields {false, true}, which leaves the time
// editable.
std::pair<bool, bool> DateTimeEditModel::GetReadOnlyValues(const IJsObject& props) {
    // As written, so that a NaN or a symbol draws the warning rather than passing for a flag not given.
    const Korvid::Value readOnly = props.GetPropertyAsWritten(u"readOnly"_s);
    const JsObjectPtr object = AsJsObject(readOnly);
    if (!object || object->IsFunction() || object->IsArray())
        return {ReadOnlyFlag::Of(readOnly, u"readOnly"_s), false};
    return {false, ReadOnlyFlag::Of(object->GetPropertyAsWritten(u"date"_s), u"readOnly.date"_s)};
}

std::pair<QString, QString> DateTimeEditModel::GetCaptions(const IJsObject& props) {
    const JsObjectPtr captions = props.GetOrEmpty("captions");
    return {captions->GetOr("date", QString()), captions->GetOr("time", QString())};
}

void DateTimeEditModel::SetValues(QString dateCaption, QString timeCaption, bool readOnly, bool dateReadOnly, int step,
                                  std::optional<bool> isCaptionEmphasized) {
    // A caption left out arrives as an empty string, so one given as empty gets the default text
    // too.
    date_->SetValues(dateCaption.isEmpty() ? Texts::General("DateCaptionDefault") : dateCaption, dateReadOnly,
                     isCaptionEmphasized);
    time_->SetValues(timeCaption.isEmpty() ? Texts::General("TimeCaptionDefault") : timeCaption, readOnly, step,
                     isCaptionEmphasized);
}

void DateTimeEditModel::HandleInitialValue(const Korvid::Value& value) {
    // Refused before either half changes.
    HandleIncomingValue(true, FromScript(value, NameOfJsValueProperty()));
}

void DateTimeEditModel::HandleIncomingValue(bool isInitial, const std::optional<DateTime>& value) {
    HandleIncomingValueForChildEdits(value);
    if (isInitial)
        AssignInitialValue(value ? Korvid::Value(*value) : Korvid::Value::Null());
    else
        AssignNewValueWithoutValidation(value, false, false);
}

// The value is converted before either half is touched. Without an instant, the value goes on as
// it came rather than as a newly made null.
Task<> DateTimeEditModel::UpdateValueAsync(Korvid::Value value) {
    CompareValueAndIsNullAllowed(value, IsNullAllowed());
    const std::optional<DateTime> instant = FromScript(value, {});
    const auto self = Shared(this);
    HandleIncomingValueForChildEdits(instant);
    co_await EditModel::UpdateValueAsync(instant ? Korvid::Value(*instant) : std::move(value));
}

void DateTimeEditModel::HandleIncomingValueForChildEdits(const std::optional<DateTime>& value) {
    // No value empties both halves, rather than showing the time of day of the earliest instant.
    if (value)
        time_->HandleIncomingValue(*value);
    else
        time_->AssignNewValueWithoutValidation(std::nullopt, false, false);
    date_->AssignNewValueWithoutValidation(value, false, false);
}

Task<> DateTimeEditModel::OnChildValueChangedAsync(EditModelBase* sender) {
    const auto self = Shared(this);
    // The first change of the date lets the time round itself before the two are combined; a
    // change of the time does not use up this one occasion.
    if (sender == date_.get() && !firstValueChangedHandled_) {
        co_await time_->RoundIfNeededAsync();
        firstValueChangedHandled_ = true;
    }
    // Both halves are read after the wait, so the result reflects what they hold by then. One
    // invalid half empties the composite instead of leaving its former value.
    AssignNewValueWithoutValidation(AllChildEditsAreValid() ? ComputeValue() : std::nullopt, true, false);
}

std::optional<DateTime> DateTimeEditModel::ComputeValue() const {
    const std::optional<DateTime> day = date_->Value();
    const std::optional<TimeSpan> time = time_->Value();
    if (!day || !time)
        return std::nullopt;
    const IDateTimeService& clock = *Service::DateTimeService.Get();
    // The day must be taken in local time before the time of day is added. Two hours ahead of UTC,
    // 22:30 UTC on the 9th is 00:30 on the 10th; with a time of 08:15 this gives 08:15 local on
    // the 10th, or 06:15 UTC. Taking the date straight from the UTC instant would land on the 9th.
    return clock.FromLocal(clock.ToLocal(*day).Date(), *time).ToUtc();
}

// The texts count as well as the values, since text that yields no value still means that
// something was entered.
bool DateTimeEditModel::IsValidlyEmpty() const {
    return IsNullAllowed() && !date_->Value() && date_->Text().isEmpty() && !time_->Value() && time_->Text().isEmpty();
}

// True for a half-filled edit, such as a date with no time yet: the composite's missing value
// alone would not tell it from an empty one.
bool DateTimeEditModel::IgnoreValueComparison() const {
    return !Value() && (date_->Value() || !date_->Text().isEmpty() || time_->Value() || !time_->Text().isEmpty());
}

std::optional<EditList> DateTimeEditModel::ChildEdits() const {
    return EditList{date_, time_};
}

bool DateTimeEditModel::IsFocused() const {
    return time_->IsFocused() || date_->IsFocused();
}

void DateTimeEditModel::ExecutePrevalidation() {
    date_->ExecutePrevalidation();
    time_->ExecutePrevalidation();
}

// A half that has a value answers for the whole: with the date untouched but the time changed, the
// date too reports a difference when the composite does. An empty half, or one without a parent,
// answers false.
template <class Half>
bool DateTimeEditModel::EmbeddedEditModel<Half>::IsCurrentValueEqualsInitialValue() const {
    return this->Value() && parent_ && parent_->IsCurrentValueEqualsInitialValue();
}

template <class Half>
Task<> DateTimeEditModel::EmbeddedEditModel<Half>::AssignValidationResultAsync(Korvid::ValidationResult result,
                                                                               bool calledFromParent) {
    const auto self = Shared(this);
    co_await Half::AssignValidationResultAsync(result, calledFromParent);
    // A result handed down by the parent stops here, or it would travel back up. The parent is
    // looked at only after the wait, during which it may have gone.
    if (calledFromParent || !parent_)
        co_return;
    // Keeps the parent alive through the next wait and the event raised after it.
    const auto parent = Shared(parent_);
    co_await parent->HandleChildValidationAsync(this, result);
    parent->OnPrevalidationResultReceived.Raise(parent.get(), {result});
}

// An empty half passes only while the whole edit may be empty and is. Once a date is entered, an
// empty time is judged by its own rules again.
template <class Half>
Korvid::ValidationResult DateTimeEditModel::EmbeddedEditModel<Half>::PreValidation(const HalfValue& value) {
    return parent_ && parent_->IsValidlyEmpty() ? Korvid::ValidationResult() : Half::PreValidation(value);
}

// The template's members are defined in this source file, so these instantiations provide the code
// that other source files link to.
template class DateTimeEditModel::EmbeddedEditModel<DateEditModel>;
template class DateTimeEditModel::EmbeddedEditModel<SingleTimeEditModel>;

void DateTimeEditModel::EmbeddedDateEditModel::SetValues(const QString& caption, bool readOnly,
                                                         std::optional<bool> isCaptionEmphasized) {
    SetCaption(caption);
    SetEditReadOnly(readOnly);
    SetIsCaptionEmphasized(isCaptionEmphasized);
}

void DateTimeEditModel::EmbeddedSingleTimeEditModel::SetValues(const QString& caption, bool readOnly, int interval,
                                                               std::optional<bool> isCaptionEmphasized) {
    SetCaption(caption);
    SetEditReadOnly(readOnly);
    SetInterval(interval);
    SetIsCaptionEmphasized(isCaptionEmphasized);
}

} // namespace Korvid
