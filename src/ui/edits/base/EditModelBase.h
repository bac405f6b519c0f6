#pragma once

#include "framework/tasks/TaskCompletionSource.h"
#include "ui/edits/base/IEditAsPageElement.h"
#include "ui/edits/base/IValidationElement.h"
#include "ui/edits/utils/ValueChangedEventArgs.h"
#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

/// The root of every edit's model: what all edits share whatever their value, such as caption, read-only flags, focus,
/// validity and the road by which a committed value reaches the page script. Belongs to the UI thread.
///
/// A commit outlives the page: closing a focused edit commits it, and the commit keeps the model until the script has
/// heard of it.
class EditModelBase : public ElementModelBase, public IEditAsPageElement, public IValidationElement {
    /// Whether the frame follows the validation result. Selection and signature edits start without it and switch it
    /// on once they gain the focus or are validated.
    STORED_VALUE(bool, ShallEditAdaptAppearance, true)
    STORED_VALUE(bool, IsNullAllowed)
    /// Whether the caption stands in the emphasized place above the frame.
    STORED_VALUE(bool, IsCaptionEmphasized)
    STORED_VALUE(QString, Caption)
    /// The definition's assistive text; one blank for none, so that the frame keeps its line.
    STORED_VALUE(QString, InitialAssistiveText)
    /// The message that the page's validation put on this edit; an empty text for an error without one.
    STORED_VALUE(std::optional<QString>, PageValidationResult)
    /// From the latest stored validation result.
    STORED_VALUE(bool, IsValid, true)
    /// Its own read-only flag or the one imposed by a parent. A read-only edit is neither validated by script nor
    /// committed.
    DERIVED_VALUE(bool, ReadOnly, EditReadOnly() || ParentReadOnly())

public:
    /// Draws InternalId from the GUID service.
    EditModelBase();

    /// A new identifier for each edit, for log lines.
    QString InternalId() const { return internalId_; }

    /// Raised whenever an assignment asks for it, with the value as the page sees it.
    Event<EditModelBase*, Value> ValueChanged;
    /// The model asks its view to take the focus, or to give it up.
    Event<> FocusRequested;
    Event<> UnfocusRequested;

    bool EditReadOnly() const override { return editReadOnly_.Get(); }
    /// Hands the flag to the child edits' own flags first, then drops the focus if needed.
    void SetEditReadOnly(bool readOnly) override;
    bool ParentReadOnly() const override { return parentReadOnly_.Get(); }
    /// Hands the flag to the child edits' parent flags first, then drops the focus if needed.
    void SetParentReadOnly(bool readOnly) override;

    virtual bool IsFocused() const { return isFocused_.Get(); }
    void SetIsFocused(bool isFocused) { isFocused_.Set(isFocused); }
    bool HoldsUserInput() const override { return !IsCurrentValueEqualsInitialValue(); }
    /// Whether this edit lives inside a composite edit.
    virtual bool IsEditAChildEdit() const { return false; }
    /// The composite edit around this one, while it lives.
    virtual EditModelBase* ParentEdit() const { return nullptr; }

    /// Nothing before the first validation or reset.
    virtual std::optional<ValidationResult> LastValidationResult() const = 0;

    /// Commits the current value without waiting: the page script hears of it, and ValueCommittedEvent is raised, only
    /// if the edit is valid, writable and its value differs from the one committed last. A validation still running
    /// is awaited first, and a value that changed meanwhile is left to the commit of that change.
    virtual void CommitValidValue(ValueChangedSource source);
    /// Test and set: whether the current value differs from the one committed last, which it then becomes.
    virtual bool CurrentValueDiffersLastCommittedValue() = 0;
    /// The inline edit element around this edit got new props; their "value" is the new initial value.
    virtual void UpdateValueFromParentInlineEditElement(const IJsObject& props) = 0;
    /// Runs the native checks on a parent's request and stores their result.
    virtual void ExecutePrevalidation() = 0;

    /// Completes once no validation that asks the script is running, after its result has been stored.
    Task<> WaitForValidationAsync();
    Task<> WaitForVerdictAsync() override { return WaitForValidationAsync(); }
    bool IsValidating() const { return validationFinished_.has_value(); }

    void TriggerFocusRequested() { FocusRequested.Raise(); }
    void TriggerUnfocusRequested() { UnfocusRequested.Raise(); }

    void NotifyAboutValidation() override { SetShallEditAdaptAppearance(true); }
    void NotifyAboutChangedValueOfEdit(const QString&) override {}
    void SetValidationFeedback(bool isError, const std::optional<QString>& message) override;
    QString ChildEditId() const override { return {}; }
    std::optional<EditList> ChildEdits() const override { return std::nullopt; }
    std::shared_ptr<IEditAsPageElement> GetEdit() override;

    /// Throws JsApiInvalidUsageException for null where null is not allowed.
    static void CompareValueAndIsNullAllowed(const Value& value, bool isNullAllowed);

    /// The definition's `valueCommitted`, and `inputChanged` for the edits that read it; the first one wins.
    void SetValueCommittedFunction(JsObjectPtr function) { valueCommittedFunction_ = std::move(function); }
    void SetInputChangedFunction(JsObjectPtr function) { inputChangedFunction_ = std::move(function); }

protected:
    /// This edit and the composites around it. A child's commit commits its parents, so the work that leads to it keeps
    /// them as it keeps itself: the page may let go of them meanwhile, as it does when closing commits the focused
    /// edit.
    std::vector<std::shared_ptr<EditModelBase>> HoldWithParents();
    /// Input edits give the focus up when they become read-only; `readOnly` is the flag being set, not ReadOnly.
    virtual void ResetFocusOnReadOnly(bool /*readOnly*/) {}
    void AssignEditReadOnlyOnChildEdits(bool readOnly);
    void AssignParentReadOnlyOnChildEdits(bool readOnly);
    /// The children get the error, never the message: that is shown once, on the parent.
    virtual void SetValidationFeedbackOnChildEdits(bool isError, const std::optional<QString>& message);

    /// Calls a script function with the current value and the source's name while user input is blocked. A failure of
    /// the script is logged and shown on the error page, and does not reach the caller.
    Task<> CallFunctionOnValueChangeAsync(JsObjectPtr function, ValueChangedSource source);

    /// Present while a validation that asks the script runs; completed once the latest one has stored its result.
    std::optional<TaskCompletionSource<bool>> validationFinished_;
    /// Cleared by the first definition update, which alone takes the definition's value.
    bool firstUpdate_ = true;

private:
    Task<> TriggerValueCommittedEventAsync(ValueChangedEventArgs args);
    Task<> CallValueCommittedJsFunctionAsync(ValueChangedSource source);

    const QString internalId_;
    JsObjectPtr valueCommittedFunction_;
    JsObjectPtr inputChangedFunction_;
    Observable<bool> editReadOnly_{PropertyIdentity(this, "EditReadOnly")};
    Observable<bool> parentReadOnly_{PropertyIdentity(this, "ParentReadOnly")};
    Observable<bool> isFocused_{PropertyIdentity(this, "IsFocused")};
};

} // namespace Korvid
