/*
 * Opens pages whose structure a JavaScript generator returns, and checks what the script, the
 * address, the views, the navigation and the database show. Generators leave their traces in
 * script globals: a run counter, and the props and options they got, through which tests call page
 * functions such as update and close. A save of an order that the generator loaded starts another
 * run, so tests let changes settle before they compare counts. Later fixtures add an editing
 * session whose changes reach the database on commit, a disk that can be full, and a data manager
 * that holds commits back.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/database/FaultyDisk.h"
#include "support/logging/LogCapture.h"
#include "ui/elements/error/ErrorElementModel.h"
#include "ui/elements/factory/ElementRegistry.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/frame/error/ErrorPageModel.h"
#include "ui/pages/frame/factory/PageKindRegistry.h"
#include "ui/pages/segments/content/ContentParser.h"
#include "ui/pages/segments/tabs/ITabModel.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Korvid {

// Pairs the two halves of a kind for one model type: how to build it from a structure, and how to
// tell whether a given model is of it. The structure is dereferenced, so it must not be null. The
// dynamic_cast also accepts derived types: a TabbedNotePageModel answers yes to the check made for
// NotePageModel.
template <class Model>
PageKindRegistry::Kind KindOf() {
    return {.Create = [](const JsObjectPtr& structure, const NavigationUri& uri) -> std::shared_ptr<IBasePageModel> {
                return Make<Model>(*structure, uri);
            },
            .Is = [](const IBasePageModel& model) { return dynamic_cast<const Model*>(&model) != nullptr; }};
}

/// Of the details kind, as far as the host can tell, under a type of its own.
class TabbedNotePageModel : public NotePageModel {
public:
    using NotePageModel::NotePageModel;
    // The type told to the host differs from the keyword 'tabbedNotePage' that the kind is
    // registered under below. A script thus asks for the one, while the page counts as the other.
    QString PageType() const override { return u"detailsPage"_s; }
};

// The comma expression runs the registrations while static objects are initialized, so the kinds
// exist before a test body opens a page. The value itself is not read, hence maybe_unused.
[[maybe_unused]] static const bool TestKindsAdded =
    (PageKindRegistry::AddKind(u"notePage"_s, KindOf<NotePageModel>()),
     PageKindRegistry::AddKind(u"formPage"_s, KindOf<FormPageModel>()),
     PageKindRegistry::AddKind(u"tabbedNotePage"_s, KindOf<TabbedNotePageModel>()), true);

namespace {

/// An element whose props only give it a text.
class LabelElementModel : public ElementModelBase {
    // The macro supplies the Text getter and the SetText used in Update.
    STORED_VALUE(QString, Text)

public:
    // Props without a text give an empty string, so an update that drops the text also clears the
    // one shown before.
    void Update(const IJsObject& props, const IJsObject&) override { SetText(props.GetOr("text", QString())); }
};

REGISTER_ELEMENT_KEYWORD("labelElement", [] { return Make<LabelElementModel>(); });

/// A generator that counts its runs, reads the order of its props and gives a page of the `type` of its props.
constexpr auto OrderPage = R"((async (props, options) => {
    runs++;
    lastProps = props;
    opts = options;
    if (runs === blockedRun)
        await new Promise(resolve => release = resolve);
    const order = await load('Order', props.uid);
    return { type: props.type || 'notePage', props: { id: 'order', onCloseWithPendingData: typeof pendingMessage ===
             'undefined' ? undefined : () => ({ message: pendingMessage }) }, children: [] };
}))";

/// Keeps what pages store, and gives one state back for every page.
class PreservedStates : public IPreserveViewService {
public:
    Task<> StoreViewStateAsync(QString pageId, NavigationUri uri, QString, NavigationStack) override {
        Stored.append({pageId, uri});
        co_return;
    }
    std::optional<ValueMap> RestoreViewState(const QString&) override { return Kept; }
    Task<> StoreMainMenuItemAsync(QString) override { co_return; }
    std::optional<ValueMap> RestoreMainMenuItem() override { return std::nullopt; }
    std::optional<QList<NavigationUri>> RestoreModuleAndPages(const QString&) override { return std::nullopt; }
    bool ExcludePage(const std::shared_ptr<INavigationView>&) const override { return false; }

    // Empty by default, which stands for a page that left no state behind. A test that wants one
    // fills it before the page asks.
    std::optional<ValueMap> Kept;
    QList<std::pair<QString, NavigationUri>> Stored;
};

// Opens pages mostly with OrderPage and reads its traces back from the script. The globals belong
// to the script environment and not to a page: when a test opens a second page, opts and lastProps
// speak of the generator that ran last.
class CustomPageModelTest : public PageHostTest {
protected:
    // Declares the globals without values, and the tests rely on that. While blockedRun is
    // undefined it equals no run number, so no run blocks; while release is undefined, `typeof
    // release === 'function'` is false, which is how a test sees that the blocked run has not
    // reached its gate yet.
    CustomPageModelTest() { data.Js.Load(u"var lastProps, opts, release, blockedRun;"_s); }

    /// Lets every change that was saved reach the pages, and what it starts run.
    void Drain(const std::shared_ptr<CustomPageModel>& page) {
        // One turn is not enough, because the work comes in a chain: a settled save raises a
        // change, the change starts a run, and that run may itself save. Repeating the three steps
        // gives the follow-up work of one turn a chance in the next.
        for (int turn = 0; turn < 5; ++turn) {
            data.Settle();
            QCoreApplication::processEvents();
            Settle(page);
        }
    }

    /// Waits for the generator's run `count`, and checks that no further one follows.
    void ExpectRuns(const std::shared_ptr<CustomPageModel>& page, int count) {
        // When the count is already reached, this wait passes at once and the check rests on the
        // Drain that follows. ExpectRuns(page, 1) after an unrelated save works that way: a
        // surplus run would show up while draining, and make the exact comparison fail with 2.
        WaitUntil([&] { return Runs() >= count; });
        Drain(page);
        EXPECT_EQ(Runs(), count);
    }

    void Rename(const QString& uid, const QString& subject) {
        // Both texts are pasted between single quotes in the script, so neither may contain a
        // quote itself. The order is loaded afresh for the save, apart from the object that the
        // page's generator holds.
        data.Save(u"await api.updateAsync(await load('Order', '%1'), { Subject: '%2' })"_s.arg(uid, subject));
    }

    std::shared_ptr<ErrorPageModel> ErrorPageOf(const std::shared_ptr<CustomPageModel>& page) {
        // Null both for a page without a model and for one that shows another kind, so a test can
        // ask for it without checking first.
        return std::dynamic_pointer_cast<ErrorPageModel>(page->Model());
    }
};

TEST_F(CustomPageModelTest, RunsAgainOnAChangeOfWhatItReadOnlyAndWhileHiddenOnceItIsShown) {
    const auto page = Open({.Generator = OrderPage});
    EXPECT_EQ(Runs(), 1);
    // Kept to compare pointers later: the same pointer after a second run proves that the model
    // was updated and not replaced.
    const auto model = page->Model();
    ASSERT_NE(std::dynamic_pointer_cast<NotePageModel>(model), nullptr);
    EXPECT_EQ(page->Id(), "order");

    // OrderPage loaded the order named by its uid, which is 'o1' here. 'o2' was not read, so a
    // change of it must not count as a change of this page.
    Rename(u"o2"_s, u"Dripping"_s);
    ExpectRuns(page, 1);

    Rename(u"o1"_s, u"Leaking"_s);
    ExpectRuns(page, 2);
    // The same kind: the model is updated in place.
    EXPECT_EQ(page->Model(), model);

    // What waits for the page to be shown says so in the log, as what runs at once does.
    const LogCapture log(LogLevel::Debug);
    // The argument false hides the page without leaving it for good; tests that leave a page pass
    // true. A hidden page remembers that an update is due.
    Await(page->NotifyGetHiddenAsync(false));
    // Two saves while hidden log two required updates, yet showing the page makes one run, from 2
    // to 3. The requests are merged and not queued one by one.
    Rename(u"o1"_s, u"Flooding"_s);
    Rename(u"o1"_s, u"Dry"_s);
    ExpectRuns(page, 2);
    EXPECT_EQ(log.Messages(LogLevel::Debug).filter(u"'order': Page"_s),
              QStringList({u"'order': Page is hidden"_s, u"'order': Page update required"_s,
                           u"'order': Page update required"_s}));

    page->NotifyGetVisible();
    ExpectRuns(page, 3);
    EXPECT_EQ(log.Messages(LogLevel::Debug).filter(u"'order': Page is visible"_s).size(), 1);
}

// A page that marks the order it shows as seen writes what it read on every run; a save of anyone else's afterwards
// still concerns it.
TEST_F(CustomPageModelTest, APageThatSavesWhatItReadDoesNotStartItselfAgain) {
    // The subject contains the run number, so a run really changes the order: 'Seen 1' on opening,
    // then 'Seen 2' after the rename to 'Leaking'. Were the page's own save taken for somebody
    // else's, run 1 would start run 2, which would start run 3, without end.
    const auto page = Open({.Generator = uR"((async (props, options) => {
        runs++;
        const order = await load('Order', props.uid);
        await data.saveAsync(async api => { await api.updateAsync(order, { Subject: 'Seen ' + runs }); });
        return { type: 'notePage', props: { id: 'order' }, children: [] };
    }))"_s});
    ExpectRuns(page, 1);

    Rename(u"o1"_s, u"Leaking"_s);
    ExpectRuns(page, 2);
}

TEST_F(CustomPageModelTest, ARequestDuringARunOfAPageThatIsThenHiddenRunsWhenItIsShownAgain) {
    const auto page = Open({.Generator = OrderPage});
    // Run 1 belongs to opening. Run 2 stops at its gate before it loads the order, and stays under
    // way until the test calls release.
    data.Js.Eval(u"blockedRun = 2"_s);
    page->UpdatePage(u"test"_s);
    // The gate must be reached before the second request is made. Otherwise both requests could be
    // answered by a single run, and nothing would be left waiting.
    WaitUntil([&] { return data.Js.Eval(u"typeof release === 'function'"_s).AsBool(); });

    // Asked for while the generator still runs on data that it read before.
    page->UpdatePage(u"test"_s);
    // This await ends while run 2 is still blocked, so hiding a page does not wait for its
    // generator.
    Await(page->NotifyGetHiddenAsync(false));
    data.Js.Eval(u"release()"_s);
    // Run 2 finishes although the page is hidden by now, but the waiting request must not start
    // run 3 yet. The request is kept, as showing the page below proves.
    ExpectRuns(page, 2);

    page->NotifyGetVisible();
    ExpectRuns(page, 3);
}

// A request that finds a run under way says that it waits for it, and each run says that it starts.
TEST_F(CustomPageModelTest, TheLogTellsEachStepOfARunAndOfARequestThatWaitsForOne) {
    const auto page = Open({.Generator = OrderPage});
    data.Js.Eval(u"blockedRun = 2"_s);
    // Captured only after the page is open, so that the lines of run 1 are not among those
    // compared.
    const LogCapture log;
    page->UpdatePage(u"test"_s);
    WaitUntil([&] { return data.Js.Eval(u"typeof release === 'function'"_s).AsBool(); });
    // This second request falls into the middle of run 2, which is why its lines stand between
    // 'Get page structure' and 'Page structure acquired' in the expected log.
    page->UpdatePage(u"test"_s);
    data.Js.Eval(u"release()"_s);
    ExpectRuns(page, 3);
    // The five lines of a run that nothing interrupts. Run 3 logs exactly these, as its request
    // was already logged while run 2 was blocked.
    const QString run = u"'order': Start update of page in background\n'order': Get page structure\n"
                        "'order': Page structure acquired\n'order': Page update started\n'order': Page update done"_s;
    // The pattern keeps the lines whose text after the page's id starts with one of these words,
    // and so leaves out what else is logged. The comparison is of the whole list, so the order of
    // the steps is checked and not just their presence.
    EXPECT_EQ(log.Messages().filter(QRegularExpression(u"^'order': (Page|Get|Start |Waiting|Unconditional)"_s)),
              (u"'order': Unconditional page update requested\n'order': Page update required\n"_s +
               u"'order': Waiting for previous page update to stop\n"_s +
               u"'order': Start update of page in background\n'order': Get page structure\n"_s +
               u"'order': Unconditional page update requested\n'order': Page update required\n"_s +
               u"'order': Waiting for previous page update to stop\n'order': Page structure acquired\n"_s +
               u"'order': Page update started\n'order': Page update done\n"_s + run)
                  .split(u'\n'));
}

// The script's `update` changes props and options first and then runs once, with both.
TEST_F(CustomPageModelTest, AnUpdateFromTheScriptRunsOnceWithWhatItGave) {
    data.Js.Load(u"var seen = [];"_s);
    const auto page = Open({.Generator = uR"((async (props, options) => {
        opts = options;
        seen.push(props.uid + ':' + (options.mode || ''));
        await load('Order', props.uid);
        return { type: 'notePage', props: { id: 'p' }, children: [] };
    }))"_s});
    // The rows build on one another, so their order matters. An update changes what it names and
    // keeps the rest: the third row gives no props and still runs with 'o2', which the second row
    // set.
    const struct {
        const char* Call;
        const char* Run;
    } cases[] = {
        {"opts.update()", "o1:"},
        {"opts.update({ uid: 'o2' })", "o2:"},
        {"opts.update(undefined, { mode: 'open' })", "o2:open"},
        {"opts.update({ uid: 'o1' }, { mode: 'done' })", "o1:done"},
    };
    // Starts with the run made by opening. The rows append to it, so after the third row the
    // script must have seen 'o1: o1: o2: o2:open'.
    QStringList runs{u"o1:"_s};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Call);
        data.Js.Eval(u"await "_s + QString::fromUtf8(each.Call));
        Drain(page);
        runs.append(QString::fromUtf8(each.Run));
        // Comparing the whole history catches an update that runs twice, for instance once for the
        // props and once for the options. Looking at the last run alone would miss it.
        EXPECT_EQ(data.Js.Eval(u"seen.join(' ')"_s), runs.join(u' '));
    }
}

TEST_F(CustomPageModelTest, TheScriptSeesOnlyAFilterOfTextsAndAMalformedOneAsNullWithAnError) {
    // The first filter is accepted, and loses its extra key on the way to the script. The others
    // break the rule in different ways: a plain text, an id that is a number, and a missing value.
    // Logged is null where nothing may be logged.
    const struct {
        Value Filter;
        const char* Seen;
        const char* Logged;
    } cases[] = {
        {ValueMap{{u"id"_s, u"owner"_s}, {u"value"_s, u"mine"_s}, {u"extra"_s, 1}}, R"({"id":"owner","value":"mine"})",
         nullptr},
        {Value(u"open"_s), "null", "Is: open"},
        {ValueMap{{u"id"_s, 7}, {u"value"_s, u"mine"_s}}, "null", R"(Is: {"id":7,"value":"mine"})"},
        {ValueMap{{u"id"_s, u"owner"_s}}, "null", R"(Is: {"id":"owner"})"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Seen);
        // A new capture for each row keeps the error of one filter from being found for the next.
        // From the level Warn on, an empty text means neither a warning nor an error.
        const LogCapture log(LogLevel::Warn);
        const auto page = Open({.Generator = OrderPage, .PageOptions = {{u"filter"_s, each.Filter}}});
        // JSON.stringify turns null into the text 'null' but undefined into undefined. The
        // comparison therefore also checks that the script gets a real null.
        EXPECT_EQ(data.Js.Eval(u"JSON.stringify(opts.filter)"_s), QString::fromUtf8(each.Seen));
        if (each.Logged)
            EXPECT_TRUE(log.Contains(LogLevel::Error, u"Filter values malformed. Filter must consist of a json with "
                                                      u"string properties 'id' and 'value'. "_s +
                                                          QString::fromUtf8(each.Logged)))
                << log.Text();
        else
            EXPECT_EQ(log.Text(), "");
    }

    // A filter that the script gives its own page is read alike.
    const auto page = Open({.Generator = OrderPage});
    const LogCapture log(LogLevel::Warn);
    // The id is fine and the value is a number, so the filter as a whole becomes null; the valid
    // half is not passed on.
    data.Js.Eval(u"await opts.update(undefined, { filter: { id: 'owner', value: 3 } })"_s);
    Drain(page);
    EXPECT_EQ(data.Js.Eval(u"JSON.stringify(opts.filter)"_s), "null");
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Filter values malformed"_s));
}

TEST_F(CustomPageModelTest, PropsOrOptionsTooLargeForTheAddressAreRefusedAndTheOldOnesStay) {
    const auto page = Open({.Generator = OrderPage});
    // Format puts 'props' or 'options' into the braces, so the message tells the script which of
    // the two arguments was too large.
    constexpr auto TooLarge = "The page's {} hold more than 10000 values, more than its address carries. Hand the page "
                              "ids and let it load the rest.";
    // The rows share one page, and each must leave it with uid 'o1'. Three of them also name 'o2',
    // which shows that a refusal comes before anything is changed. The array of 10001 lies just
    // above the limit of 10000.
    const struct {
        const char* Update;
        QString Says;
    } cases[] = {
        // Encoding it into the address held the UI thread for over half a minute at a million values.
        {"opts.update({ uid: 'o2', all: Array.from({ length: 20000 }, (_, i) => i) })", Format(TooLarge, "props")},
        {"opts.update(undefined, { all: Array.from({ length: 20000 }, (_, i) => ({ i })) })",
         Format(TooLarge, "options")},
        // Refused options keep the props from changing too: nothing would have shown them.
        {"opts.update({ uid: 'o2' }, { all: Array.from({ length: 10001 }, (_, i) => i) })",
         Format(TooLarge, "options")},
        {"opts.update({ uid: 'o2' }, { elementId: 5 })", u"The option 'elementId' must be a text or null."_s},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Update);
        // The wrapper turns a rejection into its message and a success into 'updated'. An update
        // that was wrongly accepted therefore shows up as a different text and does not end the
        // evaluation with an exception.
        EXPECT_EQ(data.Js.Eval(u"await (async () => { try { await "_s + QString::fromUtf8(each.Update) +
                               u"; return 'updated'; } catch (e) { return e.message; } })()"_s),
                  Value(each.Says));
        Drain(page);
        // The props live in two places, in the page and encoded in its address. Both are checked,
        // since a refusal after one of them was written would leave them apart.
        EXPECT_EQ(page->Props()[u"uid"_s], Value(u"o1"_s));
        EXPECT_EQ(NavigationUriCustomizingPage::GetProps(page->NavigationUri())[u"uid"_s], Value(u"o1"_s));
    }
}

TEST_F(CustomPageModelTest, AGeneratorThatFailsOrGivesNoStructureLeavesTheErrorPage) {
    // The failures come from different stages: the function throws, its result is no structure,
    // the page kind is unknown, tabs and elements are mixed among the children, or a prop has the
    // wrong type. All must end in the same error page.
    const struct {
        const char* Generator;
        const char* Shown;
    } cases[] = {
        {"(() => null)", "A page generator function may not return null nor undefined, but a valid UI structure"},
        {"(() => undefined)", "A page generator function may not return null nor undefined, but a valid UI structure"},
        {"(async () => { throw new Error('The order is gone.'); })", "The order is gone."},
        {"(() => 5)", "A page generator function must return a UI structure object."},
        {"(() => ({ type: 'mapPage', props: {}, children: [] }))",
         "View type 'mapPage' is currently not supported by the customizing engine."},
        {"(() => ({ type: 'notePage', props: {}, children: [{ type: 'tab', props: { id: 'a' } }, "
         "{ type: 'labelElement', props: { id: 'b' } }] }))",
         "Cannot mix Tabs and Elements."},
        {"(() => ({ type: 'notePage', props: {}, children: [{ type: 'tab', props: { id: 'a', infoBar: 5 } }] }))",
         "Type mismatch of 'infoBar': Value type 'Double'"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Generator);
        // Opening itself succeeds here: the failure becomes the page's model and is not thrown. A
        // failing preprocessing differs, as it makes opening throw.
        const auto page = Open({.Generator = QString::fromUtf8(each.Generator)});
        const auto error = ErrorPageOf(page);
        ASSERT_NE(error, nullptr);
        // The text is searched in code and description joined, because the test does not fix which
        // of the two parts carries it.
        EXPECT_TRUE((error->Code() + error->Description()).contains(QString::fromUtf8(each.Shown)))
            << error->Code() << " " << error->Description();
    }
}

// A page that cannot tell whether the user changed its inputs may hold them: a failed run keeps it. Either way the
// run ends, so that the data calls and the next runs go on.
TEST_F(CustomPageModelTest, AFailedRunOfAPageThatCannotTellWhatChangedKeepsItAndTheNextRunGoesOn) {
    // The generator reads this flag on every run, so the test can make run 2 fail and run 3
    // succeed without replacing the function.
    data.Js.Load(u"var fail = false;"_s);
    const auto page = Open({.Generator = uR"(((props) => {
        runs++;
        if (fail)
            throw new Error('The order is gone.');
        return { type: 'formPage', props: { id: 'order' }, children: [] };
    }))"_s});
    const auto form = std::dynamic_pointer_cast<FormPageModel>(page->Model());
    ASSERT_NE(form, nullptr);
    // Set after opening, so that it concerns the failing run alone: the question whether inputs
    // changed now has no answer, and the page must assume that they did.
    form->InputsQuestionFails = true;
    data.Js.Eval(u"fail = true"_s);
    page->UpdatePage(u"test"_s);
    ExpectRuns(page, 2);
    // The same form is still the model, with whatever the user typed. The error goes to the views
    // as an error page of its own and does not take the form's place.
    EXPECT_EQ(page->Model(), form);
    EXPECT_FALSE(page->IsUpdatingLayoutData());
    EXPECT_EQ(views->ErrorPages.filter(u"The order is gone."_s).size(), 1)
        << views->ErrorPages.join(u", ").toStdString();
    // A run that failed without ending would hold this call back for good, so its completion alone
    // is the proof; the value does not matter.
    const Task<Value> values = page->GetDataAsync();
    WaitUntil([&] { return values.IsCompleted(); });

    data.Js.Eval(u"fail = false"_s);
    page->UpdatePage(u"test"_s);
    ExpectRuns(page, 3);
}

TEST_F(CustomPageModelTest, WhileTheUserInterfaceStaysBusyTheStructureCountsAsAppliedTwoSecondsLater) {
    // Stands before the page is opened, so that the delays which the page starts are moved by this
    // test's clock and not by real time.
    ManualTimers timers;
    // A fresh source that nobody has completed: the user interface counts as busy until the test
    // completes it further down.
    views->UiIdle = {};
    const auto page = Open({.Generator = uR"((() => ({ type: 'notePage', props: { id: 'p' }, children: [
        { type: 'labelElement', props: { id: 'pump', text: 'Pump' } }] })))"_s});
    // The structure names no tab, only an element. It still ends up in a tab, so the element's
    // slot is found in the first one.
    const auto slot = page->Model()->Tabs()[0]->CustomModels()[0];
    // The slots wait for the page's structure to settle before they build their models.
    timers.Advance(std::chrono::milliseconds(1990));
    EXPECT_EQ(slot->Model(), nullptr);
    // Together with the 1990 milliseconds above this makes exactly 2000. The slot is empty just
    // before the limit and is filled once it is reached, which pins the limit from both sides.
    timers.Advance(std::chrono::milliseconds(10));
    WaitUntil([&] { return slot->Model() != nullptr; });

    // The page still waits for the user interface, until it is idle at last.
    views->UiIdle.SetCompleted();
    timers.Advance(std::chrono::milliseconds(50));
    // With the interface idle, no delay may be left behind that would fire after the page is done.
    EXPECT_TRUE(timers.PendingDelays().empty());
}

// The options object that the generator gets also carries functions such as close, so an option of
// that name would hide the function from the script. The page refuses it before the generator
// runs, hence zero runs.
TEST_F(CustomPageModelTest, OptionsThatHoldAKeyOfThePageFunctionsLeaveTheErrorPage) {
    const auto page = Open({.Generator = OrderPage, .PageOptions = {{u"close"_s, u"now"_s}}});
    const auto error = ErrorPageOf(page);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->Code().contains("close")) << error->Code();
    EXPECT_EQ(Runs(), 0);
}

// The queries that a generator's run records are those of the whole application: two pages never run together.
TEST_F(CustomPageModelTest, TwoPagesOpenedTogetherRunTheirGeneratorsOneAfterTheOther) {
    // A generator raises `active` on entry and lowers it when its gate opens, and `most` keeps the
    // highest value seen. Two generators inside at once would leave 2 there, even if a later check
    // came too late to see it.
    data.Js.Load(u"var active = 0, most = 0, gates = [];"_s);
    const QString generator = uR"((async () => {
        most = Math.max(most, ++active);
        await new Promise(resolve => gates.push(resolve));
        active--;
        return { type: 'notePage', props: { id: 'p' }, children: [] };
    }))"_s;
    // Both openings are started and neither is awaited. Awaiting the first would block, because
    // its generator waits for a gate that the test opens later.
    auto first = OpenAsync({.Generator = generator});
    auto second = OpenAsync({.Generator = generator});
    WaitUntil([&] { return data.Js.Eval(u"gates.length"_s).AsInt32() == 1; });
    // Gives the second page the chance to enter its generator. Without this, a single gate could
    // just mean that the second had not got that far.
    RunQueuedWork();
    EXPECT_EQ(data.Js.Eval(u"gates.length"_s).AsInt32(), 1);
    // Lets the first generator return. Only then may the second enter and add its own gate, which
    // the next wait looks for.
    data.Js.Eval(u"gates[0]()"_s);
    WaitUntil([&] { return data.Js.Eval(u"gates.length"_s).AsInt32() == 2; });
    data.Js.Eval(u"gates[1]()"_s);
    EXPECT_NE(Await(first)->Model(), nullptr);
    EXPECT_NE(Await(second)->Model(), nullptr);
    EXPECT_EQ(data.Js.Eval(u"most"_s).AsInt32(), 1);
}

// A page is built under the navigation's lock, its structure under the lock of every page: a script that never
// finishes would hold them for good.
TEST_F(CustomPageModelTest, AScriptThatNeverFinishesBuildingAPageGivesUpAfterTheLimitAndSaysSo) {
    // Three pages at once: one whose generator hangs, one that has to wait behind it, and one
    // whose preprocessing hangs. The manual clock spares the test the real limit.
    ManualTimers timers;
    data.Js.Load(u"var asked = 0;"_s);
    const QString never = u"(() => (asked++, new Promise(() => {})))"_s;
    auto stuck = OpenAsync({.Generator = never});
    auto next = OpenAsync({.Generator = u"(() => ({ type: 'notePage', props: { id: 'next' }, children: [] }))"_s});
    auto unprepared = OpenAsync({.Generator = OrderPage, .Preprocessing = never});
    // The two calls are the generator of `stuck` and the preprocessing of `unprepared`. Both must
    // be waiting before the clock moves, or one of them would start its limit after the jump. It
    // also shows that preprocessing does not wait for the hanging generator.
    WaitUntil([&] { return data.Js.Eval(u"asked"_s).AsInt32() == 2; });
    timers.Advance(ContentParser::StructureLimit);

    const auto error = ErrorPageOf(Await(stuck));
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->Code().contains("The page's generator has not finished after 20 seconds.")) << error->Code();
    // The page behind the hanging one gets its turn as soon as that one is given up, and opens as
    // usual.
    EXPECT_EQ(Await(next)->Model()->Id(), "next");
    // A preprocessing that hangs leaves no page to show an error on, so opening throws. OrderPage,
    // its generator, is not run at all, as the count of zero confirms.
    EXPECT_THROWS(Await(unprepared), JsApiInvalidUsageException,
                  "The page's preprocessing has not finished after 20 seconds.");
    EXPECT_EQ(Runs(), 0);
}

TEST_F(CustomPageModelTest, AnUnknownKeywordBecomesAnErrorCardBesideItsSiblings) {
    const auto page = Open({.Generator = uR"((() => ({ type: 'notePage', props: { id: 'p' }, children: [
        { type: 'labelElement', props: { id: 'before', text: 'Pump' } },
        { type: 'mapElement', props: { id: 'map' } },
        { type: 'labelElement', props: { id: 'after', text: 'Valve' } }] })))"_s});
    const auto tabs = page->Model()->Tabs();
    // Elements without a tab are gathered in a single one. The sizes are asserted before indexing,
    // so that a mismatch ends the test and does not read past the list.
    ASSERT_EQ(tabs.size(), 1);
    const auto slots = tabs[0]->CustomModels();
    ASSERT_EQ(slots.size(), 3);
    // The slots exist as soon as the page is open, but their models are built later, so all three
    // are awaited before their contents are read.
    WaitUntil([&] { return slots[0]->Model() && slots[1]->Model() && slots[2]->Model(); });
    EXPECT_EQ(std::dynamic_pointer_cast<LabelElementModel>(slots[0]->Model())->Text(), "Pump");
    const auto error = std::dynamic_pointer_cast<ErrorElementModel>(slots[1]->Model());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Title(), "Unknown element type");
    // The card names the keyword, so the author of the script can find it. The labels before and
    // after keep their own places and texts.
    EXPECT_EQ(error->Description(), "the element type 'mapElement' is not supported");
    EXPECT_EQ(std::dynamic_pointer_cast<LabelElementModel>(slots[2]->Model())->Text(), "Valve");
}

TEST_F(CustomPageModelTest, PreprocessingPropsWinOverThoseOfTheAddressAlsoAfterTheScriptReplacesThem) {
    const auto page = Open({.Generator = OrderPage,
                            .Preprocessing = u"(async props => ({ title: 'B', seen: props.title }))"_s,
                            .Props = {{u"uid"_s, u"o1"_s}, {u"title"_s, u"A"_s}}});
    // The preprocessing got the address's title 'A', as `seen` shows, and returned the title 'B'.
    // Merged over the address's props this gives title 'B', while the uid that it did not mention
    // stays 'o1'.
    EXPECT_EQ(data.Js.Eval(u"[lastProps.uid, lastProps.title, lastProps.seen].join()"_s), "o1,B,A");

    data.Js.Eval(u"await opts.update({ uid: 'o2', title: 'C' })"_s);
    // The counter rises when a run begins, not when it ends. The Drain that follows lets the run
    // finish before its results are read.
    WaitUntil([&] { return Runs() == 2; });
    Drain(page);
    EXPECT_EQ(data.Js.Eval(u"[lastProps.uid, lastProps.title].join()"_s), "o2,B");
    // The address keeps the 'C' that the script gave, although the generator saw 'B'. The result
    // of the preprocessing is laid over the props for the generator and is not written into the
    // address.
    EXPECT_EQ(NavigationUriCustomizingPage::GetProps(page->NavigationUri())[u"title"_s], "C");
}

// The generator awaits getData in the middle of its own run. If getData waited for the run to end,
// neither could go on, and opening the page would hang here.
TEST_F(CustomPageModelTest, ThePageFunctionsNeverWaitForTheRunThatCallsThemNorForARunThatFailed) {
    const auto page = Open({.Generator = uR"((async (props, options) => {
        runs++;
        opts = options;
        seen = await options.getData();
        if (runs === 3)
            throw new Error('Broken');
        return { type: 'formPage', props: { id: 'form' }, children: [] };
    }))"_s});
    // Without a model there is no data.
    EXPECT_TRUE(data.Js.Eval(u"seen === null"_s).AsBool());
    // Set between two runs: run 2 asks for the data at its start and must find the values of the
    // model that run 1 built.
    std::dynamic_pointer_cast<FormPageModel>(page->Model())->Values = {{u"hours"_s, 3}};

    page->UpdatePage(u"test"_s);
    WaitUntil([&] { return Runs() == 2; });
    Drain(page);
    EXPECT_EQ(data.Js.Eval(u"seen.hours"_s), 3);

    page->UpdatePage(u"test"_s);
    WaitUntil([&] { return Runs() == 3; });
    Drain(page);
    // Nothing marked the form as changed, so the failed third run may replace it with the error
    // page, unlike a form that cannot answer the question.
    ASSERT_NE(ErrorPageOf(page), nullptr);
    // The error page holds no data. The call must still resolve, with null, and not wait for the
    // run that failed.
    EXPECT_TRUE(data.Js.Eval(u"(await opts.getData()) === null"_s).AsBool());
}

TEST_F(CustomPageModelTest, UpdateDataOnAPageWithoutDataShowsTheErrorPageWithoutHoldingBackTheOtherDataCalls) {
    const auto page = Open({.Generator = OrderPage});
    // A source that is not completed keeps the error page open, as if the user had not closed it
    // yet.
    views->ErrorPageClosed = {};
    // The promise is not awaited, since it settles only when the error page is closed. The flag
    // tells later whether it did.
    data.Js.Load(u"var updated = false; opts.updateData({ hours: 2 }).then(() => updated = true);"_s);
    WaitUntil([&] { return !views->ErrorPages.isEmpty(); });
    EXPECT_EQ(views->ErrorPages, QStringList{"|UpdateData call for unsupported Page (implement IEditablePage)"});

    // The error page waits for the user; the page's data calls go on meanwhile.
    EXPECT_TRUE(data.Js.Eval(u"(await opts.getData()) === null"_s).AsBool());
    // By now another data call has been answered, while updateData itself is still pending. The
    // two waits are therefore independent.
    EXPECT_FALSE(data.Js.Eval(u"updated"_s).AsBool());
    views->ErrorPageClosed.SetCompleted();
    WaitUntil([&] { return data.Js.Eval(u"updated"_s).AsBool(); });
}

TEST_F(CustomPageModelTest, GoToSelectsTheTabAndKeepsItAsTheTargetInTheAddress) {
    const auto page = Open({.Generator = uR"((async (props, options) => {
        opts = options;
        return { type: 'notePage', props: { id: 'p' }, children: [
            { type: 'tab', props: { id: 't1' }, children: [] }, { type: 'tab', props: { id: 't2' }, children: [] }] };
    }))"_s});
    EXPECT_EQ(page->Model()->SelectedTabId(), "t1");
    // Registered after the page was opened, so what it records comes from the steps below and not
    // from opening. The scoped service holds for the rest of this test.
    const auto preserved = std::make_shared<PreservedStates>();
    preserved->Kept = ValueMap{{u"filter"_s, u"open"_s}};
    const ScopedService preservedService(Service::PreserveViewService, preserved);
    // The tab may be named inside `target`, as here, or directly as `tabId`, as in a later call of
    // this test.
    data.Js.Eval(u"await opts.goTo({ target: { tabId: 't2' } })"_s);
    // The target is set when the call resolves, whereas the selected tab follows later. That is
    // why the selection is awaited further down and the target is not.
    EXPECT_EQ(page->TargetTabId(), "t2");
    const ValueMap options = NavigationUriCustomizingPage::GetOptions(page->NavigationUri());
    EXPECT_EQ(options[u"target"_s][u"tabId"_s], "t2");
    // What the page kept when it was last left comes along.
    EXPECT_EQ(options[u"filter"_s], "open");
    // One call of goTo stores the page's state once, and with the new address: the stored one must
    // already contain the tab 't2'.
    ASSERT_EQ(preserved->Stored.size(), 1);
    EXPECT_EQ(preserved->Stored[0].second, page->NavigationUri());
    WaitUntil([&] { return page->Model()->SelectedTabId() == "t2"; });

    // A call that names no tab moves nothing, and says so.
    for (const char* target : {"{}", "{ tabId: 2 }", "{ target: {} }"}) {
        // Format puts the target into the braces, so the second text becomes 'await opts.goTo({
        // tabId: 2 })'. It fails for its type, the other two because no tab is named at all.
        EXPECT_THAT(data.Js.ErrorOf(Format("await opts.goTo({})", target)).toStdString(),
                    testing::HasSubstr("The option 'tabId' of 'goTo' must be the id of a tab; it is "))
            << target;
    }
    // A text in place of the object is refused when the argument is converted, so the message
    // speaks of the argument and not of an option.
    EXPECT_EQ(data.Js.ErrorOf(u"await opts.goTo('t1')"_s),
              "Type mismatch of 'argument 1': Value type 'String' is not assignable to targetType:IJsObject, in a call "
              "of 'goTo'");
    EXPECT_EQ(page->TargetTabId(), "t2");
    // Nor does one that no tab has, which would have selected the first.
    EXPECT_THAT(data.Js.ErrorOf(u"await opts.goTo({ tabId: 't3' })"_s).toStdString(),
                testing::HasSubstr("The option 'tabId' of 'goTo' must be the id of a tab of the page ('t1', 't2'); "
                                   "it is 't3'."));
    EXPECT_EQ(page->TargetTabId(), "t2");
    // A selection is applied through the event loop, so a wrong one could still be on its way.
    // After this the selected tab is final.
    QCoreApplication::processEvents();
    EXPECT_EQ(page->Model()->SelectedTabId(), "t2");

    // An element id must be a text.
    EXPECT_THROWS(page->SetOptions({{u"elementId"_s, 7}}, true), InvalidCastException, "elementId");
    EXPECT_EQ(page->TargetTabId(), "t2");
    // Setting the element leaves the tab that goTo chose untouched; a target can name both.
    page->SetOptions({{u"elementId"_s, u"e7"_s}}, true);
    EXPECT_EQ(page->TargetElementId(), "e7");
    EXPECT_EQ(page->TargetTabId(), "t2");
}

TEST_F(CustomPageModelTest, APageOpenedOnATabThatItLacksShowsItsFirstTabAndSaysWhichTabsItHas) {
    // Captured before opening, because the warning belongs to the first run.
    const LogCapture log(LogLevel::Warn);
    const auto page = Open({.Generator = uR"((async () => (runs++, { type: 'notePage', props: { id: 'p' }, children: [
            { type: 'tab', props: { id: 't1' }, children: [] }, { type: 'tab', props: { id: 't2' }, children: [] }] })))"_s,
                            .PageOptions = {{u"target"_s, ValueMap{{u"tabId"_s, u"T2"_s}}}}});
    Drain(page);
    // The target 'T2' differs from 't2' in case only, and that is enough not to match. The page
    // opens on its first tab and not on the nearest name.
    EXPECT_EQ(page->Model()->SelectedTabId(), "t1");
    // Index 1 is 't2'. It stands for the user picking a tab, which must outweigh the unusable
    // target on the next run.
    page->Model()->SetSelectedTabIndex(1);
    page->UpdatePage(u"test"_s);
    WaitUntil([&] { return Runs() == 2; });
    Drain(page);
    // A later run leaves the user on the tab that they chose, and the warning is not repeated.
    EXPECT_EQ(page->Model()->SelectedTabId(), "t2");
    // Both runs have taken place by now, so the list with a single entry also proves that the
    // second one stayed silent.
    EXPECT_EQ(log.Messages(LogLevel::Warn),
              QStringList{u"The option 'target.tabId' of the page 'order' must be the id of a tab of the page ('t1', "
                          "'t2'); it is 'T2'. The page shows its first tab."_s});
}

// The tab that the user picks on a details page is kept as its target, so that the page opens on it again; other kinds
// keep their address.
TEST_F(CustomPageModelTest, ADetailsPageKeepsTheTabThatTheUserPicksInItsAddress) {
    const auto preserved = std::make_shared<PreservedStates>();
    const ScopedService preservedService(Service::PreserveViewService, preserved);
    // The generator and its tabs are the same for both rows; the page type alone differs. What the
    // details page keeps and the note page does not must therefore come from the kind.
    for (const char* type : {"tabbedNotePage", "notePage"}) {
        SCOPED_TRACE(type);
        // The service is shared by both rows, and the size checked below has to be that of the
        // current row.
        preserved->Stored.clear();
        const auto page = Open({.Generator = uR"((async props => (runs++, { type: props.type, props: { id: 'p' },
            children: [{ type: 'tab', props: { id: 't1' }, children: [] },
                       { type: 'tab', props: { id: 't2' }, children: [] }] })))"_s,
                                .Props = {{u"type"_s, QString::fromUtf8(type)}}});
        const NavigationUri opened = page->NavigationUri();
        page->Model()->SetSelectedTabIndex(1);
        // Compared as a string_view, because == between two char pointers would compare addresses
        // and not texts.
        const bool isDetails = std::string_view(type) == "tabbedNotePage";
        EXPECT_EQ(page->TargetTabId(), isDetails ? "t2" : "");
        // For the note page the target is missing from the options altogether, and looking up a
        // missing key gives an empty Value.
        EXPECT_EQ(NavigationUriCustomizingPage::GetOptions(page->NavigationUri())[u"target"_s][u"tabId"_s],
                  isDetails ? Value(u"t2"_s) : Value());
        EXPECT_EQ(preserved->Stored.size(), isDetails ? 1 : 0);
        if (!isDetails)
            EXPECT_EQ(page->NavigationUri(), opened);

        // A later run stays on the tab.
        const int runs = Runs();
        page->UpdatePage(u"test"_s);
        // Counted from the value read just before, so the check does not depend on how many runs
        // the other row has made.
        WaitUntil([&] { return Runs() == runs + 1; });
        Drain(page);
        EXPECT_EQ(page->Model()->SelectedTabId(), "t2");
    }
}

TEST_F(CustomPageModelTest, TheCloseGuardAsksTheModelOfTheMomentAndTheScriptForItsMessage) {
    data.Js.Load(u"var pendingMessage = 'The hours are not saved.';"_s);
    const auto page = Open({.Generator = OrderPage, .Props = {{u"uid"_s, u"o1"_s}, {u"type"_s, u"formPage"_s}}});
    // Taken once, before the model changes and before it is replaced, as a view would take it. All
    // the answers below come from this one guard.
    const ActionBeforeClose guard = page->ActionBeforeClose();
    std::dynamic_pointer_cast<FormPageModel>(page->Model())->InputsChanged = true;
    EXPECT_FALSE(Await(guard()));
    EXPECT_EQ(views->Dialogs, QStringList{"Unsaved Edits|The hours are not saved."});

    // Blanks are no message: no dialog.
    data.Js.Eval(u"pendingMessage = '  '"_s);
    // No new run is needed for the changed message: the callback that the generator returned reads
    // pendingMessage when it is called.
    EXPECT_TRUE(Await(guard()));
    EXPECT_EQ(views->Dialogs.size(), 1);

    // Another kind replaces the model; the guard that the view took before asks the new one.
    data.Js.Eval(u"pendingMessage = 'The hours are not saved.'"_s);
    // The new type makes the next run build a note page. Its model has no changed inputs, so the
    // old guard must let the user leave although the former form still holds some.
    page->SetProps({{u"uid"_s, u"o1"_s}, {u"type"_s, u"notePage"_s}}, false);
    WaitUntil([&] { return std::dynamic_pointer_cast<NotePageModel>(page->Model()) != nullptr; });
    EXPECT_TRUE(Await(guard()));
    EXPECT_EQ(views->Dialogs.size(), 1);
}

// Without data that leaving would lose, the script's message on changed inputs warns; otherwise the kind's own guard
// decides.
TEST_F(CustomPageModelTest, TheKindsOwnGuardDecidesWhereNothingIsToBeWarnedOf) {
    data.Js.Load(u"var pendingMessage;"_s);
    const auto page = Open({.Generator = OrderPage, .Props = {{u"uid"_s, u"o1"_s}, {u"type"_s, u"formPage"_s}}});
    const auto form = std::dynamic_pointer_cast<FormPageModel>(page->Model());
    ASSERT_NE(form, nullptr);
    // Own is the answer of the model's own guard, or empty where it has none. In the first row
    // nothing was changed, so the message is ignored and the guard refuses without a dialog. In
    // the last row the guard would agree, but the script's message comes first and the guard is
    // not asked.
    const struct {
        bool InputsChanged;
        const char* Message;
        std::optional<bool> Own;
        bool MayLeave;
        bool Warned;
    } cases[] = {
        {false, "'Unsaved'", false, false, false}, {false, "undefined", true, true, false},
        {true, "undefined", false, false, false},  {true, "undefined", std::nullopt, true, false},
        {true, "'Unsaved'", true, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Message);
        data.Js.Eval(u"pendingMessage = "_s + QString::fromUtf8(each.Message));
        // OrderPage decides during a run whether it returns a callback at all, depending on
        // pendingMessage. Changing the variable from a text to undefined thus takes effect only
        // after another run.
        page->UpdatePage(u"test"_s);
        Drain(page);
        form->InputsChanged = each.InputsChanged;
        int asked = 0;
        // Each row sets or clears the guard, since the form outlives the row and would otherwise
        // keep the previous one.
        if (each.Own)
            form->SetActionBeforeClose([&asked, own = *each.Own] {
                ++asked;
                return TaskFromResult(own);
            });
        else
            form->SetActionBeforeClose({});
        views->Dialogs.clear();
        EXPECT_EQ(Await(page->ActionBeforeClose()()), each.MayLeave);
        EXPECT_EQ(views->Dialogs.size(), each.Warned ? 1 : 0);
        // The guard is asked once when it exists and no warning was shown, and not at all
        // otherwise. Asking it after a warning would put two questions to the user.
        EXPECT_EQ(asked, each.Own && !each.Warned ? 1 : 0);
    }
}

TEST_F(CustomPageModelTest, TheScriptsCloseLeavesThePageOnceAndSaysWhenItCannot) {
    const NavigationUri below = PageUri({{u"uid"_s, u"o2"_s}});
    // The page under test lies on top of another one. Going back twice would remove that one too,
    // which the comparison of the remaining addresses detects.
    navigation->Navigations = {below, PageUri({{u"uid"_s, u"o1"_s}})};
    const auto page = Open({.Generator = OrderPage});
    // Twice, as a double tap on a button of the page calls it: the page below stays.
    data.Js.Eval(u"await Promise.all([opts.close(), opts.close()])"_s);
    EXPECT_EQ(navigation->BackNavigations, 1);
    EXPECT_EQ(navigation->Navigations, QList<NavigationUri>{below});

    // After the user has left the page, a close that a script still runs goes back no further.
    const auto left = Open({.Generator = OrderPage});
    // The argument true means that the page is left for good. Opening this page has replaced
    // `opts`, so the close below is the one of the page just left.
    Await(left->NotifyGetHiddenAsync(true));
    data.Js.Eval(u"await opts.close()"_s);
    EXPECT_EQ(navigation->BackNavigations, 1);

    // A page that cannot go back rejects, and a later close may try again.
    const auto root = Open({.Generator = OrderPage});
    // Neither answer moves the navigation. The page must not remember a failed attempt as a close
    // that has been done, or the later one would be skipped.
    for (const auto& [answer, says] :
         {std::pair{GoBackResult::CanNotGoBack, "there is no page to go back to"},
          std::pair{GoBackResult::NavigationRejected, "another navigation is under way"}}) {
        navigation->BackAnswer = answer;
        EXPECT_THAT(data.Js.ErrorOf(u"await opts.close()"_s).toStdString(), testing::HasSubstr(says));
    }
    navigation->BackAnswer = GoBackResult::Success;
    data.Js.Eval(u"await opts.close()"_s);
    // One from the double tap, two that failed and one that succeeded make 4. The close of the
    // page already left adds none.
    EXPECT_EQ(navigation->BackNavigations, 4);
}

class TransientPageTest : public CustomPageModelTest {
protected:
    // Evaluated as the options of the registration. The outer parentheses make the braces an
    // object and not a block of statements.
    static constexpr auto Session = "({ transientSession: { id: 'visit' } })";

    QString SubjectOf(const QString& uid) {
        // Reads the table directly, past the objects of the data layer, so that changes held in an
        // open session do not show here.
        return data.Database.Column(u"SELECT Subject FROM `Order` WHERE `$uid` = '%1'"_s.arg(uid)).value(0).ToString();
    }
};

TEST_F(TransientPageTest, OnlyASessionWithAnIdThatIsATextIsOpened) {
    // No options, no session, an id that is a number, and a session that is a text. None of them
    // opens a session, and none keeps the page from opening.
    for (const char* options : {"", "({})", "({ transientSession: { id: 5 } })", "({ transientSession: 'visit' })"}) {
        SCOPED_TRACE(options);
        const auto page = Open({.Generator = OrderPage, .Options = QString::fromUtf8(options)});
        EXPECT_FALSE(page->RunsInTransientSession());
        EXPECT_TRUE(data.Js.Eval(u"opts.transientSessions === null"_s).AsBool());
    }
}

TEST_F(TransientPageTest, LeavingWithPendingDataWarnsAndDiscardingLeavesTheDatabaseAsItWas) {
    const auto page = Open({.Generator = OrderPage, .Options = QString::fromLatin1(Session)});
    EXPECT_TRUE(page->RunsInTransientSession());
    EXPECT_EQ(data.Js.Eval(u"lastProps.uid"_s), "o1");
    EXPECT_TRUE(data.Js.Eval(u"opts.transientSessions.includes('visit')"_s).AsBool());
    // While the session is open the save is collected in it. That makes it pending data for the
    // guard, and the database keeps the subject 'Leak'.
    Rename(u"o1"_s, u"Changed"_s);
    Drain(page);

    // OrderPage returns no callback here, since pendingMessage is not defined, so the default
    // warning is shown. The views answer it by staying.
    EXPECT_FALSE(Await(page->ActionBeforeClose()()));
    EXPECT_EQ(views->Dialogs,
              QStringList{"Possible Data Loss|All added or modified data will be discarded if you leave the current "
                          "page without saving"});

    views->Leave = true;
    EXPECT_TRUE(Await(page->ActionBeforeClose()()));
    // Saying yes to the dialog discards nothing yet; the session ends when the page is told that
    // it was left. Afterwards there is no session, and no modification was recorded.
    Await(page->NotifyGetHiddenAsync(true));
    EXPECT_EQ(SubjectOf(u"o1"_s), "Leak");
    EXPECT_TRUE(data.Modifications().isEmpty()) << data.Modifications().join(u", ").toStdString();
    EXPECT_FALSE(Await(data->GetTransientSessionsArrayAsync()).has_value());
}

TEST_F(TransientPageTest, CloseWithCommitKeepsTheChangesAndLeavesWithoutWarning) {
    const auto page = Open({.Generator = OrderPage, .Options = QString::fromLatin1(Session)});
    Rename(u"o1"_s, u"Changed"_s);
    Drain(page);
    // A flag of another type is refused before anything closes, as it would have discarded the change.
    for (const char* flag : {"'true'", "1", "{}"}) {
        // The doubled braces are Format's way to write single ones; the inner pair takes the flag.
        // The first text becomes 'await opts.close({ commitTransientData: 'true' })'.
        EXPECT_THAT(data.Js.ErrorOf(Format("await opts.close({{ commitTransientData: {} }})", flag)).toStdString(),
                    testing::HasSubstr("The option 'commitTransientData' of 'close' must be true or false; it is "))
            << flag;
    }
    // The refusals happened before navigating, so the session is still open and the valid call
    // below can commit it.
    EXPECT_EQ(navigation->BackNavigations, 0);
    data.Js.Eval(u"await opts.close({ commitTransientData: true })"_s);
    EXPECT_EQ(navigation->BackNavigations, 1);
    // The commit emptied the session, so there is nothing left to warn of and leaving needs no
    // dialog.
    EXPECT_TRUE(Await(page->ActionBeforeClose()()));
    Await(page->NotifyGetHiddenAsync(true));
    EXPECT_TRUE(views->Dialogs.isEmpty());
    EXPECT_EQ(SubjectOf(u"o1"_s), "Changed");
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});
}

TEST_F(TransientPageTest, ACommitAfterTheUserLeftWithoutItRejects) {
    const auto page = Open({.Generator = OrderPage, .Options = QString::fromLatin1(Session)});
    Rename(u"o1"_s, u"Changed"_s);
    Drain(page);
    // Leaving without a commit discards the change. A later commit has nothing to write, and
    // resolving it would tell the script that its data was kept.
    Await(page->NotifyGetHiddenAsync(true));
    EXPECT_THAT(data.Js.ErrorOf(u"await opts.close({ commitTransientData: true })"_s).toStdString(),
                testing::HasSubstr("close cannot commit its editing session any more"));
    // Without the commit the same call resolves quietly. It asks for nothing that is lost, and
    // goes back no further, as the page is already left.
    data.Js.Eval(u"await opts.close({ commitTransientData: false })"_s);
    EXPECT_EQ(navigation->BackNavigations, 0);
    EXPECT_EQ(SubjectOf(u"o1"_s), "Leak");
}

// Bases are constructed in the order listed and destroyed in reverse. The faulty disk thus stands
// before the fixture opens its database on it, and goes after the database is closed.
class TransientPageOnAFaultyDiskTest : public OnAFaultyDisk, public TransientPageTest {};

// The data manager ends a context whose commit the database fails: the page must neither refuse Back for it nor warn
// of changes that are gone.
TEST_F(TransientPageOnAFaultyDiskTest, ACommitThatTheDatabaseFailsEndsTheSessionAndBackLeaves) {
    const auto page = Open({.Generator = OrderPage, .Options = QString::fromLatin1(Session)});
    Rename(u"o1"_s, u"Changed"_s);
    Drain(page);
    // Set after the rename has settled, so that the failure hits the commit and not the work
    // before it.
    disk.SetFull(true);
    EXPECT_THAT(data.Js.ErrorOf(u"await opts.close({ commitTransientData: true })"_s).toStdString(),
                testing::HasSubstr("disk is full"));
    // The disk works again before the second try. Its rejection therefore comes from the session
    // having ended and not from the disk.
    disk.SetFull(false);
    // Resolving a second try would tell the script that the changes are kept.
    EXPECT_THAT(data.Js.ErrorOf(u"await opts.close({ commitTransientData: true })"_s).toStdString(),
                testing::HasSubstr("ended when its commit failed, and close cannot commit it any more"));
    EXPECT_EQ(navigation->BackNavigations, 0);

    EXPECT_TRUE(Await(page->ActionBeforeClose()()));
    EXPECT_TRUE(views->Dialogs.isEmpty()) << views->Dialogs.join(u", ").toStdString();
    Await(page->NotifyGetHiddenAsync(true));
    EXPECT_EQ(SubjectOf(u"o1"_s), "Leak");
    EXPECT_TRUE(data.Modifications().isEmpty()) << data.Modifications().join(u", ").toStdString();
    // A save that goes straight to the database shows that the failed session no longer collects
    // changes.
    Rename(u"o1"_s, u"Saved"_s);
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});
    // The page's settling after its start holds the file open, which must close before the disk goes.
    WaitUntil([&] { return page.use_count() == 1; });
}

/// The real data, whose commits wait until the test lets them go.
class HeldCommits final : public IDataManager {
public:
    explicit HeldCommits(std::shared_ptr<IDataManager> data) : data_(std::move(data)) {}

    Task<LoadedBusinessObjects> QueryBusinessObjectsByTypeAndUidsAsync(QString type, QStringList uids,
                                                                       CancellationToken token) override {
        return data_->QueryBusinessObjectsByTypeAndUidsAsync(std::move(type), std::move(uids), std::move(token));
    }
    Task<LoadedBusinessObjects> QueryBusinessObjectByDefinitionAndUidsAsync(const BaseObjectDefinition& definition,
                                                                            std::optional<QStringList> uids,
                                                                            CancellationToken token) override {
        return data_->QueryBusinessObjectByDefinitionAndUidsAsync(definition, std::move(uids), std::move(token));
    }
    Task<QString> StartTransientContextAsync(QString id) override { return data_->StartTransientContextAsync(id); }
    Task<> CommitTransientContextAsync(QString id) override {
        // Counted before the wait, so the test can see that a commit has arrived while it is still
        // held.
        ++Commits;
        co_await Release.GetTask();
        co_await data_->CommitTransientContextAsync(std::move(id));
    }
    Task<> RollbackTransientContextAsync(QString id) override { return data_->RollbackTransientContextAsync(id); }
    Task<BusinessObjectMap> GetAffectedBusinessObjectsForTransientSessionAsync(QString id) override {
        return data_->GetAffectedBusinessObjectsForTransientSessionAsync(id);
    }
    Task<std::optional<QStringList>> GetTransientSessionsArrayAsync() override {
        return data_->GetTransientSessionsArrayAsync();
    }
    void OnDataChanging(const DataChangedEventArgs& change) override { data_->OnDataChanging(change); }

    int Commits = 0;
    // Once completed it stays completed, so a commit that comes after the release passes without
    // waiting.
    TaskCompletionSource<> Release;

private:
    const std::shared_ptr<IDataManager> data_;
};

// The user leaves through Back while the script's close commits: the commit stands, Back does not warn of losing it,
// and nothing more goes back.
TEST_F(TransientPageTest, LeavingWhileTheScriptsCloseCommitsKeepsTheCommitAndGoesBackNoFurther) {
    const auto held = std::make_shared<HeldCommits>(data.Manager());
    const Registration registration{.Generator = OrderPage, .Options = QString::fromLatin1(Session)};
    // Created directly, because the held data manager has to be handed to the page in place of the
    // usual one.
    const auto page =
        Await(CustomPageModel::CreateAsync(Describe(registration), {.Data = held}, PageUri(registration.Props)));
    Rename(u"o1"_s, u"Changed"_s);
    // The void keeps the evaluation from waiting for the promise, which cannot settle before the
    // release. It is kept in a global so that the test can await it at the end.
    data.Js.Eval(u"void (globalThis.closing = opts.close({ commitTransientData: true }))"_s);
    WaitUntil([&] { return held->Commits == 1; });
    // Back waits for the commit, and then has nothing to warn of.
    Task<bool> mayLeave = page->ActionBeforeClose()();
    // Both the guard and the leaving are started before the commit is released. That is the
    // overlap under test: awaiting either of them here would block, as they wait for the commit.
    Task<> hidden = page->NotifyGetHiddenAsync(true);
    held->Release.SetCompleted();
    EXPECT_TRUE(Await(std::move(mayLeave)));
    EXPECT_TRUE(views->Dialogs.isEmpty()) << views->Dialogs.join(u", ").toStdString();
    Await(std::move(hidden));
    data.Js.Eval(u"await closing"_s);
    // The close finishes after the user has already left through Back. It must notice that and not
    // go back a second time.
    EXPECT_EQ(navigation->BackNavigations, 0);
    EXPECT_EQ(SubjectOf(u"o1"_s), "Changed");
    EXPECT_FALSE(Await(data->GetTransientSessionsArrayAsync()).has_value());
}

TEST_F(TransientPageTest, AScriptThatFailsOrNeverSaysWhatLeavingLosesGetsTheDefaultWarning) {
    const struct {
        const char* Callback;
        const char* Logged;
    } cases[] = {
        {"new Promise(() => {})", "onCloseWithPendingData of the page 'visit' has not answered after 5 seconds"},
        {"Promise.reject(new Error('No words today.'))",
         "Exception caught in onCloseWithPendingData, continue with default warning message: No words today."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Callback);
        // Created anew for each row and before its page, so that the limit for the script's answer
        // runs on this clock.
        ManualTimers timers;
        data.Js.Load(u"var asked = 0;"_s);
        // The callback counts itself in `asked` and then gives the promise of the row: one that
        // stays pending, or one that rejects.
        const auto page = Open(
            {.Generator = u"(() => ({ type: 'notePage', children: [], props: { id: 'visit', "
                          u"onCloseWithPendingData: () => (asked++, %1) } }))"_s.arg(QString::fromUtf8(each.Callback)),
             .Options = QString::fromLatin1(Session)});
        Rename(u"o1"_s, u"Changed"_s);
        Drain(page);
        const LogCapture log;
        views->Dialogs.clear();
        Task<bool> leaving = page->ActionBeforeClose()();
        // The clock may move only once the script has been asked, since the limit concerns the
        // wait for its answer. The rejecting callback does not need the jump, and is not harmed by
        // it.
        WaitUntil([&] { return data.Js.Eval(u"asked"_s).AsInt32() == 1; });
        timers.Advance(BasePageModel::PendingDataMessageLimit);
        EXPECT_FALSE(Await(std::move(leaving)));
        EXPECT_EQ(views->Dialogs, QStringList{"Possible Data Loss|All added or modified data will be discarded if "
                                              "you leave the current page without saving"});
        EXPECT_THAT(log.Text(LogLevel::Error).toStdString(), testing::HasSubstr(each.Logged));
        // Ends the session, so that the next row can open one under the same id 'visit' without
        // meeting the changes of this one.
        Await(page->NotifyGetHiddenAsync(true));
    }
}

TEST_F(TransientPageTest, AFailedPreprocessingDiscardsTheSessionSoThatALaterSaveCommits) {
    // The preprocessing fails when the session has already been started, and no page comes into
    // being that could end it on leaving. Creating the page has to clean up itself.
    EXPECT_THROWS(Open({.Generator = OrderPage,
                        .Preprocessing = u"(async () => { throw new Error('No visit today.'); })"_s,
                        .Options = QString::fromLatin1(Session)}),
                  Exception, "No visit today.");
    EXPECT_EQ(Runs(), 0);
    EXPECT_FALSE(Await(data->GetTransientSessionsArrayAsync()).has_value());
    // A session left behind would have collected this save and recorded no modification. The
    // recorded update proves that the save reached the database.
    Rename(u"o1"_s, u"Saved"_s);
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});
}

} // namespace
} // namespace Korvid
