/*
 * Keeps a start, an end and a duration consistent and offers them to the script as one span.
 * Script values are split into the three children silently, and the span is then read back from
 * them. A user's change arrives as a child's event, waits for the semaphore, adjusts the other
 * children without raising further events, and then renews the span's own value. Commits wait for
 * the same semaphore, so they see the result of earlier changes. The children hold a raw pointer
 * to their parent, which the destructor clears.
 */
#include "ui/edits/timespan/TimeDurationEditModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeUtils.h"
#include "foundation/time/IDateTimeService.h"

namespace Korvid {

namespace {

/// A script object, or a map that native code made.
bool IsObject(const Value& value) {
    const JsObjectPtr object = AsJsObject(value);
    return value.IsMap() || (object && object->Type() == JsObjectType::Object);
}

// Expects a value that IsObject accepted: a script object is asked through its handle, a native
// map is indexed.
Value MemberOf(const Value& object, QAnyStringView key) {
    if (const JsObjectPtr handle = AsJsObject(object))
        return handle->GetProperty(key);
    return object[key];
}

const IDateTimeService& Clock() {
    return *Service::DateTimeService.Get();
}

// A caption given as an empty text counts as not given and gets the default too.
QString CaptionOr(const IJsObject& captions, QAnyStringView key, const char* fallbackId) {
    const QString caption = captions.GetOr(key, QString());
    return caption.isEmpty() ? Texts::General(fallbackId) : caption;
}

} // namespace

TimeDurationEditModel::TimeDurationEditModel()
    : start_(Make<EmbeddedDateTimeEditModel>(this)),
      end_(Make<EmbeddedDateTimeEditModel>(this)),
      duration_(Make<EmbeddedDurationEditModel>(this)) {
    for (EditModelBase* child : {static_cast<EditModelBase*>(start_.get()), static_cast<EditModelBase*>(end_.get()),
                                 static_cast<EditModelBase*>(duration_.get())}) {
        subscriptions_.push_back(child->ValueChanged.Subscribe(
            [this](EditModelBase* sender, const Korvid::Value&) { Detach(OnChildValueChangedAsync(sender)); }));
        subscriptions_.push_back(
            child->ValueCommittedEvent.Subscribe([this](auto*, const auto&) { Detach(OnChildCommittedAsync()); }));
    }
    // The duration is left out here: it reports its validation results straight to the parent from
    // its AssignValidationResultAsync.
    for (const auto& dateTime : {start_, end_})
        subscriptions_.push_back(dateTime->OnPrevalidationResultReceived.Subscribe(
            [this](EditModelBase* sender, const PrevalidationResultArgs& args) {
                Detach(OnChildPrevalidationAsync(sender, args.ValidationResult));
            }));
}

TimeDurationEditModel::~TimeDurationEditModel() {
    // A view may keep a child longer than its parent.
    start_->ForgetParent();
    end_->ForgetParent();
    duration_->ForgetParent();
}

void TimeDurationEditModel::Update(const IJsObject& props, const IJsObject& /*children*/) {
    std::optional<bool> isCaptionEmphasized;
    std::optional<double> stepValue;
    QString assistiveText;
    JsFunctionPtr valueCommitted, validateInput;
    props.GetProperties("isCaptionEmphasized", isCaptionEmphasized, "stepValue", stepValue, "assistiveText",
                        assistiveText, "valueCommitted", valueCommitted, "validateInput", validateInput);
    // Has to come before the read-only flags: when HandleInitialValue takes the value in, it also
    // decides invalidDuration_, which the flags below depend on.
    FirstUpdateInitialValueHandling(props.GetPropertyAsGiven(u"value"_s));

    const auto [readOnly, startDateReadOnly] = DateTimeEditModel::GetReadOnlyValues(props);
    // The script's own flag is stored apart from invalidDuration_, so that a later proper span can
    // lift the lock without also lifting a read-only state that the script asked for.
    readOnlyFromCustomizing_ = readOnly;
    const Captions captions = GetCaptions(props);
    // Kept as a member because UpdateValueAsync has to apply the same captions, step and flags
    // again when the read-only state changes.
    settings_ = {.StartTimeCaption = captions.StartTime,
                 .EndTimeCaption = captions.EndTime,
                 .StartDateCaption = captions.StartDate,
                 .EndDateCaption = captions.EndDate,
                 .DurationCaption = captions.Duration,
                 .AssistiveText = assistiveText,
                 .StartDateReadOnly = startDateReadOnly,
                 .Step = DateTimeUtils::CastAndVerifyStepValue(stepValue),
                 .IsCaptionEmphasized = isCaptionEmphasized};

    EditModel::SetValues(readOnly || invalidDuration_, QString(), assistiveText, std::nullopt);
    ApplyChildSettings(readOnly || invalidDuration_);
    SetValidateInput(std::move(validateInput));
    SetValueCommitted(std::move(valueCommitted));
}

TimeDurationEditModel::Captions TimeDurationEditModel::GetCaptions(const IJsObject& props) {
    const JsObjectPtr captions = props.GetOrEmpty("captions");
    return {.StartTime = CaptionOr(*captions, "startTime", "StartTimeCaptionDefault"),
            .EndTime = CaptionOr(*captions, "endTime", "EndTimeCaptionDefault"),
            .StartDate = CaptionOr(*captions, "startDate", "StartDateCaptionDefault"),
            .EndDate = CaptionOr(*captions, "endDate", "EndDateCaptionDefault"),
            .Duration = CaptionOr(*captions, "duration", "DurationCaptionDefault")};
}

void TimeDurationEditModel::ApplyChildSettings(bool readOnly) {
    const ChildSettings& s = settings_;
    start_->SetValuesInternal(s.StartTimeCaption, s.StartDateCaption, readOnly, s.StartDateReadOnly, s.Step,
                              s.IsCaptionEmphasized);
    // The end's date is read-only whatever the script says, because EndChanged works it out from
    // the start and the end's time.
    end_->SetValuesInternal(s.EndTimeCaption, s.EndDateCaption, readOnly, true, s.Step, s.IsCaptionEmphasized);
    duration_->SetValues(readOnly, s.DurationCaption, s.AssistiveText, s.Step, s.IsCaptionEmphasized);
}

void TimeDurationEditModel::HandleInitialValue(const Korvid::Value& value) {
    if (!IsObject(value))
        throw JsApiInvalidUsageException(u"Initial value of a time-duration edit must be defined."_s);
    // The children take the value first, since ComputeValue reads the span back from them; a
    // missing time is thus already replaced by the current one in the initial value.
    HandleValueFromCustomizing(value, u"value."_s);
    AssignInitialValue(EditValue<Span>::Box(ComputeValue()));
}

Task<> TimeDurationEditModel::UpdateValueAsync(Korvid::Value value) {
    CompareValueAndIsNullAllowed(value, false);
    if (!IsObject(value))
        throw EditUtils::RefusingValue({}, EditValue<Span>::Accepted(), value);
    // The kind checks in here throw before a child is touched, so a refused update leaves the old
    // span, its commit state and the read-only flags as they were.
    HandleValueFromCustomizing(value, {});
    AssignNewValueWithoutValidation(ComputeValue(), true, false);
    CommitValidValue(ValueChangedSource::UpdateData);
    // The new value has just decided invalidDuration_ afresh, so the edit may lock or unlock here.
    // The children follow second, because the edit's own flag reaches all of them and would open
    // the dates.
    SetEditReadOnly(readOnlyFromCustomizing_ || invalidDuration_);
    ApplyChildSettings(readOnlyFromCustomizing_ || invalidDuration_);
    co_return; // a refusal fails the task, as the other edits' do
}

void TimeDurationEditModel::HandleValueFromCustomizing(const Korvid::Value& value, const QString& path) {
    // Only a missing time is now. One of another kind is refused, as a date-time edit's value is, before anything
    // changes.
    const auto dateTimeOrNow = [&](const QString& key) {
        using Instant = EditValue<std::optional<DateTime>>;
        const Korvid::Value member = MemberOf(value, key);
        // Two levels of optional: the outer one is empty when the member is of a wrong kind, the
        // inner one when no time was given. Only the inner case falls back to the current time.
        const std::optional<std::optional<DateTime>> instant = Instant::Unbox(member);
        if (!instant)
            throw EditUtils::RefusingValue(path + key, Instant::Accepted(), member);
        return instant->value_or(Clock().Now());
    };
    const DateTime start = dateTimeOrNow(u"startTime"_s);
    const DateTime end = dateTimeOrNow(u"endTime"_s);
    SetStartAndEndTime(start, end);
    // Minutes between the instants, as everywhere else in this edit, so that the end is always the start plus the
    // duration, also across a change of daylight saving time.
    const Decimal minutes = DateTimeUtils::ComputeDuration(start, end);
    // A span of exactly MinutesPerDay still passes; one minute more does not. With a start at
    // 10:00 and an end at 09:00 on the same day, the first test applies. The start and end keep
    // the script's times either way, and only the duration is emptied.
    invalidDuration_ = end < start || minutes > DurationEditModel::MinutesPerDay;
    duration_->AssignNewValueInternal(invalidDuration_ ? std::nullopt : std::optional(minutes));
}

Task<> TimeDurationEditModel::OnChildValueChangedAsync(EditModelBase* sender) {
    // The task is detached, so it holds the edit itself; the view could otherwise let go of it
    // while the task waits.
    const auto self = Shared(this);
    const AsyncLockGuard slot = co_await semaphore_.AcquireAsync();
    // The other date-time is the end when the start changed, and the start when either the end or
    // the duration did. The flag is set only after the wait, which is sound because the semaphore
    // keeps the next change from reading it in between.
    if (!firstValueChangeDone_) {
        // The first change aligns the other date-time's time as well, which then comes back as a change of its own.
        co_await (sender == start_.get() ? end_ : start_)->RoundTimeIfNeededAsync();
        firstValueChangeDone_ = true;
    }
    if (sender == start_.get())
        StartChanged();
    else if (sender == end_.get())
        EndChanged();
    else
        DurationChanged();
    // One invalid child empties the whole span, so a script is not given a mix of new and outdated
    // parts. The children were adjusted above, and ComputeValue relies on that.
    AssignNewValueWithoutValidation(AllChildEditsAreValid() ? Span(ComputeValue()) : std::nullopt, true, false);
}

void TimeDurationEditModel::StartChanged() {
    const std::optional<DateTime> start = start_->Value();
    if (!start)
        return;
    // A known duration wins over the end: with 45 minutes, a step of 15 and a start moved to
    // 10:00, the end becomes 10:45. The end and the duration take their values silently; otherwise
    // their own change handlers would run in turn.
    if (const std::optional<Decimal> duration = duration_->Value()) {
        const Decimal minutes = DateTimeUtils::RoundDurationToStep(settings_.Step, duration);
        duration_->AssignNewValueInternal(minutes);
        end_->AssignNewValueFromParent(DateTimeUtils::GetEndTime(*start, minutes));
    } else if (end_->Value()) {
        // Reached when there is no duration, for instance after a script span that was refused as
        // too long. The rounding is not awaited; should it change the end, that change queues for
        // the semaphore and is handled by EndChanged.
        Detach(end_->RoundTimeIfNeededAsync());
        duration_->AssignNewValueInternal(DateTimeUtils::ComputeDuration(start, end_->Value()));
    }
}

void TimeDurationEditModel::EndChanged() {
    if (!DateTimeEditsAreValid())
        return;
    // Only the end's time of day counts. With a start on Monday at 22:00, an end of 01:00 is
    // placed on Tuesday and the duration becomes 180 minutes. Both values are present here, as the
    // check above made sure.
    const auto [end, minutes] =
        DateTimeUtils::ComputeNewEndDateTimeAndDuration(start_->Value(), end_->Value(), Clock());
    end_->AssignNewValueFromParent(*end);
    duration_->AssignNewValueInternal(minutes);
}

void TimeDurationEditModel::DurationChanged() {
    // The verdict is tested as well as the start, because a refused text must not move the end.
    // With a start at 22:30, an accepted 120 puts the end at 00:30 on the next day.
    if (duration_->ValidationResult() != ValidationResultOption::Valid || !start_->IsValid())
        return;
    end_->AssignNewValueFromParent(DateTimeUtils::GetEndTime(start_->Value(), duration_->Value(), Clock()));
}

Task<> TimeDurationEditModel::OnChildCommittedAsync() {
    const auto self = Shared(this);
    const AsyncLockGuard slot = co_await semaphore_.AcquireAsync();
    // Tested only after the wait, since the changes handled meanwhile may have made a child valid
    // or invalid. With an invalid child, the commit is dropped.
    if (AllChildEditsAreValid())
        CommitValidValue(ValueChangedSource::User);
}

// Raised by the end as well as the start, and each time the duration's lock is worked out again
// from the start alone. It takes no slot of the semaphore, as it changes no value.
Task<> TimeDurationEditModel::OnChildPrevalidationAsync(EditModelBase* sender, Korvid::ValidationResult result) {
    const auto self = Shared(this);
    // Without a start there is nothing to measure the duration from. A read-only page keeps it read-only too: a start
    // that came back must not unlock it there.
    duration_->SetParentReadOnly(ParentReadOnly() || !start_->IsValid());
    co_await HandleChildValidationAsync(sender, std::move(result));
}

void TimeDurationEditModel::SetStartAndEndTime(DateTime start, DateTime end) {
    SetStartTime(start);
    SetEndTime(end);
}

void TimeDurationEditModel::SetStartTime(DateTime start) {
    start_->AssignNewValueFromParent(start);
}

void TimeDurationEditModel::SetEndTime(DateTime end) {
    end_->AssignNewValueFromParent(end);
}

bool TimeDurationEditModel::DateTimeEditsAreValid() const {
    return start_->IsValid() && end_->IsValid();
}

// The parts are read as they stand and may each be empty; after an invalid script span, the start
// and end are set but the duration is not.
TimeDurationEditValue TimeDurationEditModel::ComputeValue() const {
    return {.StartTime = start_->Value(), .EndTime = end_->Value(), .Duration = duration_->Value()};
}

std::optional<EditList> TimeDurationEditModel::ChildEdits() const {
    return EditList{start_, end_, duration_};
}

bool TimeDurationEditModel::IsFocused() const {
    return start_->IsFocused() || end_->IsFocused() || duration_->IsFocused();
}

void TimeDurationEditModel::EmbeddedDateTimeEditModel::SetValuesInternal(const QString& timeCaption,
                                                                         const QString& dateCaption, bool readOnly,
                                                                         bool dateReadOnly, int step,
                                                                         std::optional<bool> isCaptionEmphasized) {
    // The captions change places: this method takes the time's first, SetValues the date's. A
    // read-only edit also locks its date, whatever the date's own flag says.
    SetValues(dateCaption, timeCaption, readOnly, readOnly || dateReadOnly, step, isCaptionEmphasized);
}

void TimeDurationEditModel::EmbeddedDateTimeEditModel::AssignNewValueFromParent(DateTime value) {
    // Passed as a current value, never as an initial one, even while the definition is being read.
    // The comparison with the initial value is therefore left to the parent.
    HandleIncomingValue(false, value.ToUtc());
}

Task<> TimeDurationEditModel::EmbeddedDateTimeEditModel::RoundTimeIfNeededAsync() {
    const auto self = Shared(this);
    co_await TimeEdit()->RoundIfNeededAsync();
}

bool TimeDurationEditModel::EmbeddedDateTimeEditModel::IsCurrentValueEqualsInitialValue() const {
    // An empty date-time counts as changed; one with a value is unchanged only if the whole span
    // is.
    return Value() && parent_ && parent_->IsCurrentValueEqualsInitialValue();
}

void TimeDurationEditModel::EmbeddedDurationEditModel::SetValues(bool readOnly, const QString& caption,
                                                                 const QString& assistiveText, int step,
                                                                 std::optional<bool> isCaptionEmphasized) {
    AbstractNumericEditModel::SetValues(readOnly, caption, assistiveText, Decimal(step), std::nullopt, std::nullopt,
                                        std::nullopt);
    SetIsCaptionEmphasized(isCaptionEmphasized);
    SetStepValueInt(step);
}

void TimeDurationEditModel::EmbeddedDurationEditModel::AssignNewValueInternal(std::optional<Decimal> minutes) {
    // Cleared before the new value arrives: IsValid looks only at this verdict, so an old refusal
    // would keep the duration invalid and the whole span empty.
    SetValidationResult(ValidationResultOption::Valid);
    AssignNewValueWithoutValidation(minutes, false, false);
    // Only for the plus and minus buttons, which follow the new value.
    PreValidation(Value());
}

bool TimeDurationEditModel::EmbeddedDurationEditModel::IsCurrentValueEqualsInitialValue() const {
    // A defined validation result counts as a change in itself, because a refused text does not
    // show in the span's value.
    return !LastValidationResultInternal().IsDefined && parent_ && parent_->IsCurrentValueEqualsInitialValue();
}

Task<> TimeDurationEditModel::EmbeddedDurationEditModel::AssignValidationResultAsync(Korvid::ValidationResult result,
                                                                                     bool calledFromParent) {
    const auto self = Shared(this);
    // The base gets a copy, as the result is still needed for the parent below.
    co_await DurationEditModel::AssignValidationResultAsync(result, calledFromParent);
    // A result that came from the parent is not sent back to it. The pointer is tested after the
    // wait, since the parent's destructor may have cleared it meanwhile.
    if (calledFromParent || !parent_)
        co_return;
    co_await Shared(parent_)->HandleChildValidationAsync(this, std::move(result));
}

} // namespace Korvid
