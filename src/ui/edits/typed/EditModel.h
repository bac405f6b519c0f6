#pragma once

#include "framework/errors/Exception.h"
#include "framework/tasks/NewestWins.h"
#include "scripting/objects/IJsObject.h"
#include "ui/edits/base/EditModelBase.h"
#include "ui/edits/typed/EditValue.h"
#include "ui/edits/typed/IEditModel.h"
#include "ui/edits/typed/ReadOnlyFlag.h"
#include "ui/edits/utils/EditUtils.h"
#include "ui/edits/utils/ValidationResultStruct.h"

namespace Korvid {

/// The model of an edit that holds a value of type T: its value, the initial value from its definition, the value that
/// it committed last, and the validation of each new value: its own checks first, then the page script's
/// `validateInput`, whose verdict on a value is reused until the function changes or a page update sets it again.
/// Belongs to the UI thread.
///
/// Validations may overlap, as while the user types faster than the script answers. Only the latest one stores its
/// result; those who wait for a validation are released once that result is stored, so a commit never takes the verdict
/// on an earlier value for the current one.
template <class T>
class EditModel : public EditModelBase, public IEditModel<T> {
    using Boxing = EditValue<T>;

public:
    // Values.

    T Value() const override { return GetValueInternal(value_.Get()); }
    /// Stores and notifies, if the value differs.
    void SetValue(T value) { value_.Set(std::move(value)); }
    Korvid::Value CurrentValue() const override { return Boxing::Box(Value()); }
    Korvid::Value OriginalValue() const override { return Boxing::Box(GetOriginalValue()); }
    const T& InitialValue() const { return initialValue_; }

    bool IsCurrentValueEqualsInitialValue() const override {
        return !IgnoreValueComparison() && Equal(initialValue_, Value());
    }

    bool CurrentValueDiffersLastCommittedValue() override {
        const T current = Value();
        if (Equal(lastCommittedValue_, current))
            return false;
        lastCommittedValue_ = current;
        return true;
    }

    const T& LastCommittedValue() const { return lastCommittedValue_; }
    void AssignLastCommittedValue(T value) { lastCommittedValue_ = std::move(value); }

    Task<> AssignNewValueAsync(T value, bool validate, bool triggerValueChanged, bool executeValueCommitted,
                               bool assignNewText) override {
        if (Equal(value_.Get(), value))
            co_return;
        SetValue(value);
        if (assignNewText)
            AssignNewTextWithoutValidation(TextOf(value));
        if (triggerValueChanged)
            ValueChanged.Raise(this, Boxing::Box(GetValueInternal(value)));
        if (validate && !ReadOnly())
            co_await ValidateCurrentValueAsync(false);
        if (executeValueCommitted)
            CommitValidValue(ValueChangedSource::User);
    }

    /// As AssignNewValueAsync, but nothing is validated and the text is always refreshed.
    virtual void AssignNewValueWithoutValidation(T value, bool triggerValueChanged, bool executeValueCommitted) {
        if (Equal(GetValueInternal(value_.Get()), value))
            return;
        SetValue(value);
        AssignNewTextWithoutValidation(TextOf(value));
        if (triggerValueChanged)
            ValueChanged.Raise(this, Boxing::Box(GetValueInternal(value)));
        if (executeValueCommitted)
            CommitValidValue(ValueChangedSource::User);
    }

    Task<> UpdateValueAsync(Korvid::Value value) override {
        CompareValueAndIsNullAllowed(value, IsNullAllowed());
        // Refused before anything changes: the user's value stays.
        T typed = FromScript(value, {});
        co_await AssignNewValueAsync(std::move(typed), true, true, false, true);
        // Also for an unchanged value: one that an invalid state kept from its commit goes now.
        CommitValidValue(ValueChangedSource::UpdateData);
    }

    void UpdateValueFromParentInlineEditElement(const IJsObject& props) override {
        HandleInitialValue(props.GetPropertyAsGiven(NameOfJsValueProperty()));
    }

    // The definition.

    /// Applies what every edit's definition has: readOnly, caption, assistiveText, isNullAllowed, valueCommitted,
    /// validateInput, isCaptionEmphasized, and, the first time only, its value.
    void UpdateEditDefinition(const IJsObject& props) {
        ReadOnlyFlag readOnly;
        std::optional<bool> isNullAllowed, isCaptionEmphasized;
        QString caption, assistiveText;
        JsFunctionPtr valueCommitted, validateInput;
        props.GetProperties("readOnly", readOnly, "caption", caption, "assistiveText", assistiveText, "isNullAllowed",
                            isNullAllowed, "valueCommitted", valueCommitted, "validateInput", validateInput,
                            "isCaptionEmphasized", isCaptionEmphasized);
        SetValues(readOnly.IsSet, caption, assistiveText, isNullAllowed);
        FirstUpdateInitialValueHandling(props.GetPropertyAsGiven(NameOfJsValueProperty()));
        SetValueCommitted(std::move(valueCommitted));
        SetValidateInput(std::move(validateInput));
        SetIsCaptionEmphasized(isCaptionEmphasized);
    }

    void SetValues(bool readOnly, const QString& caption, const QString& assistiveText,
                   std::optional<bool> isNullAllowed) {
        SetEditReadOnly(readOnly);
        SetCaption(caption);
        SetIsNullAllowed(isNullAllowed.value_or(false));
        SetInitialAssistiveText(assistiveText.isEmpty() ? u" "_s : assistiveText);
    }
    void SetIsCaptionEmphasized(std::optional<bool> isCaptionEmphasized) {
        EditModelBase::SetIsCaptionEmphasized(isCaptionEmphasized.value_or(false));
    }
    void SetValueCommitted(JsObjectPtr function) { SetValueCommittedFunction(std::move(function)); }
    /// A new function judges every value anew.
    void SetValidateInput(JsObjectPtr function) {
        validateInputFunc_ = EditUtils::GetValidateInputFunction(std::move(function));
        ResetLastValidationResult();
    }

    /// Only the first definition's value becomes the initial value; later ones keep what the user or script set.
    void FirstUpdateInitialValueHandling(const Korvid::Value& value) {
        if (!firstUpdate_)
            return;
        firstUpdate_ = false;
        HandleInitialValue(value);
    }

    /// The initial value counts as committed. An edit that KeepsUsersValue keeps its value.
    void AssignInitialValue(const Korvid::Value& value) {
        initialValue_ = GetInitialValue(value);
        if (!KeepsUsersValue())
            AssignNewValueWithoutValidation(initialValue_, true, false);
        lastCommittedValue_ = initialValue_;
    }

    // Validation.

    /// Raised on every store or reset of the last validation result, with the edit and that result; also when the
    /// result equals the one before.
    Event<EditModelBase*, std::optional<ValidationResult>> LastValidationResultChanged;

    std::optional<ValidationResult> LastValidationResult() const override {
        return lastValidationResultInternal_.Get().ValidationResult;
    }
    ValidationResultStruct LastValidationResultInternal() const { return lastValidationResultInternal_.Get(); }

    /// Validates a value and stores the result, unless the edit is read-only or a later validation has begun.
    Task<> ValidateInputAsync(T inputValue) {
        if (ReadOnly())
            co_return;
        const NewestWins::Ticket validation = validations_.Begin();
        try {
            const ValidationResult result = co_await GetValidationResultAsync(Boxing::Box(inputValue));
            // The answer to a value that has been replaced: the caller goes on, the stored result stays the newer
            // one's.
            if (!validation.IsCurrent())
                co_return;
            co_await HandleValidationResultAsync(result, false);
        } catch (...) {
            ReleaseValidationWaiters(validation);
            throw;
        }
        ReleaseValidationWaiters(validation);
    }

    Task<> ValidateCurrentValueAsync(bool notifyAboutValidation) {
        co_await ValidateInputAsync(Value());
        if (notifyAboutValidation)
            NotifyAboutValidation();
    }

    /// The edit's own checks alone, for edits without typed input.
    void ValidateCurrentValueNative(bool notifyAboutValidation) {
        StoreValidationResult(ExecutePrevalidation(CurrentValue()));
        if (notifyAboutValidation)
            NotifyAboutValidation();
    }

    ValidationResult ExecutePrevalidation(const Korvid::Value& value) {
        if (ReadOnly())
            return GetReadOnlyValidationResult();
        const std::optional<T> typed = Boxing::Unbox(value);
        return PreValidation(typed ? *typed : T());
    }

    void ExecutePrevalidation() override { Detach(AssignValidationResultAsync(PreValidation(Value()), true)); }

    Task<> HandleValidationResultAsync(ValidationResult result, bool calledFromParent) override {
        if (const auto children = ChildEdits())
            for (const auto& child : *children)
                co_await child->HandleValidationResultAsync(result, true);
        co_await AssignValidationResultAsync(std::move(result), calledFromParent);
    }

    /// Forgets which value the last result judged, so that the next validation asks the script again. A result that
    /// found fault stays on show: IsValid keeps following it until the next validation.
    void ResetLastValidationResult() {
        scriptVerdict_.reset();
        ++scriptVerdictEpoch_;
        ValidationResultStruct last = lastValidationResultInternal_.Get();
        if (last.ValidationResult && last.ValidationResult->Status != ValidationResultOption::Valid) {
            last.IsDefined = false;
            SetLastValidationResultInternal(std::move(last));
            return;
        }
        SetLastValidationResultInternal(
            {.IsDefined = false,
             .Value = Korvid::Value::Null(),
             .ValidationResult =
                 ValidationResult{.Status = ValidationResultOption::Valid, .AssistiveText = InitialAssistiveText()}});
    }

    /// A child edit of this composite edit stored a result. The other children are judged again as well, so that a
    /// child that is still missing shows its fault, and one that a sibling's change put right stops showing it.
    Task<> HandleChildValidationAsync(EditModelBase* sender, ValidationResult result) {
        ExecutePrevalidationOnRemainingChildren(sender);
        if (result.Status != ValidationResultOption::Valid) {
            co_await AssignValidationResultAsync(std::move(result), false);
        } else if (!AllChildEditsAreValid()) {
            // The fault is another child's, so the composite says what that one needs.
            const ValidationResult fault = FirstChildFault().value_or(result);
            co_await AssignValidationResultAsync(ValidationResult{.Status = ValidationResultOption::Invalid,
                                                                  .AssistiveText = fault.AssistiveText,
                                                                  .LeaveEditText = fault.LeaveEditText},
                                                 true);
        } else {
            co_await ValidateCurrentValueAsync(false);
        }
    }

    /// False for an edit without a list of child edits.
    bool AllChildEditsAreValid() const {
        const auto children = ChildEdits();
        return children && std::ranges::all_of(*children, [](const auto& child) { return child->IsValid(); });
    }

    void ExecutePrevalidationOnRemainingChildren(const EditModelBase* skip) {
        if (const auto children = ChildEdits())
            for (const auto& child : *children)
                if (auto* edit = dynamic_cast<EditModelBase*>(child.get()); edit && edit != skip)
                    edit->ExecutePrevalidation();
    }

    /// The stored fault of the first child that is not valid, if it has one with a text.
    std::optional<ValidationResult> FirstChildFault() const {
        if (const auto children = ChildEdits())
            for (const auto& child : *children)
                if (const auto* edit = dynamic_cast<const EditModelBase*>(child.get()); edit && !edit->IsValid())
                    if (const auto fault = edit->LastValidationResult();
                        fault && fault->Status != ValidationResultOption::Valid && !fault->AssistiveText.isEmpty())
                        return fault;
        return std::nullopt;
    }

protected:
    /// Whether a new initial value leaves the value as it is: while the user is typing in the edit.
    virtual bool KeepsUsersValue() const { return IsFocused(); }
    /// How the page sees a value; a text edit may make an empty text null.
    virtual T GetValueInternal(T value) const { return value; }
    virtual T GetOriginalValue() const { return initialValue_; }
    virtual void HandleInitialValue(const Korvid::Value& value) { AssignInitialValue(value); }
    /// Converts the definition's value; edits whose script values differ from T override it.
    virtual T GetInitialValue(const Korvid::Value& value) const { return FromScript(value, NameOfJsValueProperty()); }
    /// A script's value as T, null or undefined as the empty one. Any other value that the boxing does not take is
    /// refused by name, at the start as on `updateData`, rather than shown as an empty edit that would then save null
    /// (or clear what the user entered) without the author ever learning why. `option` is empty for a pushed value.
    T FromScript(const Korvid::Value& value, const QString& option) const {
        std::optional<T> typed = Boxing::Unbox(value);
        if (!typed)
            throw EditUtils::RefusingValue(option, AcceptedValues(), value);
        return std::move(*typed);
    }
    /// What the edit takes from a script, as the refusal of another value says it.
    virtual QString AcceptedValues() const { return Boxing::Accepted(); }
    virtual QString NameOfJsValueProperty() const { return u"value"_s; }
    /// Only textual edits keep a text of their value.
    virtual void AssignNewTextWithoutValidation(const QString& /*text*/) {}

    /// The own checks, then the script. Those waiting for the script are released by ValidateInputAsync, once the
    /// result is stored, not here.
    virtual Task<ValidationResult> GetValidationResultAsync(Korvid::Value value) {
        ValidationResult native = ExecutePrevalidation(value);
        if (!native.IsValidValue())
            co_return native;
        if (!validateInputFunc_)
            co_return ValidationResult{.Status = ValidationResultOption::Valid,
                                       .AssistiveText = InitialAssistiveText()};
        if (!validationFinished_)
            validationFinished_.emplace();
        co_return co_await GetJsValidationResultAsync(std::move(value));
    }
    /// Whether the script's last verdict was on this value.
    virtual bool ValueEqualsLastValidationResult(const Korvid::Value& value) const {
        return scriptVerdict_ && EditUtils::EqualValues(scriptVerdict_->first, value);
    }
    virtual ValidationResult GetReadOnlyValidationResult() const { return {}; }
    /// The edit's own checks, such as length or range.
    virtual ValidationResult PreValidation(const T& /*value*/) { return {}; }
    /// Stores the result; composite edits' children also report it to their parent.
    virtual Task<> AssignValidationResultAsync(ValidationResult result, bool /*calledFromParent*/) {
        StoreValidationResult(std::move(result));
        co_return;
    }
    /// True where a value cannot be compared with the initial one, as for a date edit holding text that is no date.
    virtual bool IgnoreValueComparison() const { return false; }
    /// Whether an invalid value passes because the edit still holds the value that it started with.
    virtual bool IsExcusedAsUnchanged() const { return IsCurrentValueEqualsInitialValue(); }
    /// After every store of a result, also one that equals the last.
    virtual void OnLastValidationResultChanged(const std::optional<ValidationResult>& /*result*/) {}

    /// Whether two values are the same value of this edit: by the boxed forms, unless the boxing has an equality of its
    /// own, or the edit does, as one whose values are objects that stand for options.
    virtual bool Equal(const T& a, const T& b) const {
        if constexpr (requires { Boxing::Equal(a, b); })
            return Boxing::Equal(a, b);
        else
            return EditUtils::EqualValues(Boxing::Box(a), Boxing::Box(b));
    }

private:
    Task<ValidationResult> GetJsValidationResultAsync(Korvid::Value value) {
        if (scriptVerdict_ && ValueEqualsLastValidationResult(value))
            co_return scriptVerdict_->second;
        const quint64 epoch = scriptVerdictEpoch_;
        EditUtils::JsValidationVerdict verdict =
            co_await EditUtils::GetJsValidationResultAsync(validateInputFunc_, value);
        if (verdict.Late) {
            // A timeout is no verdict: the value is asked about again, and the script's answer counts once it comes.
            Detach(TakeLateVerdictAsync(Shared(this), *verdict.Late, std::move(value), epoch));
            co_return verdict.Result;
        }
        // An answer that a reset overtook must not stand in for the function that the reset brought.
        if (epoch == scriptVerdictEpoch_)
            scriptVerdict_.emplace(std::move(value), verdict.Result);
        co_return verdict.Result;
    }

    /// The script's answer after the time limit is its verdict on the value from then on. While the edit still holds
    /// that value and no other validation runs, it is shown, and the commit that it held back goes once the user has
    /// left the edit. Weak: a script that never answers keeps no edit.
    static Task<> TakeLateVerdictAsync(std::weak_ptr<EditModel> weak, Task<ValidationResult> late, Korvid::Value value,
                                       quint64 epoch) {
        const ValidationResult verdict = co_await late;
        const auto self = weak.lock();
        if (!self || epoch != self->scriptVerdictEpoch_)
            co_return;
        self->scriptVerdict_.emplace(value, verdict);
        if (self->ReadOnly() || self->IsValidating() || !EditUtils::EqualValues(self->CurrentValue(), value))
            co_return;
        co_await self->HandleValidationResultAsync(verdict, false);
        if (!self->IsFocused())
            self->CommitValidValue(ValueChangedSource::User);
    }

    void StoreValidationResult(ValidationResult result) {
        if (result.Status != ValidationResultOption::Valid)
            result.CurrentValueEqualsInitialValue = IsExcusedAsUnchanged();
        const bool isValid = result.IsValidValue();
        SetLastValidationResultInternal({.IsDefined = true, .Value = CurrentValue(), .ValidationResult = result});
        SetIsValid(isValid);
    }

    void SetLastValidationResultInternal(ValidationResultStruct last) {
        lastValidationResultInternal_.Set(last);
        LastValidationResultChanged.Raise(this, last.ValidationResult);
        OnLastValidationResultChanged(last.ValidationResult);
    }

    /// Only the latest validation's end releases the waiters, once its result is stored.
    void ReleaseValidationWaiters(const NewestWins::Ticket& validation) {
        if (!validation.IsCurrent() || !validationFinished_)
            return;
        const TaskCompletionSource<bool> finished = *validationFinished_;
        validationFinished_.reset();
        finished.TrySetResult(true);
    }

    static QString TextOf(const T& value) { return Boxing::Box(value).ToString(); }

    Observable<T> value_{PropertyIdentity(this, "Value")};
    T initialValue_{};
    T lastCommittedValue_{};
    ValidateInputFunction validateInputFunc_;
    /// Without equality, so that every store notifies.
    Observable<ValidationResultStruct> lastValidationResultInternal_{PropertyIdentity(this, "LastValidationResult")};
    /// The script's latest answer and the value it judged. Kept apart from the stored result, which may come from the
    /// edit's own checks or a child's fault for the same value and must not stand in for the script's answer.
    std::optional<std::pair<Korvid::Value, ValidationResult>> scriptVerdict_;
    /// Only the latest validation begun stores its result, so that a late answer to a replaced value changes nothing.
    NewestWins validations_;
    /// Counts the resets, so that an answer asked for before one is not kept for reuse after it.
    quint64 scriptVerdictEpoch_ = 0;
};

} // namespace Korvid
