#pragma once

#include "foundation/values/Value.h"
#include "framework/events/Subscription.h"
#include "framework/tasks/Task.h"
#include "ui/pages/kinds/wizard/WizardNextAction.h"

#include <QList>

#include <memory>

namespace Korvid {

class IFinalStepModel;
class IFirstStepModel;
class IIntermediateStepModel;
class WizardPageModel;

/// Moves a wizard between its steps: Next on the welcome and on a step of the script's list, the end of the steps
/// with the page's save, and Back; it owns the steps made so far. Its state is the one thing that the footer's
/// buttons follow: each move sets it once it has arrived, and Next runs what `WizardNextAction::For` says for it.
/// Every move keeps the user's input away while it runs. Part of the page model, which it reaches by reference. UI
/// thread.
class WizardNavigation {
public:
    explicit WizardNavigation(WizardPageModel& page);
    ~WizardNavigation();

    const WizardNavigationState& State() const { return state_; }
    /// What Next does and shows now.
    WizardNextAction NextAction() const;
    /// Puts the wizard in `state`, and the buttons with it.
    void Show(WizardNavigationState state);

    /// Next, as the state decides it.
    Task<> NextAsync();
    Task<> BackAsync();

    /// The welcome step on screen; fails as its content does.
    Task<> ShowWelcomeAsync(Task<> pageInitialized);
    /// Fetches the step definitions and shows the first step that is not skipped, or ends the wizard.
    Task<> HandleIntermediateStepsAsync();

    /// The steps of the script's list made so far, skipped ones included; the one on screen is the last.
    const QList<std::shared_ptr<IIntermediateStepModel>>& IntermediateSteps() const { return intermediateSteps_; }
    /// The page is on screen, so on the navigation's stack: a wizard that ended before closes now.
    void NotifyPageShown();
    /// Tells every step made that the page is hidden: the welcome, the closing step, then the others from the last.
    Task<> NotifyStepsHiddenAsync(bool isClose);
    void ReleaseInputBlock() { inputBlocker_ = {}; }

private:
    class InputBlock;

    /// The id of the step on screen, null before the first.
    QString StepOnScreen() const;

    Task<> LeaveWelcomeAsync();
    /// Runs the closing step's action, once for each tap that came while nothing ran.
    Task<> CloseAsync();
    Task<> LeaveStepAsync();
    /// Runs the action of the step that Next leaves, with "next". False, with the step following its content again,
    /// when the action says to stay.
    template <class Step>
    Task<bool> RunLeavingActionAsync(std::shared_ptr<Step> step);
    /// Makes the next step that its condition does not skip; null after the last definition.
    Task<std::shared_ptr<IIntermediateStepModel>> GetNextStepAsync();
    /// Drops the step on screen, and the skipped ones before it, and gives the step to go back to.
    std::shared_ptr<IIntermediateStepModel> GetPreviousStep();
    /// Shows a step reached by Next.
    void SetNextStep(const std::shared_ptr<IIntermediateStepModel>& step);
    /// The state of a step of the list on screen, once its tab is in place.
    void ShowStepState(const IIntermediateStepModel& step);
    /// False when the wizard stays where it is: the page's save failed.
    Task<bool> GoToFinalStepAsync();
    void CreateNewProgressBar();
    /// Takes back what a failed Next made after `onScreen`: the skipped steps, their entries and their marks.
    void RollBackTo(const std::shared_ptr<IIntermediateStepModel>& onScreen);

    WizardPageModel& page_;
    WizardNavigationState state_;
    std::shared_ptr<IFirstStepModel> firstStep_;
    std::shared_ptr<IFinalStepModel> finalStep_;
    QList<std::shared_ptr<IIntermediateStepModel>> intermediateSteps_;
    ValueList wizardSteps_;
    Subscription inputBlocker_;
    /// The page has been closed for good: a move that ends later leaves the navigation alone.
    bool isClosed_ = false;
    bool isShown_ = false;
    /// The wizard ended before the page was on screen.
    bool closesWhenShown_ = false;
};

} // namespace Korvid
