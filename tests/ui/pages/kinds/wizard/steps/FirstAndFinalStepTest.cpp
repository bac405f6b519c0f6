/*
 * Creates the first and the final step of a wizard from script content and checks what the step
 * and its placeholder show, how they follow updates and what their actions do. Each test pastes a
 * script expression into a live async function, awaits the step made from it, then reads the
 * models or runs the action. Error pages and input blocks are recorded by objects of the base
 * fixture, so a count of error pages includes those from earlier in the same test.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/kinds/wizard/placeholder/PlaceholderModel.h"
#include "ui/pages/kinds/wizard/steps/FinalStepModel.h"
#include "ui/pages/kinds/wizard/steps/FirstStepModel.h"
#include "ui/pages/kinds/wizard/steps/StepTest.h"

namespace Korvid {
namespace {

class FirstAndFinalStepTest : public StepTest {
protected:
    // The content becomes the body of an arrow function, so an object literal has to bring its own
    // parentheses; bare braces would be read as a block of statements. The script sees its second
    // argument as options here, and as data in Final.
    std::shared_ptr<IFirstStepModel> First(const QString& content) {
        return Await(FirstStepModel::CreateAsync(u"visit"_s,
                                                 data.Js.Live(u"(async (context, options) => "_s + content + u")"_s),
                                                 Value(u"ctx"_s), Services(), Task<>()));
    }
    std::shared_ptr<IFinalStepModel> Final(const QString& content, WizardPageDataList records = {}) {
        return Await(FinalStepModel::CreateAsync(u"visit"_s,
                                                 data.Js.Live(u"(async (context, data) => "_s + content + u")"_s),
                                                 Value(u"ctx"_s), std::move(records), Services(), Task<>()));
    }
    // Gives null when the tab has a placeholder of another type, so the tests assert the pointer
    // before they read through it.
    static std::shared_ptr<PlaceholderModel> PlaceholderOf(const std::shared_ptr<IStepModel>& step) {
        return std::dynamic_pointer_cast<PlaceholderModel>(step->TabModel()->PlaceholderModel());
    }
};

TEST_F(FirstAndFinalStepTest, TheWelcomeStepShowsItsTextsAheadOfItsElements) {
    // The subtitle list has three entries for two places. The first text becomes Subtitle1, the
    // number 7 leaves Subtitle2 empty instead of turning into the text 7, and the third entry
    // shows up in neither.
    const auto step = First(uR"(({
        props: { id: 'welcome', caption: 'Completion', icon: 'Check', subTitle: ['Job 4711', 7, 'ignored'],
                 nextText: 'not for the welcome step', validate: data => ({ result: 'valid', message: data[0].id }),
                 saveAsync: async () => {}, options: typeof options.update },
        children: [{ type: 'textEdit', id: 'note', props: { caption: 'Note' } }],
    }))"_s);
    EXPECT_EQ(step->StepType(), WizardStepType::FirstStep);
    EXPECT_EQ(step->Id(), "welcome");
    EXPECT_EQ(step->Title(), "Completion");
    EXPECT_EQ(step->Icon(), "Check");
    EXPECT_EQ(step->Subtitle1(), "Job 4711");
    EXPECT_EQ(step->Subtitle2(), "") << "an entry that is no text";
    EXPECT_EQ(step->WhatsNextText(), "");
    // The content has a saveAsync and no actionAsync, and the step still reports an action.
    EXPECT_TRUE(step->HasActionAsyncFuncAsync());
    EXPECT_EQ(SlotIds(step->TabModel()), QStringList{u"note"_s});
    const auto placeholder = PlaceholderOf(step);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->StepType(), "FirstStep");
    EXPECT_EQ(placeholder->Subtitle1(), "Job 4711");

    // Its validate gets only the data, and always runs.
    const JsObjectPtr verdict = Await(step->CustomValidateFuncAsync({{.Id = u"welcome"_s}}));
    ASSERT_TRUE(verdict);
    // The script's validate returns the id of the first record as its message, so getting welcome
    // back proves that the records arrive as its first argument.
    EXPECT_EQ(verdict->GetProperty("message"), Value(u"welcome"_s));
}

TEST_F(FirstAndFinalStepTest, ASubtitleIsNeededOnEitherStep) {
    // The cases are an empty first text, an empty list and no subTitle at all. The last one leaves
    // a trailing comma after the id, which JavaScript allows, so it is the missing subtitle that
    // fails and not the syntax.
    for (const QString& subtitle : {u"subTitle: ['']"_s, u"subTitle: []"_s, u""_s}) {
        const QString content = u"({ props: { id: 'end', %1 }, children: [] })"_s.arg(subtitle);
        EXPECT_THROWS(First(content), ArgumentException, u"First Argument can not be null or empty"_s) << subtitle;
        EXPECT_THROWS(Final(content), ArgumentException, u"First Argument can not be null or empty"_s) << subtitle;
    }
    EXPECT_THROWS(First(u"undefined"_s), JsApiInvalidUsageException, u"must be a UI structure object"_s);
    const auto single = First(u"({ props: { subTitle: ['Only'] }, children: [] })"_s);
    // Only the first entry is required. With a single entry the second subtitle is null, which is
    // stricter than comparing equal to empty text.
    EXPECT_TRUE(single->Subtitle2().isNull());
}

TEST_F(FirstAndFinalStepTest, TheClosingStepFollowsItsDataAndClosesThroughTheScript) {
    // The counter is a script global, so that the closing action can raise it and the test can
    // read it afterwards. Undeclared, the increment would throw.
    data.Js.Load(u"var closed = 0;"_s);
    // The content is an async function called on the spot, because it has to await the order
    // before it can build its props. The next text comes from the records passed below: the ids
    // checks and parts join to "checks then parts".
    const auto step = Final(uR"((async () => ({
        props: { id: 'done', caption: 'no title here', icon: 'Flag', subTitle: [(await load('Order', 'o1')).Subject],
                 nextText: data.map(record => record.id).join(' then '), closeActionAsync: async () => closed++ },
        children: [],
    }))())"_s,
                            {{.Id = u"checks"_s}, {.Id = u"parts"_s}});
    EXPECT_EQ(step->StepType(), WizardStepType::FinalStep);
    // The content does give a caption, but a closing step does not take it as its title.
    EXPECT_TRUE(step->Title().isNull());
    EXPECT_EQ(step->WhatsNextText(), "checks then parts");
    EXPECT_EQ(step->NextButtonCaption(), "Close");
    const auto placeholder = PlaceholderOf(step);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->StepType(), "FinalStep");

    // The step is visible before the order changes. Its subtitle is the Subject that the content
    // loaded, so it can only become "Pump replaced" when the content runs again after the save.
    // That happens in its own time, hence the wait.
    step->NotifyGetVisible();
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Pump replaced' })"_s);
    WaitUntil([&] { return placeholder->Subtitle1() == "Pump replaced"; });
    EXPECT_EQ(PlaceholderOf(step), placeholder) << "the closing step keeps its one placeholder";

    Await(step->ActionAsync());
    EXPECT_EQ(data.Js.Eval(u"closed"_s), Value(1));
    EXPECT_EQ(navigation->InputBlocks, 0);
}

// Each refused content would change the texts, the caption and the action before the fault.
TEST_F(FirstAndFinalStepTest, ARefusedUpdateLeavesTheWelcomeAndTheClosingStepAsTheyWere) {
    // One function serves both steps, and the global shape selects what its next run returns. The
    // value fine is accepted, noSubtitle has an empty subtitle list, and any other value has a
    // good subtitle but a section among its children, which is refused too.
    data.Js.Load(uR"(
        var shape = 'fine';
        function content(id) {
            const props = { id, caption: 'Old', icon: 'Flag', subTitle: ['Done'], nextText: 'Sync', closeCaption: 'Send',
                            closeActionAsync: async () => {}, actionAsync: async () => ({ result: 'valid' }) };
            if (shape === 'fine')
                return { props, children: [] };
            Object.assign(props, { caption: 'New', icon: 'Stop', nextText: 'Wait', closeCaption: 'Other',
                                   closeActionAsync: undefined, actionAsync: undefined });
            if (shape === 'noSubtitle')
                return { props: Object.assign(props, { subTitle: [] }), children: [] };
            return { props: Object.assign(props, { subTitle: ['Other'] }),
                     children: [{ type: 'section', props: { id: 's' }, children: [] }] };
        })"_s);
    const auto first = First(u"content('welcome')"_s);
    const auto final = Final(u"content('done')"_s);
    first->NotifyGetVisible();
    final->NotifyGetVisible();
    for (const QString& shape : {u"noSubtitle"_s, u"badTab"_s}) {
        SCOPED_TRACE(shape.toStdString());
        data.Js.Eval(u"shape = '"_s + shape + u"'"_s);
        // Error pages add up over the rounds, so each round counts from its own start: two refused
        // updates lead from 0 to 2, then two more from 2 to 4. The updates are not awaited, and
        // the two new pages are the sign that both have failed.
        const qsizetype shown = views->ErrorPages.size();
        first->UpdateStep();
        final->UpdateStep();
        WaitUntil([&] { return views->ErrorPages.size() == shown + 2; });
        EXPECT_EQ(first->Title(), "Old");
        EXPECT_TRUE(first->HasActionAsyncFuncAsync());
        for (const std::shared_ptr<IStepWithPlaceholder>& step :
             {std::dynamic_pointer_cast<IStepWithPlaceholder>(first),
              std::dynamic_pointer_cast<IStepWithPlaceholder>(final)}) {
            EXPECT_EQ(step->Icon(), "Flag");
            EXPECT_EQ(step->Subtitle1(), "Done");
        }
        EXPECT_EQ(final->WhatsNextText(), "Sync");
        EXPECT_EQ(final->NextButtonCaption(), "Send");
    }
    // What the step keeps still works.
    Await(final->ActionAsync());
    // Still the four pages of the refused updates. Had the closing step taken over the undefined
    // closeActionAsync, running its action would have added a fifth.
    EXPECT_EQ(views->ErrorPages.size(), 4);
}

// The closing step comes after the save: a cancellation that its content lets pass leaves it without its texts, and
// the wizard goes on to it, where Close reaches the error page. A welcome step has no such way round.
TEST_F(FirstAndFinalStepTest, AClosingStepWhoseContentIsCancelledIsMadeWithoutIt) {
    // The native method throws the cancellation through the script that calls it. The await in
    // front of the call makes it arrive after the content function has already returned its
    // promise.
    data.Js.Register({.Name = "ends", .Methods = {{"Cancel", []() -> bool { throw OperationCanceledException(); }}}});
    const QString cancelled = u"(async () => { await null; require('ends/v1').cancel(); })()"_s;
    const LogCapture log;
    const auto step = Final(cancelled);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, u"'': Step CreateAsync -> DoUpdate cancelled"_s)) << log.Text();
    const auto placeholder = PlaceholderOf(step);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->StepType(), "FinalStep");
    EXPECT_EQ(step->NextButtonCaption(), "Close");
    // The cancellation is only logged, at debug level. With no page here, the single page counted
    // below must come from the closing action.
    EXPECT_TRUE(views->ErrorPages.isEmpty()) << views->ErrorPages.join(u'\n');
    Await(step->ActionAsync());
    EXPECT_EQ(views->ErrorPages.size(), 1);
    EXPECT_EQ(navigation->InputBlocks, 0);

    EXPECT_THROW(First(cancelled), OperationCanceledException);
}

TEST_F(FirstAndFinalStepTest, AClosingActionThatFailsGoesToTheErrorPageAndUnblocksInput) {
    const auto withCaption =
        Final(u"({ props: { subTitle: ['Done'], closeCaption: 'Back to the order' }, children: [] })"_s);
    EXPECT_EQ(withCaption->NextButtonCaption(), "Back to the order");
    // The content has a caption but no closeActionAsync, which goes unnoticed until the action
    // runs. The await ends normally, because the fault goes to the error page and is not thrown to
    // the caller.
    Await(withCaption->ActionAsync());
    ASSERT_EQ(views->ErrorPages.size(), 1);
    EXPECT_TRUE(views->ErrorPages[0].contains(u"no function 'closeActionAsync'"_s)) << views->ErrorPages[0];

    const auto failing = Final(uR"(({ props: { subTitle: ['Done'],
        closeActionAsync: async () => { throw new Error('Report not sent'); } }, children: [] }))"_s);
    // Puts a fresh, uncompleted signal in place, so that the next error page stays open until the
    // test completes it. This has to happen before the action starts, or the action could end
    // before the block is counted.
    views->ErrorPageClosed = {};
    // Not awaited yet: the action waits for its error page to be closed, and the test itself
    // closes it further down.
    const Task<> action = failing->ActionAsync();
    WaitUntil([&] { return views->ErrorPages.size() == 2; });
    EXPECT_TRUE(views->ErrorPages[1].contains(u"Report not sent"_s)) << views->ErrorPages[1];
    EXPECT_EQ(navigation->InputBlocks, 1) << "input stays blocked while the error page is being shown";
    views->ErrorPageClosed.SetCompleted();
    Await(action);
    EXPECT_EQ(navigation->InputBlocks, 0);
}

} // namespace
} // namespace Korvid
