#include "ui/pages/kinds/wizard/WizardNextAction.h"

#include "foundation/texts/Texts.h"

namespace Korvid {

namespace {

/// A blank caption from the script would leave a button that says nothing; the stage's own word stands in for it.
QString CaptionOr(const QString& caption, const QString& textKey) {
    return caption.trimmed().isEmpty() ? Texts::General(textKey) : caption;
}

} // namespace

WizardNextAction WizardNextAction::For(const WizardNavigationState& state, const QString& finishCaption) {
    const bool onStep = state.Stage == WizardStage::Step || state.Stage == WizardStage::LastStep;
    WizardNextAction action;
    switch (state.Stage) {
    case WizardStage::Start:
    case WizardStage::Welcome:
        action.Command = WizardNextCommand::LeaveWelcome;
        break;
    case WizardStage::Step:
    case WizardStage::LastStep:
        action.Command = WizardNextCommand::LeaveStep;
        break;
    case WizardStage::Closing:
        action.Command = WizardNextCommand::Close;
        break;
    }
    // A saved wizard keeps the caption and the hint of the step it saved on while it closes.
    if (state.IsSaved && state.Stage != WizardStage::Closing)
        action.Command = WizardNextCommand::None;
    if (state.Stage == WizardStage::Closing)
        action.Caption = CaptionOr(state.CloseCaption, u"WizardPageFinalButton"_s);
    else if (state.Stage == WizardStage::LastStep)
        action.Caption = CaptionOr(finishCaption, u"WizardPageFinishButton"_s);
    else
        action.Caption = Texts::General(u"WizardPageNextButton"_s);
    if (onStep && !state.StepHint.isEmpty())
        action.Hint = u"("_s + state.StepHint + u")"_s;
    action.IsBackVisible = onStep && state.HasEarlierStep && !state.IsSaved;
    return action;
}

} // namespace Korvid
