/*
 * Drives wizard pages built from JavaScript props through Next, Back, saving and closing, and
 * checks what the user, the script and the navigation get to see. A test opens a wizard, sets
 * script globals such as `verdict`, `actionVerdict` or `saveFails` to steer the answers, acts on
 * the page, and then reads the page, the fake views, the counted navigations and the recorded
 * script calls. `Calls()` hands out the calls recorded since it was last asked, so a bare
 * `Calls()` drops earlier ones before a list is compared. Work that must stay pending parks its
 * promise in `held` until `release()` is called. A balance of zero input blocks shows that the
 * page can be used again.
 */
#include "scripting/errors/ScriptOptionException.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "ui/edits/base/EditModelBase.h"
#include "ui/pages/frame/error/ErrorPageModel.h"
#include "ui/pages/kinds/PagesOnStack.h"
#include "ui/pages/kinds/wizard/WizardPageTest.h"
#include "ui/pages/kinds/wizard/WizardPageViewModel.h"
#include "ui/pages/segments/content/ContentParser.h"
#include "ui/services/views/ViewServices.h"

namespace Korvid {
namespace {

/// Answers the close question with the option of `Choice`, or with none.
class ChoosingViews : public MenuPageViews {
public:
    // Takes the answer straight from FakeViewServices and passes over the direct base. The
    // qualified name matters: an unqualified call would be virtual and come back to this override
    // without end.
    Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString message,
                                                               QList<DialogOption> options) override {
        return FakeViewServices::ShowSelectionDialogAsync(std::move(title), std::move(message), std::move(options));
    }
};

// Gives the wizard tests views that can answer the close question, and a helper that holds a
// commit open while the page moves on.
class WizardPageModelTest : public WizardPageTest {
protected:
    // The views are swapped before a test opens its page. The `views` member has its initializer,
    // so it exists by the time this body runs, although it is declared further down.
    WizardPageModelTest() {
        Service::ViewServices.Reset();
        Service::ViewServices.Set(views);
    }

    /// Opens `wizard(props)`, makes Next on A hear invalid once, then corrects A's note and, while its commit is
    /// held, presses Next or, with `saveOnBackAndClose`, closes the page. The move's own validation is asked first
    /// and hears valid; it lets the commit end, whose validation would hear invalid.
    std::shared_ptr<WizardPageModel> OpenWizardWithHeldCommit(const QString& props) {
        // `committing` tells the test that the edit's commit has begun; `asked` counts the
        // validations once the counting verdict below is in place.
        data.Js.Load(u"var committing = false, asked = 0"_s);
        // The commit handler of `note` parks its resolve function in `held`, so the commit stays
        // open until `release()`. B's condition reads `skipB`, which makes Next go from A to C.
        const QString steps = uR"(getSteps: () => [
            formStep('A', 'Checks', [{ type: 'textEdit', id: 'note', props: { caption: 'Note', value: 'ok',
                valueCommitted: async () => { committing = true; await new Promise(resolve => held.push(resolve)); }
            } }]),
            formStep('B', 'Parts', [], { condition: () => skipB }),
            formStep('C', 'Time', [{ type: 'textEdit', id: 'hours', props: { caption: 'Hours', value: '1' } }])])"_s;
        const auto page = OpenWizard(u"Object.assign({ "_s + steps + u" }, "_s + props + u")"_s);
        // A refused Next is what makes the page judge later corrections on its own. Without this
        // round, the end of the commit would ask for no validation, and there would be no late
        // verdict to guard against.
        data.Js.Eval(u"verdict = () => ({ result: 'invalid', message: 'Not yet' })"_s);
        Press(page->NextButtonModel());
        // The first question comes from the move under test: it frees the held commit and hears
        // valid. A second question, from the commit that has now ended, would hear invalid and
        // mark the edit with "Too late".
        data.Js.Eval(uR"(verdict = () => {
            if (++asked > 1)
                return { result: 'invalid', message: 'Too late', editMessages: [{ id: 'note', message: 'Too late' }] };
            release();
            return { result: 'valid' };
        })"_s);
        // The commit cannot be awaited here: it ends only through `release()`, which runs inside
        // the validation of the move that is started further down.
        Detach(StepEdit(page, u"note"_s)->UpdateValueAsync(u"good"_s));
        // The move must find the commit already under way; otherwise `release()` could run before
        // there is anything to release.
        WaitUntil([&] { return data.Js.Eval(u"committing"_s).AsBool(); });
        Calls();
        // The same prop that the test passes in picks the move: closing through the page's close
        // action, which must agree to close, or a press of Next.
        if (page->DoSaveOnBackAndClose())
            EXPECT_TRUE(Await(page->ActionBeforeClose()()));
        else
            Press(page->NextButtonModel());
        // Gives a late validation the time to run, so that the checks below would see its
        // snackbar.
        Settle(host);
        EXPECT_EQ(data.Js.Eval(u"held.length"_s).AsInt32(), 0) << "the commit has ended";
        EXPECT_FALSE(views->Snackbars.contains(u"Too late"_s));
        return page;
    }

    // Held by its concrete type, so that tests can set `Choice` and read the snackbars, dialogs
    // and error pages.
    std::shared_ptr<ChoosingViews> views = std::make_shared<ChoosingViews>();
};

TEST_F(WizardPageModelTest, ThePropsSetTheLookTheCaptionAndTheMode) {
    // The style is read without regard to case, as 'NEUTRAL' shows, and an empty text counts as
    // not given, which leaves the positive look. The one general row starts on the welcome step,
    // the others on A.
    const struct {
        QString Props;
        bool General;
        WizardPageModel::WizardColorStyle Style;
        bool DefaultHeader;
        QString Finish;
    } cases[] = {
        {u"{}"_s, false, WizardPageModel::WizardColorStyle::Positive, true, u"Finish"_s},
        {u"{ colorStyle: 'NEUTRAL' }"_s, false, WizardPageModel::WizardColorStyle::Neutral, false, u"Finish"_s},
        {u"{ colorStyle: 'Positive', finishCaption: 'Done' }"_s, true, WizardPageModel::WizardColorStyle::Positive,
         true, u"Done"_s},
        {u"{ colorStyle: '' }"_s, false, WizardPageModel::WizardColorStyle::Positive, true, u"Finish"_s},
    };
    for (const auto& [props, general, style, defaultHeader, finish] : cases) {
        const auto page = OpenWizard(props, general);
        ASSERT_TRUE(page) << props;
        EXPECT_EQ(page->IsGeneralMode(), general) << props;
        EXPECT_EQ(page->WColorStyle(), style) << props;
        EXPECT_EQ(page->WizardHeader()->IsDefaultStyle(), defaultHeader) << props;
        EXPECT_EQ(StepId(page), general ? u"welcome"_s : u"A"_s) << props;
        EXPECT_EQ(page->BackButtonModel()->IsVisible(), false) << props;
        if (!general) {
            // White dots on the green header, green ones on the white header.
            EXPECT_EQ(page->WizardHeader()->ProgressBarModel()->ProgressIndicators()[0]->GetApplicationStyle(),
                      defaultHeader ? ApplicationStyle::General_IntensityWhite
                                    : ApplicationStyle::Positive_Intensity400)
                << props;
        }
        if (general) {
            Press(page->NextButtonModel());
            EXPECT_TRUE(page->BackButtonModel()->IsVisible()) << "a general wizard goes back to its welcome step";
        }
        // Next passes over B, so C is the last step on screen, and it is there that the finish
        // caption shows. A note of "good" passes the edit's own check as well as the script's.
        Type(page, u"note"_s, u"good"_s);
        Press(page->NextButtonModel());
        EXPECT_EQ(StepId(page), u"C"_s) << props;
        EXPECT_EQ(page->NextButtonModel()->Caption(), finish) << props;
    }
}

TEST_F(WizardPageModelTest, OnlyOneOfTheWelcomeAndClosingContentsOrAnUnknownLookShowsTheErrorPage) {
    const QString onlyOne =
        u"'getFirstContent' and 'getFinalContent' must be either both declared or both undefined!"_s;
    for (const auto& [props, message] : {
             std::pair{u"{ getFinalContent: async () => ({}) }"_s, onlyOne},
             std::pair{u"{ getFirstContent: async () => ({}) }"_s, onlyOne},
             // The header knows more looks than the wizard; the wizard has two.
             std::pair{u"{ colorStyle: 'brand' }"_s,
                       u"'brand' is no colour style of the wizard page: it is \"positive\" or \"neutral\""_s},
             std::pair{u"{ colorStyle: 'purple' }"_s,
                       u"'purple' is no colour style of the wizard page: it is \"positive\" or \"neutral\""_s},
         }) {
        // Props that are refused while the page is made put an ErrorPageModel in the wizard's
        // place on the host. That is why the message is read from `host` here and not from
        // `views->ErrorPages`, which collects the failures of a wizard that is already open.
        OpenWizard(props);
        const auto error = ModelOf<ErrorPageModel>(host);
        ASSERT_TRUE(error) << props;
        EXPECT_EQ(error->Code(), message) << props;
    }
}

TEST_F(WizardPageModelTest, StepIdsThatAreMissingOrRepeatedShowTheErrorPage) {
    for (const auto& [steps, message] : {std::pair{u"[{ id: 'A' }, { id: 'A' }]"_s, u"WizardStep ID must be unique!"_s},
                                         std::pair{u"[{ id: 'A' }, {}]"_s, u"WizardStep ID cannot be null!"_s}}) {
        // In general mode the steps are fetched when the welcome's Next is pressed, so the faulty
        // ids come to light after a page is on screen. The page must then survive: the error is
        // shown over it, the welcome stays and the input block is lifted.
        const auto page = OpenWizard(u"{ getSteps: () => "_s + steps + u" }"_s, true);
        Press(page->NextButtonModel());
        EXPECT_EQ(views->ErrorPages.size(), 1);
        EXPECT_EQ(StepId(page), u"welcome"_s) << "the welcome step stays";
        EXPECT_EQ(stack->InputBlocks, 0);
        views->ErrorPages.clear();
    }
}

TEST_F(WizardPageModelTest, AFunctionOrAnIdOfAStepOfTheWrongKindShowsTheErrorPageThatNamesIt) {
    // Each was taken for none: a condition or an action of the wrong kind was left out without a word, and a missing
    // validation or closing action was only told when the user pressed its button.
    const QString welcome = u"getFirstContent: async () => ({ props: { id: 'welcome', subTitle: ['Hi'], validate: "
                            u"() => ({ result: 'valid' }) }, children: [] }), getSteps: () => [], "_s;
    // A proper validation, so that the option of the wrong kind is the fault in the step that the
    // error has to name.
    const QString valid = u"validate: () => ({ result: 'valid' })"_s;
    // `Presses` is 0 where the faulty part is read on opening. The closing content is read after
    // the welcome has been left, so its row needs one press.
    const struct {
        QString Props;
        int Presses; // of Next before the step comes
        const char* Shown;
    } cases[] = {
        {u"{ getSteps: () => [formStep(7, 'Checks', [])] }"_s, 0, "Type mismatch of 'id': Value type 'Double'"},
        {u"{ getSteps: () => [formStep('A', 'Checks', [], { condition: 5 })] }"_s, 0,
         "The option 'condition' must be a function; it is a number."},
        {u"{ getSteps: () => [formStep('A', 'Checks', [], { conditionAsync: 'yes' })] }"_s, 0,
         "The option 'conditionAsync' must be a function; it is a text."},
        {u"{ getSteps: () => [{ id: 'A', contentAsync: 5 }] }"_s, 0,
         "The option 'contentAsync' must be a function; it is a number."},
        {u"{ getSteps: () => [{ id: 'A', contentAsync: async () => ({ props: { validate: 'x' }, children: [] }) }] }"_s,
         0, "The option 'validate' must be a function; it is a text."},
        {u"{ getSteps: () => [{ id: 'A', contentAsync: async () => ({ props: { "_s + valid +
             u", actionAsync: 5 }, children: [] }) }] }"_s,
         0, "The option 'actionAsync' must be a function; it is a number."},
        {u"{ getSteps: () => [{ id: 'A', contentAsync: async () => ({ props: { "_s + valid +
             u", saveAsync: true }, children: [] }) }] }"_s,
         0, "The option 'saveAsync' must be a function; it is a boolean."},
        {u"{ getSteps: () => [{ id: 'R', type: 'htmlReport', contentAsync: async () => ({ props: { "_s + valid +
             u", generateReportAsync: 'report' }, children: [] }) }] }"_s,
         0, "The option 'generateReportAsync' must be a function; it is a text."},
        {u"{ getFirstContent: async () => ({ props: { id: 'welcome', subTitle: ['Hi'], validate: 5 }, children: [] }), "
         u"getFinalContent: async () => ({ props: { id: 'done', subTitle: ['Done'] }, children: [] }) }"_s,
         0, "The option 'validate' must be a function; it is a number."},
        {u"{ "_s + welcome +
             u"getFinalContent: async () => ({ props: { id: 'done', subTitle: ['Done'], closeActionAsync: 5 }, children: [] }) }"_s,
         1, "The option 'closeActionAsync' must be a function; it is a number."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Props.toStdString());
        views->ErrorPages.clear();
        const auto page = OpenWizard(each.Props);
        for (int press = 0; press < each.Presses; ++press)
            Press(page->NextButtonModel());
        Settle(host);
        // A fault found while the page is made lands in an error page on the host, one found later
        // in the list of the views. Both are gathered, as the rows differ in where they fail.
        QStringList shown = views->ErrorPages;
        if (const auto error = ModelOf<ErrorPageModel>(host))
            shown.append(error->Code());
        EXPECT_TRUE(shown.join(u'\n').contains(QString::fromUtf8(each.Shown))) << shown.join(u'\n').toStdString();
        EXPECT_EQ(stack->InputBlocks, 0);
    }
}

TEST_F(WizardPageModelTest, NextOnAWizardWhoseFirstStepNeverCameShowsWhyAndKeepsThePage) {
    // The first wizard fails on its step list, the second on its welcome content. Either way a
    // page without a current step is left behind, and Next must cope with that null step.
    for (const QString& props : {u"{ getSteps: () => { throw new Error('No order'); } }"_s,
                                 u"{ getFirstContent: async () => { throw new Error('No order'); }, "
                                 u"getFinalContent: async () => ({}) }"_s}) {
        const auto page = OpenWizard(props);
        ASSERT_EQ(views->ErrorPages.size(), 1) << props;
        EXPECT_FALSE(page->CurrentStep());
        // The user comes back from the error page to the empty wizard and presses Next.
        Press(page->NextButtonModel());
        // One error page from opening and one from Next: the press tries the failed loading again
        // and reports it again.
        EXPECT_EQ(views->ErrorPages.size(), 2) << props;
        EXPECT_FALSE(page->CurrentStep());
        EXPECT_EQ(stack->InputBlocks, 0);
        views->ErrorPages.clear();
    }
}

// A step's content is asked for under the lock that every page shares.
TEST_F(WizardPageModelTest, AWelcomeThatNeverComesShowsWhyAfterTheLimitAndLeavesTheOtherPagesFree) {
    // Has to be there before the page is opened, so that the limit runs on the clock that the test
    // moves by hand and the test need not wait for 20 real seconds.
    ManualTimers timers;
    // `asked` is set just before a promise is returned that nothing settles, so the test can tell
    // that the wizard has reached the wait.
    data.Js.Load(u"var asked = false, page = () => wizard({ getFirstContent: () => (asked = true, new Promise(() => "
                 u"{})), getFinalContent: async () => ({}) });"_s);
    auto opening = OpenAsync({.Generator = u"((props, options) => page(props, options))"_s});
    // Time is moved on after the script has been asked, since time that passes before the wait
    // begins would not count towards its limit.
    WaitUntil([&] { return data.Js.Eval(u"asked"_s).AsBool(); });
    timers.Advance(ContentParser::StructureLimit);
    host = Await(opening);

    ASSERT_EQ(views->ErrorPages.size(), 1);
    EXPECT_TRUE(views->ErrorPages[0].contains(u"A wizard step's content has not finished after 20 seconds."_s))
        << views->ErrorPages[0];
    // A second page opens to its end, which shows that the timed-out welcome gave the shared lock
    // back. Had it kept the lock, this call would wait for it.
    const auto next = Open({.Generator = u"(() => ({ type: 'detailsPage', props: { id: 'next', header: { type: "
                                         u"'simple', title: 'Next' } }, children: [] }))"_s});
    EXPECT_EQ(next->Model()->Id(), "next");
}

TEST_F(WizardPageModelTest, TheWelcomesNextOnAWizardWithoutOneGoesOnFromTheFormOnScreen) {
    // Without a welcome, the welcome's Next finds a form on screen and no welcome whose action it could run.
    const auto page = OpenWizard();
    ASSERT_EQ(StepId(page), u"A"_s);
    Calls();
    // Runs the command itself, since the footer button of a form on screen would take the form's
    // own path.
    Await(page->NextButtonCommandAsync());
    EXPECT_EQ(StepId(page), u"C"_s);
    EXPECT_EQ(Calls(), QStringList({u"A validate A{note:ok}"_s, u"A action next A{note:ok}"_s}));
    EXPECT_TRUE(views->ErrorPages.isEmpty());
    EXPECT_EQ(stack->InputBlocks, 0);
}

// Follows one trip from A over the skipped B to C and back, and compares the made steps, the
// stored data, the header marks and the tabs at either end.
TEST_F(WizardPageModelTest, NextPassesOverASkippedStepAndBackReturnsPastIt) {
    const auto page = OpenWizard();
    EXPECT_EQ(page->WizardHeader()->Title(), "Checks");
    EXPECT_EQ(Marks(page), QStringList({u"A:Active"_s, u"B:New"_s, u"C:New"_s}));
    EXPECT_EQ(page->NextButtonModel()->Caption(), "Next");
    // The hint names Parts, the step that is next in order, although Next will then pass over it.
    EXPECT_EQ(page->NextButtonHint(), "(Parts next)");
    EXPECT_EQ(Calls(), QStringList({u"getSteps o1"_s}));

    Type(page, u"note"_s, u"Leak"_s);
    Press(page->NextButtonModel());
    EXPECT_EQ(StepId(page), u"C"_s);
    EXPECT_EQ(page->WizardHeader()->Title(), "Time");
    EXPECT_EQ(IntermediateIds(page), QStringList({u"A"_s, u"B"_s, u"C"_s}));
    // The skipped B counts as made: it has a mark and an entry in the store, which the save later
    // sees as `B{}`. C is on screen and has not been left, so it has no entry yet.
    EXPECT_EQ(Marks(page), QStringList({u"A:Pass"_s, u"B:Skipped"_s, u"C:Active"_s}));
    EXPECT_EQ(page->StepData().Ids(), QStringList({u"A"_s, u"B"_s}));
    EXPECT_EQ(Calls(), QStringList({u"A validate A{note:Leak}"_s, u"A action next A{note:Leak}"_s}));
    EXPECT_EQ(page->NextButtonModel()->Caption(), "Finish");
    // No step follows C, and the hint is null and not just empty.
    EXPECT_TRUE(page->NextButtonHint().isNull());
    EXPECT_TRUE(page->BackButtonModel()->IsVisible());
    // The tabs belong to the steps that were shown, here A and C; the skipped B gets none.
    EXPECT_EQ(page->Tabs().size(), 2);

    // Going back undoes what Next made: B and C leave the list of made steps and B's entry leaves
    // the store, while A keeps its entry and its input. The header still remembers B as skipped
    // and C as passed.
    Press(page->BackButtonModel());
    EXPECT_EQ(StepId(page), u"A"_s);
    EXPECT_EQ(IntermediateIds(page), QStringList({u"A"_s}));
    EXPECT_EQ(page->StepData().Ids(), QStringList({u"A"_s}));
    EXPECT_EQ(Marks(page), QStringList({u"A:Active"_s, u"B:Skipped"_s, u"C:Pass"_s}));
    EXPECT_EQ(page->Tabs().size(), 1);
    EXPECT_FALSE(page->BackButtonModel()->IsVisible());
    EXPECT_EQ(page->NextButtonHint(), "(Parts next)");
    EXPECT_EQ(StepEdit(page, u"note"_s)->CurrentValue(), Value(u"Leak"_s)) << "A keeps what was typed";
    EXPECT_EQ(stack->InputBlocks, 0);
}

TEST_F(WizardPageModelTest, FinishHandsTheSaveEveryStepsDataAndClosesTheWizard) {
    const auto page = OpenWizard();
    Calls();
    Press(page->NextButtonModel());
    Type(page, u"hours"_s, u"3"_s);
    Press(page->NextButtonModel());
    // The validation and the action of C are recorded before the save, so the save is the last
    // call. It gets one entry for each step in order, with an empty one for the skipped B, and the
    // reason `next`.
    EXPECT_EQ(Calls().last(), u"save next A{note:ok} B{} C{hours:3}"_s);
    EXPECT_EQ(stack->BackNavigations, 1);
}

// A save that fails must leave the wizard as it was: same step, same input, no navigation and no
// input block left over, so that the user can press Finish again.
TEST_F(WizardPageModelTest, ARejectedSaveKeepsTheLastStepWithItsInputAndTheRetrySavesOnce) {
    const auto page = OpenWizard();
    Press(page->NextButtonModel());
    Type(page, u"hours"_s, u"3"_s);
    data.Js.Eval(u"saveFails = true"_s);
    Calls();
    Press(page->NextButtonModel());
    EXPECT_EQ(views->ErrorPages.size(), 1);
    EXPECT_EQ(stack->BackNavigations, 0);
    EXPECT_EQ(StepId(page), u"C"_s);
    EXPECT_EQ(page->NextButtonModel()->Caption(), "Finish");
    EXPECT_EQ(StepEdit(page, u"hours"_s)->CurrentValue(), Value(u"3"_s));
    EXPECT_EQ(stack->InputBlocks, 0);

    data.Js.Eval(u"saveFails = false"_s);
    Calls();
    Press(page->NextButtonModel());
    // The filter leaves out whatever else the retry calls. What counts is one save with the same
    // data, so the failed attempt has neither doubled nor lost an entry.
    QStringList saves = Calls().filter(u"save"_s);
    EXPECT_EQ(saves, QStringList({u"save next A{note:ok} B{} C{hours:3}"_s}));
    EXPECT_EQ(stack->BackNavigations, 1);
}

TEST_F(WizardPageModelTest, AClosingStepThatFailsAfterTheSaveShowsWhyAndClosesTheWizardWithoutASecondSave) {
    // Makes the closing content fail, which is asked for after the save has gone through.
    data.Js.Eval(u"finalFails = true"_s);
    const auto page = OpenWizard(u"{}"_s, true);
    // The first press leaves the welcome, the second leaves A and passes over B. The third,
    // further down, saves on C and then meets the failing closing step.
    Press(page->NextButtonModel());
    Press(page->NextButtonModel());
    ASSERT_EQ(StepId(page), u"C"_s);
    Calls();
    Press(page->NextButtonModel());
    EXPECT_EQ(Calls().filter(u"save"_s).size(), 1);
    ASSERT_EQ(views->ErrorPages.size(), 1);
    EXPECT_TRUE(views->ErrorPages[0].contains(u"No summary"_s)) << views->ErrorPages[0];
    EXPECT_EQ(stack->BackNavigations, 1) << "the saved wizard closes";
    EXPECT_EQ(stack->InputBlocks, 0);

    // Until the navigation has taken the page, nothing on it saves again, and the step on screen hears its updates.
    EXPECT_FALSE(page->BackButtonModel()->IsVisible());
    Press(page->NextButtonModel());
    EXPECT_EQ(Calls().filter(u"save"_s), QStringList());
    // Emptied first, so that the wait below ends on the content request that this update causes
    // and not on an earlier one.
    data.Js.Eval(u"contents = []"_s);
    std::dynamic_pointer_cast<IBaseStepModel>(page->CurrentStep())->UpdateStep();
    WaitUntil([&] { return data.Js.Eval(u"contents.length"_s).AsInt32() > 0; });
    EXPECT_EQ(data.Js.Eval(u"contents.join()"_s), Value(u"C"_s));
}

// The first update runs while the navigation makes the page, before it is on the stack: going back then waits for the
// navigation that waits for the update.
TEST_F(WizardPageModelTest, AWizardWithNoStepToShowSavesAndClosesOnceItIsOnScreen) {
    // Two ways to end up with nothing to show: no steps at all, and a single step whose condition
    // skips it.
    for (const QString& steps : {u"[]"_s, u"[formStep('B', 'Parts', [], { condition: () => true })]"_s}) {
        Calls();
        // The stack goes on counting over both rounds, so each round compares with the count at
        // its start.
        const int backs = stack->BackNavigations;
        host = OpenPage(u"() => wizard({ getSteps: () => "_s + steps + u" })"_s);
        Settle(host);
        EXPECT_EQ(Calls().filter(u"save"_s).size(), 1) << steps;
        // The save has run by now, yet the page waits with closing until it is told that it is
        // visible.
        EXPECT_EQ(stack->BackNavigations, backs) << steps;
        host->NotifyGetVisible();
        WaitUntil([&] { return stack->BackNavigations == backs + 1; });
        // A page can become visible more than once. A second notice must not go back again, as
        // that would close the page beneath the wizard.
        host->NotifyGetVisible();
        EXPECT_EQ(stack->BackNavigations, backs + 1) << "it closes once";
        EXPECT_TRUE(views->ErrorPages.isEmpty());
    }
}

// The back key leaves a page whatever its input block holds; the wizard's end must not then go back from the page
// that the user went to.
TEST_F(WizardPageModelTest, AWizardLeftWhileItsSaveRunsSavesAndClosesNoOtherPage) {
    // Without a closing step the end of the save would close the page; with one it would show that
    // step. Neither may happen once the user has left.
    for (const bool general : {false, true}) {
        const auto page = OpenWizard(uR"({ saveAsync: async (context, data, why) => {
            calls.push('save ' + why); await new Promise(resolve => held.push(resolve)); } })"_s,
                                     general);
        if (general)
            Press(page->NextButtonModel());
        Press(page->NextButtonModel());
        ASSERT_EQ(StepId(page), u"C"_s);
        Calls();
        const int backs = stack->BackNavigations;
        // Started and not awaited, because the save inside it stays open until `release()`.
        Task<> finish = page->NextButtonModel()->RunActionAsync(nullptr);
        WaitUntil([&] { return data.Js.Eval(u"held.length"_s).AsInt32() > 0; });
        // Hides the page while its save is still open, which is how the wizard learns that the
        // user has gone.
        Await(page->NotifyGetHiddenAsync(true));
        data.Js.Eval(u"release()"_s);
        Await(std::move(finish));
        // The handler records its call before it waits, so one entry means that the save began
        // once and was not repeated after the page was left.
        EXPECT_EQ(Calls().filter(u"save"_s), QStringList({u"save next"_s})) << general;
        EXPECT_EQ(stack->BackNavigations, backs) << general;
        EXPECT_NE(page->CurrentWizardStepType(), WizardStepType::FinalStep) << general;
        EXPECT_TRUE(views->ErrorPages.isEmpty()) << general;
        EXPECT_EQ(stack->InputBlocks, 0);
    }
}

/// The real stack of pages under a wizard.
class WizardOnStackTest : public WizardPageTest {
protected:
    // Swaps the navigation for the one that `pages` holds, so that closing the wizard changes a
    // list of pages that can be compared. As a member, `pages` is built before this body runs.
    WizardOnStackTest() {
        Service::Navigation.Reset();
        Service::Navigation.Set(pages.navigation);
    }

    PagesOnStack pages;
};

// A link leaves the wizard without closing it; once its save has ended, the wizard closes none of the user's pages.
// Where the user stayed, it closes itself.
TEST_F(WizardOnStackTest, AWizardThatSavedClosesItselfAndNoPageThatTheUserWentTo) {
    // The two rounds differ in one thing: whether a link takes the user away while the save is
    // held open.
    for (const bool leave : {true, false}) {
        pages.Open({PagesOnStack::Named(u"orders"_s), OwnUri()});
        const auto page =
            OpenWizard(uR"({ saveAsync: async () => { await new Promise(resolve => held.push(resolve)); } })"_s);
        Press(page->NextButtonModel());
        ASSERT_EQ(StepId(page), u"C"_s);
        Task<> finish = page->NextButtonModel()->RunActionAsync(nullptr);
        WaitUntil([&] { return data.Js.Eval(u"held.length"_s).AsInt32() > 0; });
        if (leave)
            Await(pages.navigation->NavigateToAsync(PagesOnStack::Named(u"link"_s)));
        // Taken after the link was followed and before the save ends, so that any difference below
        // comes from the end of the wizard.
        const auto left = pages.navigation->GetNavigationStackEntries();
        data.Js.Eval(u"release()"_s);
        Await(std::move(finish));
        if (leave)
            EXPECT_EQ(pages.navigation->GetNavigationStackEntries(), left);
        else
            EXPECT_EQ(pages.navigation->GetNavigationStackEntries(), left.mid(1));
        EXPECT_TRUE(menuViews->ErrorPages.isEmpty()) << leave;
    }
}

TEST_F(WizardPageModelTest, GetStepsThatGivesNoArrayShowsWhyOnTheErrorPageAndSavesNothing) {
    // `getSteps` is not awaited: a promise is judged as the object it is, even when it would give
    // an array. The other rows tell null, undefined and a text apart in the message.
    for (const auto& [steps, given] :
         {std::pair{u"Promise.reject(null)"_s, u"not an object"_s},
          std::pair{u"Promise.resolve([])"_s, u"not an object"_s}, std::pair{u"null"_s, u"not null"_s},
          std::pair{u"undefined"_s, u"not undefined"_s}, std::pair{u"'A'"_s, u"not a text"_s}}) {
        // A plain wizard asks for its steps on opening, a general one when the welcome's Next is
        // pressed. The fault must read the same in both places.
        for (const bool general : {false, true}) {
            SCOPED_TRACE((steps + (general ? u" general"_s : u""_s)).toStdString());
            views->ErrorPages.clear();
            Calls();
            const auto page = OpenWizard(u"{ getSteps: () => "_s + steps + u" }"_s, general);
            if (general)
                Press(page->NextButtonModel());
            ASSERT_EQ(views->ErrorPages.size(), 1);
            EXPECT_TRUE(views->ErrorPages[0].contains(u"must return an array of steps, "_s + given))
                << views->ErrorPages[0];
            // Taking a wrong result for an empty list would be costly: a wizard without steps
            // saves and closes at once.
            EXPECT_EQ(Calls().filter(u"save"_s), QStringList());
            EXPECT_EQ(stack->BackNavigations, 0);
            EXPECT_EQ(StepId(page), general ? u"welcome"_s : QString());
            EXPECT_EQ(stack->InputBlocks, 0);
        }
    }
}

TEST_F(WizardPageModelTest, AStepWhoseChildrenAreNoObjectShowsWhyOnTheErrorPage) {
    // A text where the array goes would show an empty step without a word.
    OpenWizard(u"{ getSteps: () => [formStep('A', 'Checks', 'none')] }"_s);
    ASSERT_EQ(views->ErrorPages.size(), 1);
    EXPECT_TRUE(views->ErrorPages[0].contains(u"'children'"_s)) << views->ErrorPages[0];
}

// Next makes steps one by one until it finds one to show. If it fails on the way, the steps made
// since the press must go, or a retry would start from the wrong one.
TEST_F(WizardPageModelTest, AFailedNextTakesBackTheStepsThatItMade) {
    // C's condition fails once B has been made and skipped.
    data.Js.Load(u"var failC = true"_s);
    const auto page = OpenWizard(uR"({ getSteps: () => [
        formStep('A', 'Checks', []),
        formStep('B', 'Parts', [], { condition: () => skipB }),
        formStep('C', 'Time', [], { condition: () => { if (failC) throw new Error('No time sheet'); return false; } })
    ] })"_s);
    // A passes, B is made and skipped, then C's condition throws. B leaves the list and the store
    // and its mark goes back from skipped to new, while A's own entry stays.
    Press(page->NextButtonModel());
    EXPECT_EQ(views->ErrorPages.size(), 1);
    EXPECT_EQ(StepId(page), u"A"_s);
    EXPECT_EQ(IntermediateIds(page), QStringList({u"A"_s}));
    EXPECT_EQ(page->StepData().Ids(), QStringList({u"A"_s}));
    EXPECT_EQ(Marks(page), QStringList({u"A:Active"_s, u"B:New"_s, u"C:New"_s}));

    data.Js.Eval(u"failC = false"_s);
    Calls();
    Press(page->NextButtonModel());
    EXPECT_EQ(StepId(page), u"C"_s);
    EXPECT_TRUE(Calls().contains(u"A action next A{}"_s)) << "the retry runs the action of the step on screen";
    Press(page->BackButtonModel());
    EXPECT_EQ(StepId(page), u"A"_s);
    // One tab and A selected show that the failed attempt left no tab behind that Back would have
    // missed.
    EXPECT_EQ(page->Tabs().size(), 1);
    EXPECT_EQ(page->SelectedTabId(), u"A"_s);
}

TEST_F(WizardPageModelTest, AStepThatStaysAfterItsActionFollowsItsContentAgain) {
    // A's caption counts its contents; the script asks for a new one through `options.update`.
    data.Js.Load(
        u"var updateA, contents = 0; actionVerdict = () => ({ result: 'invalid', message: 'Call the office' })"_s);
    // Object.assign puts a content function of its own in place of the one from `formStep`; it
    // keeps `options.update` in `updateA`, so that the test can ask for new content later.
    const auto page = OpenWizard(uR"({ getSteps: () => [
        Object.assign(formStep('A', 'Checks', []), { contentAsync: async (context, data, options) => {
            updateA = options.update;
            return { props: { caption: 'Checks ' + (++contents),
                validate: () => ({ result: 'valid' }), actionAsync: async () => actionVerdict('A') }, children: [] };
        } }),
        formStep('C', 'Time', [])] })"_s);
    EXPECT_EQ(page->WizardHeader()->Title(), "Checks 1");
    // The validation passes and the action then answers invalid, so the step has been through the
    // whole of Next and still stays on screen.
    Press(page->NextButtonModel());
    EXPECT_EQ(views->Snackbars.last(), "Call the office");
    EXPECT_EQ(StepId(page), u"A"_s);
    data.Js.Eval(u"updateA()"_s);
    // The step applies the content once its snapshot is back, a moment after the script has run.
    WaitUntil([&] { return page->CurrentStep()->Title() == "Checks 2"; });
    // One request came from opening and one from the update; the refused Next added none.
    EXPECT_EQ(data.Js.Eval(u"contents"_s).AsInt32(), 2);
}

TEST_F(WizardPageModelTest, AnInvalidStepStaysAndItsCorrectionIsJudgedWithoutNext) {
    const auto page = OpenWizard();
    Calls();
    // The edit itself refuses "x". An invalid edit ends Next before the script's validation is
    // asked.
    Type(page, u"note"_s, u"x"_s);
    Press(page->NextButtonModel());
    EXPECT_EQ(views->Snackbars.last(), "Please correct marked fields");
    EXPECT_EQ(StepId(page), u"A"_s);
    EXPECT_TRUE(Calls().isEmpty()) << "the script is not asked about invalid edits";
    EXPECT_TRUE(page->StepData().IsEmpty());

    // From here on the script accepts `good` alone and marks the edit for any other note, so the
    // two corrections below get different verdicts.
    data.Js.Eval(uR"(verdict = (id, data) => data[0].currentValues.note === 'good' ? { result: 'valid' }
        : { result: 'invalid', message: 'Describe the fault', editMessages: [{ id: 'note', message: 'Too vague' }] })"_s);
    const auto note = std::dynamic_pointer_cast<EditModelBase>(StepEdit(page, u"note"_s));
    Type(page, u"note"_s, u"Leak"_s);
    // Typing is enough to ask the script, as Next has been refused once. The message reaches the
    // edit after the script has answered, so the call and the message are waited for one after the
    // other.
    WaitUntil([&] { return data.Js.Eval(u"calls.length"_s).AsInt32() == 1; });
    WaitUntil([&] { return note->PageValidationResult().has_value(); });
    EXPECT_EQ(Calls(), QStringList({u"A validate A{note:Leak}"_s})) << "the commit asks the script again";
    EXPECT_EQ(note->PageValidationResult(), u"Too vague"_s);
    EXPECT_TRUE(page->StepData().IsEmpty());

    Type(page, u"note"_s, u"good"_s);
    // A valid verdict stores the step's data even though nobody pressed Next; the earlier invalid
    // ones stored nothing.
    WaitUntil([&] { return page->StepData().Ids() == QStringList({u"A"_s}); });
    EXPECT_FALSE(note->PageValidationResult().has_value()) << "a valid verdict takes the message away";
    EXPECT_EQ(StepId(page), u"A"_s) << "no step is left by it";
}

// A step that stays says why: a script that gives no reason gets the general one, never an empty snackbar.
TEST_F(WizardPageModelTest, AStepThatStaysShowsTheScriptsReasonOrTheGeneralOne) {
    // A missing, an empty and a blank message all give the general text. The rows refuse once
    // through the action and once through the validation, since either can keep the step.
    const struct {
        QString Script;
        QString Snackbar;
    } cases[] = {
        {u"actionVerdict = () => ({ result: 'invalid' })"_s, u"Please correct marked fields"_s},
        {u"actionVerdict = () => ({ result: 'invalid', message: ' ' })"_s, u"Please correct marked fields"_s},
        {u"actionVerdict = () => ({ result: 'invalid', message: 'Call the office' })"_s, u"Call the office"_s},
        {u"verdict = () => ({ result: 'invalid', message: '' })"_s, u"Please correct marked fields"_s},
        {u"verdict = () => ({ result: 'invalid', message: 'Too short' })"_s, u"Too short"_s},
    };
    for (const auto& [script, snackbar] : cases) {
        // The script globals outlive a round, so both verdicts are put back to valid before the
        // next page opens; the row's own script then changes one of them.
        data.Js.Load(u"verdict = () => ({ result: 'valid' }); actionVerdict = () => ({ result: 'valid' });"_s);
        const auto page = OpenWizard();
        data.Js.Eval(script);
        views->Snackbars.clear();
        Press(page->NextButtonModel());
        EXPECT_EQ(StepId(page), u"A"_s) << script;
        EXPECT_EQ(views->Snackbars, QStringList({snackbar})) << script;
    }
}

TEST_F(WizardPageModelTest, NextWhileACorrectionIsJudgedKeepsTheStepsData) {
    const auto page = OpenWizard();
    data.Js.Eval(u"verdict = () => ({ result: 'invalid', message: 'Not yet' })"_s);
    Press(page->NextButtonModel());
    // The correction asks the script first and hears invalid; Next, pressed before that verdict is back, hears valid.
    data.Js.Load(uR"(var asked = 0;
        verdict = () => ++asked === 1 ? { result: 'invalid' } : { result: 'valid' };)"_s);
    // Typing sends the correction's question, which is the first and hears invalid. The press
    // sends the second, which hears valid and moves on to C.
    Type(page, u"note"_s, u"good"_s);
    Press(page->NextButtonModel());
    EXPECT_EQ(data.Js.Eval(u"asked"_s).AsInt32(), 2);
    EXPECT_EQ(StepId(page), u"C"_s);
    // Lets the correction's verdict be dealt with as well. If that late invalid verdict still
    // counted, it would take A's entry out of the store, and the save below would lack
    // `A{note:good}`.
    Settle(host);
    Calls();
    Press(page->NextButtonModel());
    EXPECT_EQ(Calls().filter(u"save"_s), QStringList({u"save next A{note:good} B{} C{hours:1}"_s}));
}

TEST_F(WizardPageModelTest, ACommitThatEndsWhileNextRunsKeepsTheEntryNextStored) {
    const auto page = OpenWizardWithHeldCommit(u"{}"_s);
    EXPECT_EQ(StepId(page), u"C"_s);
    EXPECT_EQ(page->StepData().Ids(), QStringList({u"A"_s, u"B"_s}));
    // The helper leaves behind a verdict that answers invalid from the second question on, which
    // would keep C from finishing.
    data.Js.Eval(u"verdict = () => ({ result: 'valid' })"_s);
    Calls();
    Press(page->NextButtonModel());
    EXPECT_EQ(Calls().filter(u"save"_s), QStringList({u"save next A{note:good} B{} C{hours:1}"_s}));
}

// The same late commit as above, but with the close as the move: the judged value goes to the
// action, and the verdict that comes after it neither drops the entry nor marks the edit.
TEST_F(WizardPageModelTest, ACommitThatEndsWhileClosingKeepsWhatTheCloseJudged) {
    const auto page = OpenWizardWithHeldCommit(u"{ saveOnBackAndClose: true }"_s);
    EXPECT_EQ(Calls().filter(u"action"_s), QStringList({u"A action close A{note:good}"_s}));
    EXPECT_EQ(page->StepData().Ids(), QStringList({u"A"_s}));
    EXPECT_FALSE(std::dynamic_pointer_cast<EditModelBase>(StepEdit(page, u"note"_s))->PageValidationResult())
        << "the late verdict marks nothing";
}

TEST_F(WizardPageModelTest, BackWithSavingRunsTheStepsActionUnlessItsChangesAreInvalid) {
    const auto page = OpenWizard(u"{ saveOnBackAndClose: true }"_s);
    Press(page->NextButtonModel());
    Calls();
    Press(page->BackButtonModel());
    EXPECT_EQ(StepId(page), u"A"_s);
    // C was not touched, so it is not validated, and its entry goes along empty; Next would have
    // handed over `C{hours:1}`.
    EXPECT_EQ(Calls(), QStringList({u"C action back A{note:ok} B{} C{}"_s}));

    Press(page->NextButtonModel());
    // With a change in it C is validated before Back may save it. The invalid verdict keeps the
    // user on C, and the snackbar joins the general sentence and the script's reason in two lines.
    Type(page, u"hours"_s, u"2"_s);
    data.Js.Eval(u"verdict = () => ({ result: 'invalid', message: 'Too many hours' })"_s);
    Calls();
    Press(page->BackButtonModel());
    EXPECT_EQ(StepId(page), u"C"_s);
    EXPECT_EQ(views->Snackbars.last(), "Some changes you made are not valid\nToo many hours");
    EXPECT_TRUE(Calls().filter(u"action"_s).isEmpty());
}

TEST_F(WizardPageModelTest, ClosingWithSavingValidatesAndSavesTheStepOrAsks) {
    // An empty note means that nothing is typed. An untouched step and a valid one run their
    // action and close without a question. "x" is refused by the edit, so no action runs and the
    // dialog decides: `leaveId` closes and gives up the change, while `cancelId` or no choice at
    // all keeps the page.
    const struct {
        QString Note;
        QString Choice;
        bool Closes;
        QStringList Actions;
        int Dialogs;
    } cases[] = {
        {u""_s, u""_s, true, {u"A action close A{}"_s}, 0},
        {u"good"_s, u""_s, true, {u"A action close A{note:good}"_s}, 0},
        {u"x"_s, u""_s, false, {}, 1},
        {u"x"_s, u"cancelId"_s, false, {}, 1},
        {u"x"_s, u"leaveId"_s, true, {}, 1},
    };
    for (const auto& [note, choice, closes, actions, dialogs] : cases) {
        const auto page = OpenWizard(u"{ saveOnBackAndClose: true }"_s);
        if (!note.isEmpty())
            Type(page, u"note"_s, note);
        views->Choice = choice;
        // The views live through all rows, so the dialogs are cleared to count those of this row.
        views->SelectionDialogs.clear();
        Calls();
        // The first call gives the page's close action, the second runs it; its result says
        // whether the page may close.
        EXPECT_EQ(Await(page->ActionBeforeClose()()), closes) << note << choice;
        EXPECT_EQ(Calls().filter(u"action"_s), actions) << note << choice;
        EXPECT_EQ(views->SelectionDialogs.size(), dialogs);
        if (dialogs) {
            EXPECT_EQ(views->SelectionDialogs.last(), "Some changes you made are not valid");
            EXPECT_EQ(views->Snackbars.last(), "Please correct marked fields");
            ASSERT_EQ(views->OfferedOptions.last().size(), 2);
            EXPECT_EQ(views->OfferedOptions.last()[0].Caption, "Discard & Close");
            EXPECT_EQ(views->OfferedOptions.last()[1].Caption, "Stay here");
            EXPECT_TRUE(views->OfferedOptions.last()[1].IsCancel);
        }
    }

    // The same refused note as in the table, but without the prop: the change is neither validated
    // nor saved, and no script call is made.
    const auto page = OpenWizard();
    Type(page, u"note"_s, u"x"_s);
    Calls();
    EXPECT_TRUE(Await(page->ActionBeforeClose()())) << "without saveOnBackAndClose nothing stops the close";
    EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(WizardPageModelTest, TheCloseHookGetsTheDataOfEveryStepAndTheStepOnScreen) {
    // Records what the hook is given and answers with a message, so the test can check both the
    // way in and the way out.
    const auto page = OpenWizard(uR"({ onCloseWithPendingData: (affected, data, stepId) => {
        closes.push(summary(data) + ' on ' + stepId); return { message: 'Keep the order open?' }; } })"_s);
    Press(page->NextButtonModel());
    Type(page, u"hours"_s, u"4"_s);
    EXPECT_EQ(Await(page->ExecuteOnCloseWithPendingData()({})).value_or(QString()), u"Keep the order open?"_s);
    // C is still on screen and has no stored entry, yet its typed hours reach the hook along with
    // the entries of A and B.
    EXPECT_EQ(data.Js.Eval(u"closes[0]"_s).AsString(), u"A{note:ok} B{} C{hours:4} on C"_s);
    EXPECT_TRUE(Await(page->GetDoInputsHaveChangedAsync()));
}

TEST_F(WizardPageModelTest, GetDataAndUpdateDataReachTheEditsOfTheStepOnScreen) {
    const auto page = OpenWizard();
    // An edit of another step is not on screen: its id is left with a word to the author, and the step's own edit has
    // its value.
    const LogCapture log;
    Await(page->UpdateDataAsync({{u"note"_s, u"Drip"_s}, {u"serial"_s, u"SN-9"_s}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "updateData names no edit on screen of the id 'serial', and leaves it; "
                                             "the edits on screen are 'note'."));
    EXPECT_EQ(StepEdit(page, u"note"_s)->CurrentValue(), Value(u"Drip"_s));
    // The result holds the edits on screen, so `serial` did not get in with the update.
    EXPECT_EQ(Await(page->GetDataAsync()), Value(ValueMap{{u"note"_s, u"Drip"_s}}));
    EXPECT_TRUE(page->StepData().IsEmpty()) << "the store is not touched";
}

TEST_F(WizardPageModelTest, APushedValueThatTheStepsEditRefusesIsRefusedUnderItsIdAndChangesNothing) {
    const auto page = OpenWizard(uR"({ getSteps: () => [formStep('A', 'Time', [{ type: 'durationEdit', id: 'worked',
        props: { value: 30, stepValue: 5 } }])] })"_s);
    // NaN is no number of minutes. The error names the edit by its id, so the author can tell
    // which of several pushed values was refused.
    EXPECT_THROWS(Await(page->UpdateDataAsync({{u"worked"_s, qQNaN()}})), ScriptOptionException,
                  "The value of 'worked' must be a number of minutes, at most 7.9e28 in size; it is NaN.");
    // The edit still has its 30 from the props, so the refused value was not written before it was
    // checked.
    EXPECT_EQ(Await(page->GetDataAsync())[u"worked"_s].ToString(), "30");
}

TEST_F(WizardPageModelTest, TheViewModelPlacesNextAndNamesTheKindOfStep) {
    const auto page = OpenWizard(u"{}"_s, true);
    const auto viewModel = Make<WizardPageViewModel>(nullptr, page);
    const auto footer = viewModel->Footer();
    EXPECT_EQ(viewModel->FooterModel(), footer);
    EXPECT_EQ(viewModel->Id(), "wizardPage:completion");
    EXPECT_TRUE(viewModel->IsGeneralMode());
    // Checks the step on screen and the footer layout together, and asks both view models for the
    // kind of step, as each offers it.
    const auto expect = [&](const char* step, int column, int span, Thickness margin, const char* stepType) {
        EXPECT_EQ(StepId(page), QString::fromLatin1(step));
        EXPECT_EQ(footer->NextButtonColumn(), column) << step;
        EXPECT_EQ(footer->NextButtonColumnSpan(), span) << step;
        EXPECT_EQ(footer->NextButtonMargin(), margin) << step;
        EXPECT_EQ(viewModel->WizardPageStepType(), stepType) << step;
        EXPECT_EQ(footer->WizardPageStepType(), stepType) << step;
    };
    // On the welcome there is no Back, so Next starts in column 0 and spans both. On A, where Back
    // shows, it moves to column 1 with a span of 1.
    expect("welcome", 0, 2, Thickness(5, 14, 5, 14), "FirstOrIntermediateStep");
    Press(page->NextButtonModel());
    expect("A", 1, 1, Thickness(5, 5, 5, 6), "FirstOrIntermediateStep");
    EXPECT_EQ(footer->NextButtonHint(), "(Parts next)");
    Press(page->NextButtonModel());
    // The second of two presses: the first went from A over B to C, this one saves and brings the
    // closing step, where Next has both columns again.
    Press(page->NextButtonModel());
    expect("done", 0, 2, Thickness(5, 14, 5, 14), "FinalStep");
    EXPECT_EQ(footer->NextButtonViewModel()->Caption(), "Close");
    EXPECT_TRUE(Marks(page).isEmpty()) << "the closing step shows no bar";
    Press(page->NextButtonModel());
    EXPECT_EQ(data.Js.Eval(u"closes.length"_s).AsInt32(), 1);
    EXPECT_EQ(footer->InfoBarViewModel(), nullptr);
    EXPECT_EQ(footer->FloatingActionButtonViewModel(), nullptr);
}

// A logout or a package update resets the scripts while a wizard may still wait for one of them. That wait ends with
// the engine that the client itself ended: the user meets no error page and the log no error for it.
TEST_F(WizardPageModelTest, WorkStillWaitedForWhenTheScriptsAreResetEndsQuietly) {
    // The real view services take the place of the fake ones, since what they do with such a
    // failure is the point here. An error page then shows up as a navigation on the stack.
    Service::ViewServices.Reset();
    const auto clientViews = std::make_shared<ViewServices>(nullptr, nullptr, nullptr, ViewServices::Options{});
    clientViews->SetUiInitialized(true);
    Service::ViewServices.Set(clientViews);
    // `stuck` counts itself as waiting and returns a promise that does not settle. `only()`
    // without an argument leaves the action undefined, so that wizard gets past its step and waits
    // in `saveAsync`.
    data.Js.Load(uR"(
        var waiting = 0;
        const stuck = () => (waiting++, new Promise(() => {}));
        const only = actionAsync => [{ id: 'A', contentAsync: async () => ({ props: { caption: 'Checks',
            validate: () => ({ result: 'valid' }), actionAsync }, children: [] }) }];)"_s);
    // A step's action, and the page's save after the last step, that wait when the scripts are reset.
    std::vector<std::shared_ptr<CustomPageModel>> openWizards;
    for (const QString& props :
         {u"{ getSteps: () => only(stuck) }"_s, u"{ getSteps: () => only(), saveAsync: stuck }"_s}) {
        const auto page = OpenWizard(props);
        // The next round puts another page into `host`; this list keeps the earlier wizard alive,
        // so that both are still waiting when the engine is reset.
        openWizards.push_back(host);
        Detach(page->NextButtonModel()->RunActionAsync(nullptr));
    }
    // Both waits must have begun, the action of one wizard and the save of the other; a reset
    // before that would not test them.
    WaitUntil([&] { return data.Js.Eval(u"waiting"_s).AsInt32() == 2; });
    const qsizetype navigations = stack->Navigations.size();
    // Begins after the wizards are open, so that just the warnings from the reset onwards are held
    // against it.
    const LogCapture log(LogLevel::Warn);
    data.ResetEngine();
    // Each failed wait hops back to this thread, and an error page would be asked for from there.
    for (int round = 0; round < 3; ++round) {
        // Each round goes through the script side once and then runs what was queued for this
        // thread, so that a failure which needs several hops arrives before the checks.
        data.Js.Eval(u"0"_s);
        RunQueuedWork();
    }
    EXPECT_EQ(stack->Navigations.size(), navigations) << "no error page";
    EXPECT_EQ(log.Messages(LogLevel::Warn), QStringList());
}

} // namespace
} // namespace Korvid
