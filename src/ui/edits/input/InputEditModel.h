#pragma once

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/tasks/ApplicationClosing.h"
#include "framework/tasks/DueCommits.h"
#include "navigation/IEditService.h"
#include "ui/edits/typed/EditModel.h"

namespace Korvid {

/// The model of an edit that takes the keyboard focus and drives the edit toolbar while it has it: the text that its
/// input shows, gaining and leaving the focus, Done and Cancel, and the commit once the user leaves the edit. Belongs
/// to the UI thread.
///
/// Typing only validates; the commit follows the loss of the focus, without anyone waiting for it, after a running
/// validation has stored its result. Cancel returns to the value or text of the moment of focus.
template <class T>
class InputEditModel : public EditModel<T>, public IEditWithToolbarSupport {
public:
    /// The text that the input shows. Observable.
    QString Text() const override { return text_.Get(); }
    /// Textual edits take the text as their value.
    virtual void SetText(QString text) { text_.Set(std::move(text)); }
    /// Shows the text as it stands, without taking a value from it; views hear of it even when it did not change.
    void AssignTextDirectly(const QString& text) {
        if (!text_.Set(text))
            text_.ReportChange();
    }

    QString InternalId() const override { return EditModelBase::InternalId(); }

    /// The input got the focus: from now on the frame shows the validation state, and Cancel returns here.
    Task<> OnFocusedAsync() {
        const auto self = Shared(this);
        Log::LogDebug("Edit with id {}: start OnFocusedAsync.", InternalId());
        if (this->ReadOnly() || this->IsFocused()) {
            Log::LogDebug("Edit with id {} was already focused or was read-only, break here.", InternalId());
            co_return;
        }
        this->SetIsFocused(true);
        this->SetShallEditAdaptAppearance(true);
        // Closing the window or ending the session takes no focus from the input: the typed text is committed then
        // as if the user had left, while the script and the store are still there.
        closing_ = ApplicationClosing::Token().RegisterOnCurrentThread([this] { OnUnfocused(true, false); });
        // A focus that the edit asked for itself keeps what was saved before.
        if (settingFocus_)
            settingFocus_ = false;
        else
            SavePreviousValueOrText(false);
        Service::EditService->NotifyGotFocus(self);
        co_await OnFocusedPostProcessingAsync();
    }

    /// Leaves the edit. `triggerEvents` commits afterwards; `enforceUnfocus` also takes the focus from the input, as
    /// the toolbar does. A second call for the same loss does nothing.
    void OnUnfocused(bool triggerEvents, bool enforceUnfocus) {
        Log::LogDebug("Edit with id {}: start OnUnfocused.", InternalId());
        if (!this->IsFocused() || this->ReadOnly()) {
            Log::LogDebug("Edit with id {} was not focused or was read-only, break here.", InternalId());
            return;
        }
        this->SetIsFocused(false);
        closing_ = {};
        if (enforceUnfocus)
            this->TriggerUnfocusRequested();
        Service::EditService->NotifyLeftFocus(Shared(this));
        if (triggerEvents)
            TriggerEventsOnUnfocused();
    }

    /// The commit after leaving the edit, which nobody waits for.
    void TriggerEventsOnUnfocused() { Detach(TriggerEventsOnUnfocusedAsync()); }

    /// Asks the view to focus the input; that focus keeps the state that Cancel returns to.
    void SetFocus() {
        settingFocus_ = true;
        this->TriggerFocusRequested();
    }

    /// Whether the edit service follows this edit now.
    bool IsCurrentEdit() const {
        return Service::EditService->CurrentEdit().get() == static_cast<const IEditWithToolbarSupport*>(this);
    }

    /// A page going away with this edit focused commits what the user typed.
    void Dispose() {
        if (IsCurrentEdit())
            OnUnfocused(true, false);
    }

    void UpdateValueFromParentInlineEditElement(const IJsObject& props) override {
        const T replaced = this->InitialValue();
        EditModel<T>::UpdateValueFromParentInlineEditElement(props);
        if (this->Equal(replaced, this->InitialValue()) || !this->IsFocused())
            return;
        // The user keeps typing; leaving decides whether the new value is taken over, and Cancel returns to it. Of
        // several deliveries the first one's replaced value is what an untouched edit still shows.
        if (!valueUpdatedWhileFocused_)
            valueUpdatedWhileFocused_ = EditValue<T>::Box(replaced);
        SavePreviousValueOrText(true);
    }

    // The edit toolbar.

    bool GetIsToolbarVisible() const override { return true; }
    bool GetIsToggleButtonVisible() const override { return false; }
    void ToggleSign() override {}
    void DoneButtonClicked() override { OnUnfocused(true, true); }
    bool IsVerdictPending() const override { return this->IsValidating(); }
    Task<> WaitForVerdictAsync() override { return this->WaitForValidationAsync(); }
    Task<> CancelButtonClickedAsync() override {
        const auto self = Shared(this);
        co_await RestorePreviousValueOrTextAsync();
        OnUnfocused(true, true);
    }

protected:
    /// Also what the user typed and left, while its commit is still to come or was refused: a render of the parent
    /// must not wipe it. The commit then reports it against the new initial value.
    bool KeepsUsersValue() const override {
        return this->IsFocused() || !this->Equal(this->Value(), this->GetValueInternal(this->LastCommittedValue()));
    }
    /// Runs at the end of a gain of focus.
    virtual Task<> OnFocusedPostProcessingAsync() { return this->ValidateCurrentValueAsync(false); }
    /// Puts back what SavePreviousValueOrText saved.
    virtual Task<> RestorePreviousValueOrTextAsync() = 0;
    /// Saves the current value or text for Cancel, or with `useInitialValue` the initial value.
    virtual void SavePreviousValueOrText(bool useInitialValue) = 0;

    /// Drops the focus without a commit; the typed value stays.
    void ResetFocusOnReadOnly(bool readOnly) override {
        if (!this->IsFocused() || !readOnly)
            return;
        Log::LogDebug("Edit with caption {} was focused and became read-only => focus was reset.", this->Caption());
        this->TriggerUnfocusRequested();
        Service::EditService->NotifyLeftFocus(Shared(this));
        this->SetIsFocused(false);
        closing_ = {};
    }

    /// The edit toolbar hears of each result as well.
    void OnLastValidationResultChanged(const std::optional<ValidationResult>& result) override {
        IEditWithToolbarSupport::LastValidationResultChanged.Raise(result);
    }

private:
    Task<> TriggerEventsOnUnfocusedAsync() {
        const auto self = Shared(this);
        // Up to the commit, which counts as under way by itself.
        const Subscription due = DueCommits::Begin();
        if (this->IsValidating())
            co_await this->WaitForValidationAsync();
        // The user came back meanwhile and may be typing: this leave's commit, and the parent's value that it would
        // take over, wait for the next one.
        if (this->IsFocused())
            co_return;
        if (valueUpdatedWhileFocused_) {
            const Korvid::Value replaced = *valueUpdatedWhileFocused_;
            valueUpdatedWhileFocused_.reset();
            // An untouched edit takes over what the parent delivered; the user's own value is left to the commit.
            // Only the value that is taken over counts as committed, so that the commit reports the delivered one.
            const T current = this->Value();
            if (!this->Equal(current, this->LastCommittedValue()) &&
                EditUtils::EqualValues(EditValue<T>::Box(current), replaced)) {
                this->AssignLastCommittedValue(current);
                this->AssignNewValueWithoutValidation(this->InitialValue(), true, false);
            }
        }
        this->CommitValidValue(ValueChangedSource::User);
    }

    bool settingFocus_ = false;
    /// Leaves the edit with a commit once the application begins to close, while it has the focus.
    CancellationRegistration closing_;
    /// The initial value that a parent replaced while the edit had the focus.
    std::optional<Korvid::Value> valueUpdatedWhileFocused_;
    Observable<QString> text_{PropertyIdentity(this, "Text"), QString(u""_s)};
};

} // namespace Korvid
