#pragma once

#include "framework/support/Prelude.h"

namespace Korvid {

/// Where a wizard stands, as far as its buttons are concerned.
enum class WizardStage {
    /// No step on screen: the welcome or the first form never came.
    Start,
    Welcome,
    /// A step of the script's list that is not made from its last definition.
    Step,
    /// The step made from the last definition: Next saves.
    LastStep,
    Closing,
};

/// What Next runs.
enum class WizardNextCommand {
    /// Validates the welcome, runs its action and fetches the steps.
    LeaveWelcome,
    /// Validates the step, runs its action and makes the next step, or saves after the last one.
    LeaveStep,
    /// The closing step's action.
    Close,
    /// Nothing: the input is saved, and the page closes.
    None,
};

/// What the buttons depend on. Each move sets it whole once it has arrived; a move that fails leaves it as it was.
struct WizardNavigationState {
    WizardStage Stage = WizardStage::Start;
    /// The page's save has succeeded: nothing may offer it again, whether or not the closing step came.
    bool IsSaved = false;
    /// A step shown before the one on screen that Back leads to; in a wizard with a welcome, always on a step.
    bool HasEarlierStep = false;
    /// The hint of the step on screen as it was when the step came.
    QString StepHint;
    /// The closing step's caption for its button.
    QString CloseCaption;
};

/// Next's caption, the hint under it and what it runs, with whether Back shows: all that the footer's buttons show.
struct WizardNextAction {
    QString Caption;
    /// "(hint)", or null.
    QString Hint;
    WizardNextCommand Command = WizardNextCommand::None;
    bool IsBackVisible = false;

    bool operator==(const WizardNextAction&) const = default;

    /// The one place that decides them. `finishCaption` is the page's caption for Next on the last step.
    static WizardNextAction For(const WizardNavigationState& state, const QString& finishCaption);
};

} // namespace Korvid
