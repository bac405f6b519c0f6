/*
 * Checks how an intermediate wizard step takes its condition, content, action and validation from
 * a script, and when it asks for the content again. Creation runs the condition and then, unless
 * the step is skipped, the content; later runs are refreshes, which need the step to be on screen.
 * The tests steer the scripts through globals such as `holdContent`, `failWith` and `gate`, and
 * compare run counts with the step's title to see which run was used. Failures are followed to the
 * error page or to the log, depending on whether the step is still open.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/kinds/wizard/steps/StepTest.h"
#include "ui/services/views/ViewServices.h"

namespace Korvid {
namespace {

/// A definition "parts" whose content the script can hold back with `gate`, and whose caption says how often it ran.
constexpr auto GatedParts = R"({
    id: 'parts',
    contentAsync: async () => {
        const run = count('content');
        if (window.holdContent) await new Promise(resolve => gate = resolve);
        return { props: { caption: 'Parts ' + run }, children: [] };
    },
})";

// Adds the means to hold a content run halfway, so that a test can act while a refresh is under
// way.
class StepModelTest : public StepTest {
protected:
    // The scripts read `window.holdContent` and the like, so `window` is made another name for the
    // global object, whose properties the `var` globals are.
    StepModelTest() { data.Js.Load(u"var window = globalThis; var gate; var holdContent = false;"_s); }

    // A refresh runs only for a visible step. The queue is emptied so that whatever showing the
    // step sets off has started before the test goes on.
    void Open(const std::shared_ptr<IIntermediateStepModel>& step) {
        step->NotifyGetVisible();
        RunQueuedWork();
    }
    // Each held run puts its own function in `gate`, so this lets the latest one go on. Call it
    // only after a run has reached its promise.
    void Release() { data.Js.Run(u"gate();"_s); }
};

TEST_F(StepModelTest, TheConditionDecidesWhetherTheStepIsSkipped) {
    struct Case {
        // Stands before contentAsync in the definition, so a text that is not empty ends in a
        // comma.
        const char* Conditions;
        bool Skipped;
    };
    // An answer of true skips the step, and no answer counts as false. The second case also proves
    // what the function receives: the context 'ctx' and one record, that of the earlier step "a",
    // without a record of the step itself.
    const Case cases[] = {
        {"condition: () => (count('condition'), true),", true},
        {"conditionAsync: async (context, data) => (count('conditionAsync'), context === 'ctx' && data.length === 1),",
         true},
        {"conditionAsync: async () => (count('conditionAsync'), undefined),", false},
        {"condition: () => (count('condition'), false),", false},
        // Only the asynchronous one runs when there are both.
        {"condition: () => (count('condition'), true), conditionAsync: async () => (count('conditionAsync'), false),",
         false},
        {"", false},
    };
    for (const Case& c : cases) {
        // The counters live in the shared engine, so each case starts them afresh.
        data.Js.Load(u"calls = {};"_s);
        const auto step = Intermediate(
            u"{ id: 'b', %1 contentAsync: async () => (count('content'), { props: {}, children: [] }) }"_s.arg(
                QString::fromLatin1(c.Conditions)),
            {{.Id = u"a"_s}});
        EXPECT_EQ(step->ShouldSkip(), c.Skipped) << c.Conditions;
        // The content runs during creation, which is why one call is there already without showing
        // the step.
        EXPECT_EQ(Calls(u"content"_s), c.Skipped ? 0 : 1) << "a skipped step asks for no content: " << c.Conditions;
        // Matters for the case with both functions: the plain condition would have skipped the
        // step, and must not even run.
        if (QString::fromLatin1(c.Conditions).contains(u"conditionAsync"_s))
            EXPECT_EQ(Calls(u"condition"_s), 0) << c.Conditions;
    }
    // A text such as 'yes' is refused, although a script would take it as true.
    EXPECT_THROWS(Intermediate(u"{ id: 'b', condition: () => 'yes', contentAsync: async () => ({ props: {} }) }"_s),
                  JsApiInvalidUsageException,
                  u"The answer of 'condition' of the wizard step 'b' must be true or false; it is a text."_s);
}

TEST_F(StepModelTest, TheContentGivesTheStepItsPropsAndTheDefinitionGivesTheTabItsOwn) {
    // The caption is built from all three arguments: 'ctx' from the context, 'welcome' from the
    // first record, and 'function' as the type of options.update. The title below thus shows that
    // each arrived.
    const auto step = Intermediate(uR"({
        id: 'checks', caption: 'Tab caption',
        contentAsync: async (context, data, options) => ({
            props: { caption: context + ' ' + data[0].id + ' ' + typeof options.update, nextHint: 'Checks first',
                     validate: () => ({ result: 'valid' }) },
            children: [{ type: 'textEdit', id: 'pressure', props: { caption: 'Pressure' } }],
        }),
    })"_s,
                                   {{.Id = u"welcome"_s}});
    EXPECT_EQ(step->Id(), "checks");
    EXPECT_EQ(step->StepType(), WizardStepType::IntermediateStep);
    EXPECT_EQ(step->Title(), "ctx welcome function");
    EXPECT_EQ(step->NextButtonHint(), "Checks first");
    // The content has neither actionAsync nor saveAsync.
    EXPECT_FALSE(step->HasActionAsyncFuncAsync());
    ASSERT_TRUE(step->TabModel());
    EXPECT_EQ(step->TabModel()->Id(), "checks");
    EXPECT_EQ(step->TabModel()->Caption(), "Tab caption") << "the tab reads the definition, not the content's props";
    EXPECT_EQ(SlotIds(step->TabModel()), QStringList{u"pressure"_s});

    const auto unnamed = Intermediate(u"{ contentAsync: async () => ({ props: {}, children: [] }) }"_s);
    EXPECT_EQ(unnamed->Id(), "");
}

TEST_F(StepModelTest, TheActionAnswersWhetherTheWizardMayGoOn) {
    struct Case {
        // Placed in the content's props, not in the definition.
        const char* Functions;
        ActionValidityResult Result;
        const char* Message;
        // The key that the function leaves in `calls`, with the reason it was given where the
        // script adds `why`.
        const char* Called;
    };
    // The result is read without regard to case, so 'INVALID' stops the wizard. An action that
    // answers nothing or null lets it go on. The answer of saveAsync is not looked at: its
    // 'invalid' still gives Valid. Where both functions exist, actionAsync alone runs.
    const Case cases[] = {
        {"actionAsync: async (c, d, why) => (count('action:' + why), { result: 'INVALID', message: 'Add a part' })",
         ActionValidityResult::Invalid, "Add a part", "action:next"},
        {"actionAsync: async () => (count('action:next'), { result: 'valid' })", ActionValidityResult::Valid, "",
         "action:next"},
        {"actionAsync: async () => { count('action:next'); }", ActionValidityResult::Valid, "", "action:next"},
        {"saveAsync: async (c, d, why) => (count('save:' + why), { result: 'invalid' })", ActionValidityResult::Valid,
         "", "save:next"},
        {"actionAsync: async () => (count('action:next'), null), saveAsync: async () => count('save:next')",
         ActionValidityResult::Valid, "", "action:next"},
    };
    for (const Case& c : cases) {
        data.Js.Load(u"calls = {};"_s);
        const auto step =
            Intermediate(u"{ id: 's', contentAsync: async () => ({ props: { %1 }, children: [] }) }"_s.arg(
                QString::fromLatin1(c.Functions)));
        // Holds for a step with only saveAsync too.
        EXPECT_TRUE(step->HasActionAsyncFuncAsync());
        const ActionResult result = Await(step->ActionAsyncFuncAsync(Value(u"ctx"_s), {}, SaveContext::next));
        EXPECT_EQ(result.Result(), c.Result) << c.Functions;
        EXPECT_EQ(result.Message(), QString::fromLatin1(c.Message)) << c.Functions;
        // Joining all keys shows that the expected function ran and that no other did. For the
        // first case the whole text is "action:next", where "next" comes from SaveContext::next.
        EXPECT_EQ(data.Js.Eval(u"Object.keys(calls).join()"_s), Value(QString::fromLatin1(c.Called))) << c.Functions;
    }
    // A result that is neither of the two known words is an error and not a silent yes.
    const auto refusing =
        Intermediate(u"{ id: 's', contentAsync: async () => ({ props: { actionAsync: async () => ({ result: 'ok' }) }"
                     u", children: [] }) }"_s);
    EXPECT_THROWS(Await(refusing->ActionAsyncFuncAsync(Value(), {}, SaveContext::back)), JsApiInvalidUsageException,
                  u"'valid' or 'invalid'"_s);
}

TEST_F(StepModelTest, ValidateRunsOnlyWhileTheEditsAreValid) {
    const auto step = Intermediate(uR"({ id: 's', contentAsync: async () => ({
        props: { validate: (context, data) => (count('validate'), { result: 'invalid', message: data[1].id }) },
        children: [] }) })"_s);
    // The script answers with data[1].id, so two records are needed and the message must be "s".
    const WizardPageDataList records{{.Id = u"a"_s}, {.Id = u"s"_s}};
    // With false for the edits there is no verdict at all, and the script is not asked.
    EXPECT_EQ(Await(step->CustomValidateFuncAsync(Value(u"ctx"_s), records, false)), nullptr);
    EXPECT_EQ(Calls(u"validate"_s), 0);
    const JsObjectPtr verdict = Await(step->CustomValidateFuncAsync(Value(u"ctx"_s), records, true));
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->GetProperty("message"), Value(u"s"_s));

    // Unlike a missing action, a missing validate function is an error once the edits are valid.
    const auto without = Intermediate(u"{ id: 'plain', contentAsync: async () => ({ props: {}, children: [] }) }"_s);
    EXPECT_THROWS(Await(without->CustomValidateFuncAsync(Value(), {}, true)), JsApiInvalidUsageException,
                  u"The wizard step 'plain' has no function 'validate'"_s);
}

TEST_F(StepModelTest, RequestsDuringARefreshMakeOneMoreAndAHiddenStepWaitsUntilShown) {
    const auto step = Intermediate(QString::fromLatin1(GatedParts));
    EXPECT_EQ(step->Title(), "Parts 1");
    // Set after creation, which would otherwise wait for a gate that nobody opens.
    data.Js.Load(u"holdContent = true;"_s);
    step->UpdateStep();
    RunQueuedWork();
    EXPECT_EQ(Calls(u"content"_s), 1) << "a step that is not on screen does not refresh";

    // Showing the step starts the refresh that was asked for while it was hidden. This is run 2,
    // and it stops at the gate.
    Open(step);
    WaitUntil([&] { return Calls(u"content"_s) == 2; });
    // All three requests arrive while run 2 is held, and together they call for one further run.
    for (int request = 0; request < 3; ++request)
        step->UpdateStep();
    // Ends run 2. Its content is out of date because of the later requests, so run 3 starts and
    // the title stays as it was.
    Release();
    WaitUntil([&] { return Calls(u"content"_s) == 3; });
    EXPECT_EQ(step->Title(), "Parts 1") << "a content older than the latest request is dropped";
    // Run 3 counts itself and sets `gate` without a pause in between, so once it is counted the
    // gate is its own.
    Release();
    WaitUntil([&] { return step->Title() == "Parts 3"; });
    // A fourth run, one for each surplus request, would show up here.
    RunQueuedWork();
    EXPECT_EQ(Calls(u"content"_s), 3);

    // Two requests to a hidden step wait as well, and showing it makes them one run: the count
    // goes from 3 to 4.
    step->NotifyStepGetHidden();
    data.Js.Load(u"holdContent = false;"_s);
    step->UpdateStep();
    step->UpdateStep();
    RunQueuedWork();
    EXPECT_EQ(Calls(u"content"_s), 3);
    Open(step);
    WaitUntil([&] { return step->Title() == "Parts 4"; });
    EXPECT_EQ(Calls(u"content"_s), 4);
}

TEST_F(StepModelTest, AStepLetGoWhileItRefreshesLivesUntilTheRefreshEnds) {
    auto step = Intermediate(QString::fromLatin1(GatedParts));
    Open(step);
    data.Js.Load(u"holdContent = true;"_s);
    step->UpdateStep();
    // The refresh must be inside the script before the step is let go, or there would be no work
    // to keep it alive.
    WaitUntil([&] { return Calls(u"content"_s) == 2; });
    // Watches the step's life without prolonging it.
    const std::weak_ptr<IIntermediateStepModel> left = step;
    step.reset();
    EXPECT_FALSE(left.expired()) << "the wizard closed while the script was asked";
    Release();
    // Also shows that the finished refresh leaves no reference behind.
    WaitUntil([&] { return left.expired(); });
}

// The user leaves the wizard while a step refreshes, say after a synchronization, and the script then fails: the page
// that the user went back to gets no error page of it, and the log keeps the failure.
TEST_F(StepModelTest, ARefreshThatFailsAfterItsWizardClosedShowsNoErrorPage) {
    // Fails only while `holdContent` is set, so that the step can be made first and the failure
    // falls into a refresh.
    auto step = Intermediate(uR"({ id: 'parts', contentAsync: async () => {
        count('content');
        if (!window.holdContent) return { props: { caption: 'Parts' }, children: [] };
        await new Promise(resolve => gate = resolve);
        throw new Error('The order is gone');
    } })"_s);
    Open(step);
    data.Js.Load(u"holdContent = true;"_s);
    step->UpdateStep();
    WaitUntil([&] { return Calls(u"content"_s) == 2; });
    // This close decides where the error goes: the same failure in an open step brings up an error
    // page.
    Await(step->NotifyGetHiddenAsync(true));
    const std::weak_ptr<IIntermediateStepModel> left = step;
    step.reset();

    // Starts before the gate opens, so that the line written when the script fails is caught.
    LogCapture log;
    Release();
    WaitUntil([&] { return left.expired(); });
    EXPECT_TRUE(views->ErrorPages.isEmpty()) << views->ErrorPages.join(u'\n');
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The order is gone")) << log.Text();
}

TEST_F(StepModelTest, RefreshesWhenTheScriptAsksOrWhatItReadChanges) {
    // Keeps options.update in a global, so that the test can call it later as a script would.
    // Loading the order in the content is what ties the step to that record.
    const auto step = Intermediate(uR"({ id: 'order', contentAsync: async (context, data, options) => {
        count('content');
        window.refresh = options.update;
        return { props: { caption: (await load('Order', 'o1')).Subject }, children: [] };
    } })"_s);
    Open(step);
    EXPECT_EQ(step->Title(), "Leak");
    // Nobody calls UpdateStep here; the saved change to a record that the content had read brings
    // the second run.
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Burst pipe' })"_s);
    WaitUntil([&] { return step->Title() == "Burst pipe"; });

    // The script gets a promise back from the update, and the step runs its content a third time
    // although no data changed.
    EXPECT_EQ(data.Js.Run(u"const answer = refresh(); return typeof answer.then;"_s), Value(u"function"_s));
    WaitUntil([&] { return Calls(u"content"_s) == 3; });

    // Closed with true, the step stays closed: being shown again does not make it follow the
    // order's changes.
    Await(step->NotifyGetHiddenAsync(true));
    step->NotifyGetVisible();
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Dry' })"_s);
    RunQueuedWork();
    EXPECT_EQ(Calls(u"content"_s), 3) << "a page closed for good follows no data";
}

TEST_F(StepModelTest, AFailingRefreshShowsTheScriptsErrorAndLetsTheStepRefreshAgain) {
    data.Js.Load(u"var failWith = null;"_s);
    // Counts a run before it fails, so failed runs take a number as well.
    const auto step = Intermediate(uR"({ id: 'c', contentAsync: async () => {
        const run = count('content');
        if (failWith === 'script') throw new Error('No parts list for this order');
        if (failWith === 'nothing') return undefined;
        return { props: { caption: 'Run ' + run }, children: [] };
    } })"_s);
    Open(step);
    // The script either throws or returns nothing. Returning nothing is accepted while the step is
    // made, but not in a refresh.
    const QStringList failures{u"script"_s, u"nothing"_s};
    for (const QString& failure : failures) {
        data.Js.Load(u"failWith = '%1';"_s.arg(failure));
        // Pages of the earlier failure stay in the list, so the wait is for one more.
        const qsizetype errors = views->ErrorPages.size();
        step->UpdateStep();
        WaitUntil([&] { return views->ErrorPages.size() > errors; });
        if (failure == u"script")
            EXPECT_TRUE(views->ErrorPages.last().contains(u"No parts list for this order"_s))
                << views->ErrorPages.last();
        else
            EXPECT_TRUE(views->ErrorPages.last().contains(u"must be a UI structure object"_s))
                << views->ErrorPages.last();

        data.Js.Load(u"failWith = null;"_s);
        // Run 1 is the creation and run 2 the first failure, so `runs` is 2 and the step must come
        // back as "Run 3". The second round fails in run 4 and ends with "Run 5".
        const int runs = Calls(u"content"_s);
        step->UpdateStep();
        WaitUntil([&] { return step->Title() == u"Run %1"_s.arg(runs + 1); });
    }
}

// The error page writes the failure; the step adds one line that names itself and the stage, without the error again.
TEST_F(StepModelTest, AFailingRefreshWritesItsErrorToTheLogOnce) {
    // The real view services take the place of the recording ones, because the line that the real
    // error page writes is part of what is counted. Its arrival is then seen as a navigation, no
    // longer in `views->ErrorPages`.
    Service::ViewServices.Reset();
    const ScopedService realViews(Service::ViewServices,
                                  std::make_shared<ViewServices>(nullptr, nullptr, nullptr, ViewServices::Options{}));
    // The two failures end at different stages: a script that throws gives no structure, while an
    // answer of nothing fails only when the tab is to be updated from it.
    const struct {
        QString FailWith, Error, Stage;
    } cases[] = {
        {u"script"_s, u"No parts list for this order"_s, u"'c': Tab get structure failed"_s},
        {u"nothing"_s, u"must be a UI structure object"_s, u"'c': Tab update failed"_s},
    };
    for (const auto& failure : cases) {
        data.Js.Load(u"var failWith = null;"_s);
        const auto step = Intermediate(uR"({ id: 'c', contentAsync: async () => {
            if (failWith === 'script') throw new Error('No parts list for this order');
            if (failWith === 'nothing') return undefined;
            return { props: { caption: 'Parts' }, children: [] };
        } })"_s);
        Open(step);
        // Begins after the step is made and shown, so it holds the lines of the failing refresh
        // alone.
        const LogCapture log;
        data.Js.Load(u"failWith = '%1';"_s.arg(failure.FailWith));
        const qsizetype pages = navigation->Navigations.size();
        step->UpdateStep();
        WaitUntil([&] { return navigation->Navigations.size() > pages; });
        // Counts the entries that contain the error's text. Two would mean that the step repeated
        // what the error page had already written.
        const auto reports = std::ranges::count_if(
            log.Entries(), [&](const LogEntry& entry) { return entry.Message.contains(failure.Error); });
        EXPECT_EQ(reports, 1) << failure.FailWith << "\n" << log.Text();
        EXPECT_TRUE(log.Contains(LogLevel::Error, failure.Stage)) << log.Text();
    }
}

// A native call that the client cancels, such as one whose service has gone, and that the script lets pass, is a
// cancellation for the step too: a quiet line, and no error page. One that the script turns into its own error is that
// error.
TEST_F(StepModelTest, ACancellationThatTheScriptLetsPassIsNoFailure) {
    // A native module whose one method always throws the cancellation. Scripts reach it as
    // require('ends/v1').cancel().
    data.Js.Register({.Name = "ends", .Methods = {{"Cancel", []() -> bool { throw OperationCanceledException(); }}}});
    const struct {
        const char* Definition;
        // The error that creation must throw, or empty where the cancellation has to pass quietly.
        const char* Failure;
    } creations[] = {
        {"conditionAsync: async () => require('ends/v1').cancel(), contentAsync: async () => ({ props: {} })", ""},
        {"contentAsync: async () => { await null; require('ends/v1').cancel(); }", ""},
        {"contentAsync: async () => { try { require('ends/v1').cancel(); } catch (e) { throw e; } }", ""},
        {"contentAsync: async () => { try { require('ends/v1').cancel(); } catch { throw new Error('Order is locked'); "
         "} }",
         "Order is locked"},
    };
    for (const auto& creation : creations) {
        const LogCapture log;
        const QString definition = u"{ id: 'c', %1 }"_s.arg(QString::fromLatin1(creation.Definition));
        if (*creation.Failure) {
            // The script caught the cancellation and threw an error of its own, so creation fails
            // with that text. The case that throws the caught object again still counts as
            // cancelled.
            EXPECT_THROWS(Intermediate(definition), Exception, QString::fromLatin1(creation.Failure));
            continue;
        }
        const auto step = Intermediate(definition);
        // A cancelled condition gives no answer, and the step is then kept.
        EXPECT_FALSE(step->ShouldSkip()) << creation.Definition;
        // The step exists even when its content was cancelled, with a tab that has no edits.
        EXPECT_TRUE(SlotIds(step->TabModel()).isEmpty()) << creation.Definition;
        EXPECT_TRUE(log.Contains(LogLevel::Debug, u"'c': Step CreateAsync -> DoUpdate cancelled"_s))
            << creation.Definition << "\n"
            << log.Text();
    }

    // A refresh that such a cancellation ended runs at the next request: the same cancellation would come again.
    data.Js.Load(u"var cancelling = false;"_s);
    // Switches to cancelling only after creation, so that run 1 gives a title that the cancelled
    // refresh has to leave alone.
    const auto step = Intermediate(uR"({ id: 'c', contentAsync: async () => {
        const run = count('content');
        if (cancelling) require('ends/v1').cancel();
        return { props: { caption: 'Run ' + run }, children: [] };
    } })"_s);
    Open(step);
    const LogCapture log;
    data.Js.Load(u"cancelling = true;"_s);
    step->UpdateStep();
    WaitUntil([&] { return log.Contains(LogLevel::Debug, u"'c': Tab update cancelled"_s); });
    RunQueuedWork();
    // Run 1 made the step and run 2 was cancelled; after the queue is empty there is no third, so
    // the step does not try again by itself.
    EXPECT_EQ(Calls(u"content"_s), 2);
    EXPECT_EQ(step->Title(), "Run 1");
    EXPECT_TRUE(views->ErrorPages.isEmpty()) << views->ErrorPages.join(u'\n');
    data.Js.Load(u"cancelling = false;"_s);
    step->UpdateStep();
    // The cancelled run had taken number 2, so the next good content is "Run 3".
    WaitUntil([&] { return step->Title() == "Run 3"; });
}

TEST_F(StepModelTest, AContentThatFailsAtCreationFailsTheCreationWithTheScriptsError) {
    // At creation there is no step yet to show an error page for, so the error goes to whoever
    // makes the step.
    EXPECT_THROWS(Intermediate(u"{ id: 'c', contentAsync: async () => { throw new Error('Order is locked'); } }"_s),
                  Exception, u"Order is locked"_s);
    EXPECT_THROWS(Intermediate(u"{ id: 'c' }"_s), JsApiInvalidUsageException,
                  u"The wizard step 'c' has no function 'contentAsync'"_s);

    // Nothing at creation waits for the step to be shown; the content then must give something.
    data.Js.Load(u"var empty = true;"_s);
    // An answer of undefined is accepted here and leaves the tab without edits.
    const auto step = Intermediate(
        u"{ id: 'late', contentAsync: async () => empty ? undefined : { props: { caption: 'Late' }, children: [] } }"_s);
    EXPECT_TRUE(SlotIds(step->TabModel()).isEmpty());
    data.Js.Load(u"empty = false;"_s);
    // Showing the step is enough to ask for the content again, without a call of UpdateStep,
    // because creation got none.
    Open(step);
    WaitUntil([&] { return step->Title() == "Late"; });
}

} // namespace
} // namespace Korvid
