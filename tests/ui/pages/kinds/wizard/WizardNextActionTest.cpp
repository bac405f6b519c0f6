/*
 * Checks the pure mapping from a wizard's navigation state to what its footer shows: the caption
 * and hint of Next, the command it runs and whether Back is there. A table walks the stages with
 * and without a finished save, and a second test covers captions that are blank. No page, script
 * or service is needed, as each result follows from the state and the finish caption passed in.
 */
#include "ui/pages/kinds/wizard/WizardNextAction.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(WizardNextActionTest, EachStageGivesItsCaptionHintCommandAndBack) {
    using enum WizardStage;
    using enum WizardNextCommand;
    const struct {
        WizardNavigationState State;
        WizardNextAction Expected;
    } cases[] = {
        {{.Stage = Start}, {u"Next"_s, {}, LeaveWelcome, false}},
        {{.Stage = Welcome, .StepHint = u"unused"_s}, {u"Next"_s, {}, LeaveWelcome, false}},
        {{.Stage = Step, .StepHint = u"Parts next"_s}, {u"Next"_s, u"(Parts next)"_s, LeaveStep, false}},
        {{.Stage = Step, .HasEarlierStep = true}, {u"Next"_s, {}, LeaveStep, true}},
        {{.Stage = LastStep, .HasEarlierStep = true}, {u"Done"_s, {}, LeaveStep, true}},
        // Saved, whether or not the closing step then fails: it keeps its looks, and neither button saves again.
        {{.Stage = LastStep, .IsSaved = true, .HasEarlierStep = true, .StepHint = u"Sign"_s},
         {u"Done"_s, u"(Sign)"_s, None, false}},
        {{.Stage = Start, .IsSaved = true}, {u"Next"_s, {}, None, false}},
        {{.Stage = Closing, .IsSaved = true, .CloseCaption = u"Close"_s}, {u"Close"_s, {}, Close, false}},
    };
    // The finish caption "Done" goes into every row but shows in the LastStep rows alone, so a row
    // of another stage that came out as "Done" would fail.
    for (const auto& [state, expected] : cases) {
        const WizardNextAction action = WizardNextAction::For(state, u"Done"_s);
        EXPECT_EQ(action.Caption, expected.Caption) << int(state.Stage) << state.IsSaved;
        EXPECT_EQ(action.Hint, expected.Hint) << int(state.Stage) << state.IsSaved;
        // QString compares a null and an empty string as equal, so the check above cannot tell no
        // hint from an empty one; this one can.
        EXPECT_EQ(action.Hint.isNull(), expected.Hint.isNull()) << int(state.Stage) << state.IsSaved;
        EXPECT_EQ(action.Command, expected.Command) << int(state.Stage) << state.IsSaved;
        EXPECT_EQ(action.IsBackVisible, expected.IsBackVisible) << int(state.Stage) << state.IsSaved;
    }
}

TEST(WizardNextActionTest, ABlankCaptionFromTheScriptGivesWayToTheStagesOwnWord) {
    // A lone space counts as blank, just like a null string.
    EXPECT_EQ(WizardNextAction::For({.Stage = WizardStage::LastStep}, u" "_s).Caption, u"Finish"_s);
    EXPECT_EQ(WizardNextAction::For({.Stage = WizardStage::LastStep}, QString()).Caption, u"Finish"_s);
    // The closing stage has its own caption and its own fallback: "Done" is passed here too, yet
    // the empty CloseCaption gives "Close".
    EXPECT_EQ(WizardNextAction::For({.Stage = WizardStage::Closing, .IsSaved = true, .CloseCaption = u""_s}, u"Done"_s)
                  .Caption,
              u"Close"_s);
}

} // namespace
} // namespace Korvid
