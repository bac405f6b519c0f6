#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"

#include <QString>

#include <optional>

namespace Korvid {

enum class ValidationResultOption { Valid, NotYetValid, Invalid };

/// What an edit's latest validation found.
struct ValidationResult {
    ValidationResultOption Status = ValidationResultOption::Valid;
    bool CurrentValueEqualsInitialValue = false;
    QString AssistiveText;
    QString LeaveEditText;

    /// What an edit's validity follows: a value that still equals the initial value passes whatever its status, so an
    /// edit is not marked invalid before the user changed it.
    bool IsValidValue() const { return Status == ValidationResultOption::Valid || CurrentValueEqualsInitialValue; }
};

/// An input edit as the edit toolbar sees it. Text() is observable. Belongs to the UI thread.
class IEditWithToolbarSupport {
public:
    virtual ~IEditWithToolbarSupport() = default;

    /// Raised after each validation; nothing when there was no result.
    Event<std::optional<ValidationResult>> LastValidationResultChanged;

    virtual QString Text() const = 0;
    /// For log lines.
    virtual QString InternalId() const = 0;
    virtual bool GetIsToolbarVisible() const = 0;
    virtual bool GetIsClearButtonVisible() const = 0;
    virtual bool GetIsToggleButtonVisible() const = 0;

    /// Switches the sign of a number.
    virtual void ToggleSign() = 0;
    /// Empties the edit.
    virtual void ClearButtonClicked() = 0;
    /// Ends the editing as a loss of the focus would.
    virtual void DoneButtonClicked() = 0;
    /// Whether the verdict on what was typed last is still to come, as while the script judges it.
    virtual bool IsVerdictPending() const { return false; }
    /// Completes once that verdict has been reported.
    virtual Task<> WaitForVerdictAsync() { return {}; }
    /// Restores the value from before the focus, then ends the editing.
    virtual Task<> CancelButtonClickedAsync() = 0;
};

/// An edit that wants to hear when the edit service lets go of it.
class IEditServiceItemEvent {
public:
    virtual ~IEditServiceItemEvent() = default;

    virtual void NotifyLeftFocus() = 0;
};

/// Connects the edit that has the focus with the edit toolbar. Every getter is observable, and a click without a
/// focused edit does nothing. Belongs to the UI thread.
class IEditService {
public:
    virtual ~IEditService() = default;

    /// Makes the edit the current one and takes over what it offers.
    virtual void NotifyGotFocus(std::shared_ptr<IEditWithToolbarSupport> edit) = 0;
    /// Lets go of the edit; the toolbar goes only if it is the current one.
    virtual void NotifyLeftFocus(std::shared_ptr<IEditWithToolbarSupport> edit) = 0;
    /// Lets go of whichever edit is current.
    virtual void NotifyLeftFocusObsolete() = 0;

    /// The edit with the focus; null when there is none.
    virtual std::shared_ptr<IEditWithToolbarSupport> CurrentEdit() const = 0;
    /// An edit has the focus: the footer shows the toolbar, if the edit wants it.
    virtual bool ShouldShowToolbar() const = 0;
    /// The edit wants the toolbar's buttons.
    virtual bool IsToolbarVisible() const = 0;
    virtual bool IsClearButtonVisible() const = 0;
    /// The edit holds text.
    virtual bool IsClearButtonActive() const = 0;
    /// The edit can switch the sign of its number.
    virtual bool IsToggleVisible() const = 0;
    /// The edit's latest validation result is valid.
    virtual bool DoneButtonEnabled() const = 0;
    /// A flag for callers, which the service clears whenever it lets go of the current edit. Not observable.
    virtual bool EnforceKeepFocus() const = 0;
    virtual void SetEnforceKeepFocus(bool enforce) = 0;

    virtual void ClearButtonClicked() = 0;
    virtual void ToggleButtonClicked() = 0;
    virtual void DoneButtonClicked() = 0;
    virtual void CancelButtonClickedAsync() = 0;

    /// Hides an on-screen keyboard, where there is one.
    virtual void HideKeyboard() = 0;
};

} // namespace Korvid
