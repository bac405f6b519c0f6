/*
 * Opens edit pages from small scripts, presses their buttons or pushes values into them, and
 * checks what was saved, shown and navigated. The fixture's script side is both input and
 * evidence: a test sets `verdict` or `slow` and reads back `saves`, `validations`, `closes` and
 * `held`. The navigation stack is filled before a page opens, and asynchronous work is started,
 * held, released and then awaited, so that a second event can fall into the gap. The earlier tests
 * count back navigations on a substitute stack; the later ones compare the entries of a real one,
 * and some of those add an editing session whose result is read from the database.
 */
#include "scripting/errors/ScriptOptionException.h"
#include "support/core/ExpectThrows.h"
#include "support/database/FaultyDisk.h"
#include "support/logging/LogCapture.h"
#include "support/time/ManualClock.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/controls/text_buttons/TextButtonModel.h"
#include "ui/edits/base/EditModelBase.h"
#include "ui/pages/frame/error/ErrorPageModel.h"
#include "ui/pages/headers/simple/SimpleHeaderModel.h"
#include "ui/pages/kinds/EditPageTest.h"
#include "ui/pages/kinds/PagesOnStack.h"
#include "ui/pages/kinds/edit/EditPageViewModel.h"

namespace Korvid {
namespace {

using EditPageModelTest = EditPageTest;

// The rows show which inputs count. A caption of the script replaces "Add" in mode 'add' but not
// in 'addMultiple', where 'Create' is ignored. The second button comes from the search page or
// from 'addMultiple', and the trash button from `deleteAsync` in mode 'edit'. The text '2' is
// accepted as a mode and behaves like 'edit'.
TEST_F(EditPageModelTest, TheModeDecidesTheButtons) {
    const struct {
        QString Props;
        bool FromSearchPage;
        QString Primary;
        // Empty means that the page has no second button. The same emptiness decides the expected
        // footer layout, so a row needs no columns of its own.
        QString Secondary;
        bool Trash;
    } cases[] = {
        {"{ mode: 'add' }", false, "Add", "", false},
        {"{ mode: 'add', primaryButtonCaption: 'Create' }", false, "Create", "", false},
        {"{ mode: 'add' }", true, "Add", "Add & Back", false},
        {"{ mode: 'addMultiple', primaryButtonCaption: 'Create' }", false, "Add", "Add & New", false},
        {"{ mode: 'edit' }", false, "Save", "", false},
        {"{ mode: 'edit', deleteAsync: async () => deletes++ }", false, "Save", "", true},
        {"{ mode: '2' }", false, "Save", "", false},
    };
    for (const auto& [props, fromSearchPage, primary, secondary, trash] : cases) {
        // The stack is set anew for each row, because the search page appended for one row would
        // otherwise still be there for the next. The top entry comes first in this list.
        stack->Stack = {OwnUri()};
        if (fromSearchPage)
            stack->Stack.append(SearchPageUri());
        const auto page = OpenOrder(props);
        ASSERT_TRUE(page) << props;
        EXPECT_EQ(page->PageType(), "editPage");
        EXPECT_EQ(page->ElementStyle(), ElementStyle::Plain);
        EXPECT_EQ(page->PrimaryButtonModel()->Text(), primary) << props;
        // A missing button model is read as an empty text, so one comparison covers both "no
        // button" and "wrong caption".
        EXPECT_EQ(page->SecondaryButtonModel() ? page->SecondaryButtonModel()->Text() : QString(), secondary) << props;
        EXPECT_EQ(page->TrashButtonModel() != nullptr, trash) << props;

        const auto viewModel = Make<EditPageViewModel>(nullptr, page);
        const auto footer = viewModel->Footer();
        EXPECT_EQ(viewModel->FooterModel(), footer);
        // Without a second button the primary one starts at column 0 and spans both columns; with
        // one it moves to column 1 and spans a single column. For the row with "Add & Back" the
        // expected pair is 1 and 1, for plain "Add" it is 0 and 2.
        EXPECT_EQ(footer->PrimaryButtonColumn(), secondary.isEmpty() ? 0 : 1) << props;
        EXPECT_EQ(footer->PrimaryButtonColumnSpan(), secondary.isEmpty() ? 2 : 1) << props;
        EXPECT_EQ(footer->SecondaryButtonViewModel()->IsVisible(), !secondary.isEmpty()) << props;
        EXPECT_EQ(viewModel->TrashButtonViewModel()->IsVisible(), trash) << props;
        // The header has the title and the trash button, and keeps them.
        const auto header = std::dynamic_pointer_cast<SimpleHeaderModel>(page->HeaderModel());
        ASSERT_TRUE(header);
        EXPECT_EQ(header->Title(), "Order");
        // Also holds for rows without a trash button, where both sides are null.
        EXPECT_EQ(header->ButtonModel(), page->TrashButtonModel());
    }
}

// Read-only is asked of the edit's parent state, not of its own `readOnly` prop, so the page has
// to hand it down to edits on hidden tabs and to edits that a later run of the generator adds.
TEST_F(EditPageModelTest, AViewPageHasNoButtonsAndEveryEditIsReadOnlyAlsoOnesThatComeLater) {
    const auto page = OpenOrder(u"{ mode: 'view' }"_s);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->PrimaryButtonModel());
    EXPECT_FALSE(page->SecondaryButtonModel());
    EXPECT_TRUE(Edit(page, u"subject"_s)->ParentReadOnly());
    EXPECT_TRUE(Edit(page, u"serial"_s)->ParentReadOnly()) << "on the tab that is not shown";

    // The new run adds a text edit to the second tab, which did not exist when the page was first
    // built. A page that locked its edits just once, at opening, would leave this one editable.
    Change(host, uR"(() => { const page = order({ mode: 'view' });
        page.children[1].children.push({ type: 'textEdit', id: 'note', props: { caption: 'Note' } });
        return page; })"_s);
    EXPECT_TRUE(Edit(page, u"note"_s)->ParentReadOnly());
}

// Mode names are compared with their case: 'edit' opens a page, 'Edit' does not. A missing mode is
// reported as an empty text. The number text '7' ends with a different message than an unknown
// name, although '2' is accepted as a mode elsewhere in these tests.
TEST_F(EditPageModelTest, AModeThatIsNoneShowsTheErrorPage) {
    const struct {
        QString Mode;
        QString Message;
    } cases[] = {{"'Edit'", "'Edit' is no mode of the edit page"},
                 {"undefined", "'' is no mode of the edit page"},
                 {"'7'", "Invalid Edit Page mode."}};
    for (const auto& [mode, message] : cases) {
        OpenOrder(u"{ mode: "_s + mode + u" }"_s);
        // The result of opening is not used, as there is no edit page to return; the error page is
        // taken from the host, where it stands in the edit page's place.
        const auto error = ModelOf<ErrorPageModel>(host);
        ASSERT_TRUE(error) << mode;
        EXPECT_EQ(error->Code(), message) << mode;
    }
}

// The first press is started without being awaited and is held inside the script. The presses that
// follow must end while it is still held, which proves that they are dropped and not queued: a
// queued press would wait for the release that comes after it.
TEST_F(EditPageModelTest, OneSaveRunsAtATimeWhicheverButtonIsPressed) {
    const auto page = OpenOrder(u"{ mode: 'addMultiple' }"_s);
    data.Js.Eval(u"slow = true"_s);
    Task<> add = PressAsync(page->PrimaryButtonModel());
    // Waits until the save has really arrived in the script. Pressing the other buttons earlier
    // would test the validation phase instead of the running save.
    WaitUntil([&] { return Count(u"held.length"_s) == 1; });
    EXPECT_TRUE(page->IsActionRunning());
    // "Add & New" and a second "Add" while the first save waits.
    Await(PressAsync(page->SecondaryButtonModel()));
    Await(PressAsync(page->PrimaryButtonModel()));
    data.Js.Eval(u"release()"_s);
    Await(add);
    // One save and one step back for three presses, and the running flag is down again, so the
    // page would accept a new press.
    EXPECT_EQ(Saves().size(), 1);
    EXPECT_EQ(stack->BackNavigations, 1);
    EXPECT_FALSE(page->IsActionRunning());
}

// The second button of 'addMultiple' saves as the primary one does, but ends with the page's own
// address opened again instead of just the page beneath it.
TEST_F(EditPageModelTest, AddAndNewOpensThePageAnewAfterASave) {
    stack->Navigations = {OwnUri()};
    const auto page = OpenOrder(u"{ mode: 'addMultiple' }"_s);
    Await(PressAsync(page->SecondaryButtonModel()));
    EXPECT_EQ(Saves().size(), 1);
    EXPECT_EQ(stack->BackNavigations, 1);
    ASSERT_EQ(stack->Navigations.size(), 1);
    EXPECT_EQ(stack->Navigations[0].ToString(), OwnUri().ToString());
    EXPECT_FALSE(page->IsAutoValidationOn());
}

TEST_F(EditPageModelTest, APageOpenedFromTheSearchPageGoesBackPastIt) {
    // The page's own entry is on top; the one beneath it is the search page.
    stack->Stack = {OwnUri(), SearchPageUri()};
    auto page = OpenOrder();
    ASSERT_TRUE(page->IsOpenedFromSearchPage());
    Await(PressAsync(page->PrimaryButtonModel()));
    // Two steps: one closes the edit page, the other the search page beneath it. "Add & Back"
    // below takes one step and so ends on the search page.
    EXPECT_EQ(stack->BackNavigations, 2);

    // The counter runs on across pages, so it is put back to zero to count the steps of the second
    // page alone.
    stack->BackNavigations = 0;
    page = OpenOrder();
    Await(PressAsync(page->SecondaryButtonModel()));
    EXPECT_EQ(stack->BackNavigations, 1) << "Add & Back";
    EXPECT_EQ(stack->InputBlocks, 0);
    // Saves also add up over both pages: one from "Add" and one from "Add & Back".
    EXPECT_EQ(Saves().size(), 2);

    NavigationUriBuilder list(NavigationPageType::Page);
    NavigationUriCustomizingPage::SetPageName(list, u"orders"_s);
    // With a list page between them the search page is no longer directly beneath the edit page,
    // and then it does not count as the page that opened this one.
    stack->Stack = {OwnUri(), list.Create(), SearchPageUri()};
    EXPECT_FALSE(OpenOrder()->IsOpenedFromSearchPage());
}

// Add & Back leaves the validation of later corrections as it found it, where Add turns it on after a refusal.
TEST_F(EditPageModelTest, ARefusedAddAndBackLeavesTheAutoValidationAsItFoundIt) {
    stack->Stack = {OwnUri(), SearchPageUri()};
    const auto page = OpenOrder();
    Await(host->UpdateDataAsync(ValueMap{{u"serial"_s, u"SN"_s}}));
    // The serial 'SN' fails the edit's own check, so the press is refused before the script's
    // `validate` is asked. That is why the count of validations is 1 at the end, after the final
    // save, and not 2.
    Await(PressAsync(page->SecondaryButtonModel()));
    EXPECT_EQ(menuViews->Snackbars, QStringList{u"Please correct marked fields"_s});
    EXPECT_FALSE(page->IsAutoValidationOn());

    // The correction asks nothing: the save after it is the first to ask the script.
    Await(host->UpdateDataAsync(ValueMap{{u"serial"_s, u"SN-7"_s}}));
    Await(PressAsync(page->PrimaryButtonModel()));
    EXPECT_EQ(Count(u"validations"_s), 1);
    EXPECT_EQ(Saves(), QStringList{uR"({"subject":"Leak","serial":"SN-7"})"_s});
}

// Covers the whole cycle of automatic validation: off at the start, turned on by a refused save,
// asking the script after a correction, and off again after a save that succeeds.
TEST_F(EditPageModelTest, AnInvalidEditOnATabNeverShownStopsTheSaveAndLaterCommitsValidateAgain) {
    const auto page = OpenOrder();
    // The script gives the edit on the second tab a value that fails its check.
    Await(host->UpdateDataAsync(ValueMap{{u"serial"_s, u"SN"_s}}));
    Await(PressAsync(page->PrimaryButtonModel()));
    EXPECT_EQ(menuViews->Snackbars, QStringList{u"Please correct marked fields"_s});
    // The edits' own checks come first. As the serial fails there, the script's `validate` is not
    // called at all.
    EXPECT_EQ(Count(u"validations"_s), 0);
    EXPECT_TRUE(Saves().isEmpty());
    EXPECT_FALSE(page->IsValid());
    EXPECT_TRUE(page->IsAutoValidationOn());
    EXPECT_EQ(stack->BackNavigations, 0);
    // The footer is built after the refusal and kept. The same object is asked again further down,
    // so its button has to follow the page from invalid to valid and not just read the state once.
    const auto footer = Make<EditPageViewModel>(nullptr, page)->Footer();
    EXPECT_FALSE(footer->PrimaryButtonViewModel()->IsEnabled());

    // The corrected value asks the script at once, without saving.
    Await(host->UpdateDataAsync(ValueMap{{u"serial"_s, u"SN-7"_s}}));
    // The push itself does not wait for the validation that it sets off, so the test waits for the
    // verdict before it counts the calls.
    WaitUntil([&] { return page->IsValid(); });
    EXPECT_EQ(Count(u"validations"_s), 1);
    EXPECT_TRUE(Saves().isEmpty());
    EXPECT_TRUE(footer->PrimaryButtonViewModel()->IsEnabled());

    Await(PressAsync(page->PrimaryButtonModel()));
    EXPECT_EQ(Saves(), QStringList{uR"({"subject":"Leak","serial":"SN-7"})"_s});
    EXPECT_FALSE(page->IsAutoValidationOn());
    EXPECT_EQ(stack->BackNavigations, 1);
}

// A read-only edit leaves the user no way to correct it, so a failing value in it must not hold up
// the page. The lock takes the edit out of the check, not out of the data.
TEST_F(EditPageModelTest, AnInvalidEditThatARenderLocksNoLongerStopsTheSave) {
    // The second tab's first child is the serial edit. The generator is the usual one with just
    // that edit locked.
    const QString locked = u"() => { const shown = order({}); "
                           "shown.children[1].children[0].props.readOnly = true; return shown; }"_s;
    const auto page = OpenOrder();
    Await(host->UpdateDataAsync(ValueMap{{u"serial"_s, u"SN"_s}}));
    Await(PressAsync(page->PrimaryButtonModel()));
    EXPECT_TRUE(Saves().isEmpty());

    Change(host, locked);
    // The press has to come after the lock has reached the edit; before that the value 'SN' would
    // be refused a second time.
    WaitUntil([&] { return Edit(page, u"serial"_s)->EditReadOnly(); });
    Await(PressAsync(page->PrimaryButtonModel()));
    EXPECT_EQ(menuViews->Snackbars, QStringList{u"Please correct marked fields"_s})
        << "only the first press was refused";
    // The serial is saved as 'SN', the very value that was refused before the edit was locked.
    EXPECT_EQ(Saves(), QStringList{uR"({"subject":"Leak","serial":"SN"})"_s});
}

// The rows fall into two groups. A proper 'invalid' answer gives a snackbar and messages on the
// edits; an answer of the wrong shape ends on the error page and gives no snackbar. In both groups
// nothing is saved and the page counts as invalid.
TEST_F(EditPageModelTest, TheScriptsVerdictPutsItsMessagesOnTheEditsOrEndsOnTheErrorPage) {
    const struct {
        QString Verdict;
        // Empty when no snackbar is expected. The default text stands in when the script gives no
        // message or a blank one such as ' '; when it gives 'Not today', that text is shown
        // instead.
        QString Snackbar;
        QString Error;
        // The message on the subject edit, empty for none. Of two messages for the same id the
        // later one stays, here 'Two', and a message for an id that is not on the page is dropped
        // without an error.
        QString SubjectMessage;
    } cases[] = {
        {"{ result: 'invalid', editMessages: [{ id: 'subject', message: 'Name the fault' }] }",
         "Please correct marked fields", "", "Name the fault"},
        {"{ result: 'invalid', message: 'Not today', editMessages: [{ id: 'subject', message: 'One' }, "
         "{ id: 'subject', message: 'Two' }, { id: 'nowhere', message: 'Lost' }] }",
         "Not today", "", "Two"},
        {"{ result: 'invalid', message: ' ', editMessages: [] }", "Please correct marked fields", "", ""},
        {"{ result: 'Valid' }", "", "'Valid' is no result of a page validation", ""},
        {"undefined", "", "validate function of the page must return an object.", ""},
        {"null", "", "validate function of the page must return an object.", ""},
        {"'valid'", "", "The answer of 'validate' of the edit page must be an object; it is a text.", ""},
        {"{ message: 'Fine' }", "", "Result of the ValidatePageResult must be defined.", ""},
        {"Promise.resolve({ result: 'valid' })", "",
         "validate function of the page must return its result at once, not a promise.", ""},
    };
    for (const auto& [verdict, snackbar, error, subjectMessage] : cases) {
        // Both recorders keep what earlier rows added, so they are emptied before each page opens.
        menuViews->Snackbars.clear();
        menuViews->ErrorPages.clear();
        const auto page = OpenOrder();
        // The parentheses around the verdict matter: without them an arrow function would take the
        // opening brace of an object literal as the start of its body and not return the object.
        data.Js.Eval(u"verdict = () => ("_s + verdict + u")"_s);
        Await(PressAsync(page->PrimaryButtonModel()));
        EXPECT_EQ(menuViews->Snackbars.join(u'|'), snackbar) << verdict;
        // A recorded error page is a text with a bar in it, and the part before the bar is empty
        // here. An expected error therefore gets a leading bar, while no error has to give an
        // entirely empty text.
        EXPECT_EQ(menuViews->ErrorPages.join(u'|'), error.isEmpty() ? QString() : u'|' + error) << verdict;
        const auto subject = std::dynamic_pointer_cast<EditModelBase>(Edit(page, u"subject"_s));
        EXPECT_EQ(subject->PageValidationResult().value_or(QString()), subjectMessage) << verdict;
        EXPECT_TRUE(Saves().isEmpty()) << verdict;
        EXPECT_FALSE(page->IsValid()) << verdict;
    }
}

// After a refused save the page validates later changes by itself. Such a validation may withdraw
// messages and make the page valid, but it must not go on to save what the user has not sent off.
TEST_F(EditPageModelTest, ALaterValidVerdictClearsTheMessagesWithoutSaving) {
    const auto page = OpenOrder();
    // The verdict depends on the subject: 'Leak' is refused and anything else is valid, so the
    // push below is enough to turn it around.
    data.Js.Eval(uR"(verdict = current => current.subject === 'Leak'
        ? { result: 'invalid', editMessages: [{ id: 'subject', message: 'Say more' }] } : { result: 'valid' })"_s);
    Await(PressAsync(page->PrimaryButtonModel()));
    const auto subject = std::dynamic_pointer_cast<EditModelBase>(Edit(page, u"subject"_s));
    EXPECT_EQ(subject->PageValidationResult(), u"Say more"_s);

    Await(host->UpdateDataAsync(ValueMap{{u"subject"_s, u"Leak under the sink"_s}}));
    WaitUntil([&] { return page->IsValid(); });
    // The message is gone altogether, not replaced by an empty text.
    EXPECT_EQ(subject->PageValidationResult(), std::nullopt);
    EXPECT_TRUE(Saves().isEmpty());
}

// Two verdicts are in play at the end: the save's, given for 'Leak', and a newer one for 'Le'. The
// save finishes last, yet the page must go on showing the newer verdict, because that one belongs
// to the values on screen.
TEST_F(EditPageModelTest, AVerdictOnOlderValuesDoesNotOverwriteANewerOne) {
    const auto page = OpenOrder();
    // Valid from three characters on: 'L' and 'Le' are refused with 'Too short', 'Leak' is
    // accepted.
    data.Js.Eval(uR"(verdict = current => current.subject.length > 2 ? { result: 'valid' }
        : { result: 'invalid', editMessages: [{ id: 'subject', message: 'Too short' }] })"_s);
    Await(host->UpdateDataAsync(ValueMap{{u"subject"_s, u"L"_s}}));
    Await(PressAsync(page->PrimaryButtonModel()));
    // The rest of the test relies on this. Without automatic validation the pushes would ask no
    // verdict, and the waits for a changed state would not end.
    ASSERT_TRUE(page->IsAutoValidationOn());
    Await(host->UpdateDataAsync(ValueMap{{u"subject"_s, u"Leak"_s}}));
    WaitUntil([&] { return page->IsValid(); });

    // The save waits; meanwhile the subject becomes too short again, and the page says so.
    data.Js.Eval(u"slow = true"_s);
    Task<> save = PressAsync(page->PrimaryButtonModel());
    // From here the save has its verdict for 'Leak' and is held in the script, so the next push
    // falls between the verdict and the end of the save.
    WaitUntil([&] { return Count(u"held.length"_s) == 1; });
    Await(host->UpdateDataAsync(ValueMap{{u"subject"_s, u"Le"_s}}));
    WaitUntil([&] { return !page->IsValid(); });
    data.Js.Eval(u"release()"_s);
    Await(save);
    // The values are those that were judged at the press. The 'Le' pushed in the meantime does not
    // get into the save.
    EXPECT_EQ(Saves(), QStringList{uR"({"subject":"Leak","serial":"SN-4"})"_s});
    EXPECT_FALSE(page->IsValid()) << "the save's verdict is about the older values";
    const auto subject = std::dynamic_pointer_cast<EditModelBase>(Edit(page, u"subject"_s));
    EXPECT_EQ(subject->PageValidationResult(), u"Too short"_s);
}

// The tap on save commits the field that the user leaves, and that commit's validation may begin while the script
// judges the save: the save still saves what it judged, or says why not.
TEST_F(EditPageModelTest, ASaveThatABackgroundValidationOvertakesStillSavesOrSaysWhyNot) {
    const struct {
        QString Verdict;
        QStringList Saves;
        QStringList Snackbars;
    } cases[] = {
        {u"{ result: 'valid' }"_s, {uR"({"subject":"Leak","serial":"SN-4"})"_s}, {}},
        {u"{ result: 'invalid', message: 'Say more' }"_s, {}, {u"Say more"_s}},
    };
    for (const auto& [verdict, saves, snackbars] : cases) {
        // Puts the script back to refusing, as the row before left its own verdict behind, and
        // empties the saves that this row compares.
        data.Js.Load(u"saves = []; verdict = () => ({ result: 'invalid' });"_s);
        const auto page = OpenOrder();
        // This refused press is there for its side effect: it turns automatic validation on,
        // without which the push below could not start a validation that competes with the save.
        Await(PressAsync(page->PrimaryButtonModel()));
        ASSERT_TRUE(page->IsAutoValidationOn());
        data.Js.Load(u"verdict = () => ("_s + verdict + u");"_s);
        menuViews->Snackbars.clear();

        // Not awaited, so that the push can reach the page while the save is still being judged.
        // The save must neither vanish silently nor take over the new subject: the first row
        // expects 'Leak', not 'Leak under the sink'.
        const Task<> save = PressAsync(page->PrimaryButtonModel());
        Await(host->UpdateDataAsync(ValueMap{{u"subject"_s, u"Leak under the sink"_s}}));
        Await(save);
        EXPECT_EQ(Saves(), saves) << verdict;
        // Exactly one snackbar in the refused row: the one of the press. Whatever validation the
        // push starts adds none of its own.
        EXPECT_EQ(menuViews->Snackbars, snackbars) << verdict;
    }
}

// A save that throws leaves the page in the same state as a refused one, invalid and with
// automatic validation on, and the page is not left, so the user's values are still there for
// another attempt.
TEST_F(EditPageModelTest, ARejectedSaveEndsOnTheErrorPageAndStays) {
    const auto page = OpenOrder(u"{ saveAsync: async () => { throw new Error('Disk full'); } }"_s);
    Await(PressAsync(page->PrimaryButtonModel()));
    ASSERT_EQ(menuViews->ErrorPages.size(), 1);
    EXPECT_TRUE(menuViews->ErrorPages[0].contains(u"Disk full"_s));
    EXPECT_EQ(stack->BackNavigations, 0);
    EXPECT_FALSE(page->IsValid());
    EXPECT_TRUE(page->IsAutoValidationOn());
}

// A later run that fails (a synchronization changed the record under the form) keeps a page whose inputs the user
// changed, and shows the failure above it; an untouched page gives way to the error page.
TEST_F(EditPageModelTest, ALaterRunThatFailsKeepsWhatTheUserTyped) {
    const struct {
        // Names the row in the trace; the three failures happen at different depths: in the
        // generator, in the mode, and in the children after the props were read.
        const char* Failure;
        QString Page;
        QString Message;
    } failures[] = {
        {"the generator throws", "() => { throw new Error('The order is gone'); }", "The order is gone"},
        {"the structure is refused", "() => order({ mode: 'Edit', title: 'Other' })",
         "'Edit' is no mode of the edit page"},
        // The props are fine; what is refused comes after them.
        {"the tabs are refused",
         "() => { const page = order({ title: 'Other', saveAsync: async () => { saves.push('stale'); } });"
         " page.children.push({ type: 'noteCard', id: 'late' }); return page; }",
         "Cannot mix Tabs and Elements."},
    };
    for (const auto& [failure, failing, message] : failures) {
        // Each failure is run twice, as the outcome depends on whether the inputs have changed.
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(Format("{}, {}", failure, typed ? "typed" : "untouched"));
            menuViews->ErrorPages.clear();
            const auto page = OpenOrder();
            if (typed)
                Await(page->UpdateDataAsync({{u"subject"_s, u"Typed"_s}}));
            Change(host, failing);
            if (typed) {
                // The very same model object, not an equal one: a rebuilt page would have lost the
                // typed value.
                EXPECT_EQ(ModelOf<EditPageModel>(host), page);
                EXPECT_EQ(Edit(page, u"subject"_s)->CurrentValue(), "Typed");
                ASSERT_EQ(menuViews->ErrorPages.size(), 1);
                EXPECT_TRUE(menuViews->ErrorPages[0].contains(message)) << menuViews->ErrorPages[0].toStdString();
                // Nothing of the refused run's props: the save is the one that the user's page had.
                EXPECT_EQ(page->Title(), "Order");
                Await(PressAsync(page->PrimaryButtonModel()));
                // The refused run for the tabs carries a `saveAsync` that would push 'stale'. If
                // its props had been taken over before its children were checked, the press would
                // show it here.
                EXPECT_FALSE(Saves().contains(u"stale"_s));
            } else {
                // Here the error page is the host's own model and replaces the form, so nothing is
                // recorded as shown above a page.
                const auto error = std::dynamic_pointer_cast<ErrorPageModel>(host->Model());
                ASSERT_TRUE(error);
                EXPECT_TRUE(menuViews->ErrorPages.isEmpty());
            }
        }
    }
}

// The page's way out after a save is either the script's close action or a step back, not both.
// Unlike `deleteAsync`, which an update may omit and keep, a close action that an update omits is
// gone.
TEST_F(EditPageModelTest, ACloseActionTakesThePlaceOfGoingBackUntilAnUpdateDropsIt) {
    const auto page = OpenOrder(u"{ closeActionAsync: async () => closes++ }"_s);
    Await(PressAsync(page->PrimaryButtonModel()));
    EXPECT_EQ(Count(u"closes"_s), 1);
    EXPECT_EQ(stack->BackNavigations, 0);

    // A page that stays after its save takes updates again once it is shown.
    host->NotifyGetVisible();
    Change(host, u"() => order({})"_s);
    Await(PressAsync(page->PrimaryButtonModel()));
    // Still 1 from the first save: the second one went back instead.
    EXPECT_EQ(Count(u"closes"_s), 1);
    EXPECT_EQ(stack->BackNavigations, 1);
}

TEST_F(EditPageModelTest, TheTrashButtonDeletesWithTheLatestFunctionAndStaysWhenItFails) {
    const auto page = OpenOrder(u"{ mode: 'edit', deleteAsync: async () => deletes++ }"_s);
    // An update without `deleteAsync` keeps the one before.
    Change(host, u"() => order({ mode: 'edit' })"_s);
    // Calls the button's action directly. It is fetched from the page's button again after the
    // next update, so that the newer function is the one that runs.
    Await(page->TrashButtonModel()->ActionAsync()(nullptr));
    EXPECT_EQ(Count(u"deletes"_s), 1);
    EXPECT_EQ(stack->BackNavigations, 1);

    // The successful delete has already left the page once, so the page has to be shown again
    // before the next update can reach it.
    host->NotifyGetVisible();
    Change(host, u"() => order({ mode: 'edit', deleteAsync: async () => { throw new Error('Locked'); } })"_s);
    Await(page->TrashButtonModel()->ActionAsync()(nullptr));
    ASSERT_EQ(menuViews->ErrorPages.size(), 1);
    EXPECT_TRUE(menuViews->ErrorPages[0].contains(u"Locked"_s));
    // Still the one step of the first delete. The failed one shows its error and adds no step.
    EXPECT_EQ(stack->BackNavigations, 1);
}

// `JSON.stringify` writes NaN, the infinities and an invalid Date as null, so such a value would
// be saved as "nothing" without a word. It is refused when it is pushed, where the script can
// still be told which edit it was for.
TEST_F(EditPageModelTest, AValueThatJsonWouldMakeNullIsRefusedByTheEditsIdAndTheEditKeepsItsValue) {
    data.Js.Load(u"var opts, outcome;"_s);
    // The generator keeps its second argument, so that the test can call `updateData` from the
    // script and see the promise as an author would.
    host = OpenPage(u"(props, options) => { opts = options; return order({}); }"_s);
    const auto page = ModelOf<EditPageModel>(host);
    for (const auto& [value, described] : {std::pair{"NaN", "it is NaN"},
                                           {"-Infinity", "it is -Infinity"},
                                           {"new Date('soon')", "it is an invalid Date"},
                                           {"moment.invalid()", "it is an invalid Date"}}) {
        // The outcome is cleared before the call, or the wait below would end at once on the
        // previous row's text. Both ways to end set it, so an update that was wrongly accepted
        // gives 'resolved' and a failed expectation instead of an endless wait. The doubled braces
        // are single ones after formatting.
        data.Js.Load(Format("outcome = undefined; opts.updateData({{ subject: {} }})"
                            ".then(() => outcome = 'resolved', error => outcome = error.message);",
                            value));
        WaitUntil([&] { return !data.Js.Eval(u"outcome"_s).IsUndefined(); });
        const QString outcome = data.Js.Eval(u"outcome"_s).AsString();
        EXPECT_TRUE(outcome.contains(u"'subject'"_s) && outcome.contains(described)) << value << ": " << outcome;
        EXPECT_EQ(Edit(page, u"subject"_s)->CurrentValue(), u"Leak"_s) << value;
    }
    // The refusal goes to the caller's promise alone; it does not also put an error page before
    // the user.
    EXPECT_TRUE(menuViews->ErrorPages.isEmpty()) << menuViews->ErrorPages.join(u'\n');
}

TEST_F(EditPageModelTest, TheScriptReadsAndWritesTheEditsOfAllTabs) {
    // Keeps the second argument as text, so that the values given to the script can be compared
    // once the call is over.
    data.Js.Load(uR"(var seen;
        async function pending(affected, values) { seen = JSON.stringify(values); return { message: 'Discard?' }; })"_s);
    const auto page = OpenOrder(u"{ onCloseWithPendingData: pending }"_s);
    // Adds an element that is no edit to the first tab. It must not appear among the keys of the
    // data, and its id must be treated by a push like one that does not exist.
    Change(host, uR"(() => { const page = order({ onCloseWithPendingData: pending });
        page.children[0].children.push({ type: 'noteCard', id: 'hint', props: { title: 'Hint', text: 'Text' } });
        return page; })"_s);
    EXPECT_EQ(Await(host->GetDataAsync()).AsMap().Keys(), (QStringList{u"subject"_s, u"serial"_s}));
    // Running the generator again is no change by the user, so the page still counts as untouched.
    EXPECT_FALSE(Await(page->GetDoInputsHaveChangedAsync()));

    // Ids of no edit, and of an element that is no edit, are left, and named to the author; the others have their
    // values.
    const LogCapture log;
    Await(host->UpdateDataAsync(ValueMap{{u"serial"_s, u"SN-99"_s}, {u"nowhere"_s, u"x"_s}, {u"hint"_s, u"y"_s}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "updateData names no edit on screen of the id 'nowhere', 'hint', and "
                                             "leaves it; the edits on screen are 'subject', 'serial'."));
    EXPECT_EQ(Await(host->GetDataAsync()).AsMap()[u"serial"_s].AsString(), "SN-99");
    EXPECT_TRUE(Await(page->GetDoInputsHaveChangedAsync()));
    // The script's message is handed on as the question to ask. What it saw has the pushed 'SN-99'
    // as the current serial and 'SN-4' as the original one, so a push moves the current values and
    // leaves the baseline alone.
    EXPECT_EQ(Await(page->ExecuteOnCloseWithPendingData()({})), u"Discard?"_s);
    EXPECT_EQ(
        data.Js.Eval(u"seen"_s).AsString(),
        uR"({"currentValues":{"subject":"Leak","serial":"SN-99"},"originalValues":{"subject":"Leak","serial":"SN-4"}})"_s);
}

// A choice that may stay empty is saved as null when the user leaves it alone, with or without a "Not selected".
TEST_F(EditPageModelTest, AnUntouchedDropdownThatMayStayEmptySavesNull) {
    for (const QString& options : {u"[{ value: 'a', caption: 'A' }]"_s, u"[{ value: null, caption: 'None' }]"_s}) {
        data.Js.Eval(u"saves = []"_s);
        const auto page = OpenPage(u"() => ({ type: 'editPage', props: { id: 'order', mode: 'add', "
                                   u"validate: () => ({ result: 'valid' }), "
                                   u"saveAsync: async current => { saves.push(JSON.stringify(current)); } }, "
                                   u"children: [{ type: 'dropdownEdit', id: 'kind', props: { caption: 'Kind', "
                                   u"isNullAllowed: true, options: "_s +
                                   options + u" } }] })"_s);
        Await(PressAsync(ModelOf<EditPageModel>(page)->PrimaryButtonModel()));
        EXPECT_EQ(Saves(), QStringList{uR"({"kind":null})"_s}) << options;
    }
}

// The close guard asks only where the user changed something: a choice left alone is no change, also one that the
// script gave no value for; the page saves it untouched only where it may stay as it is.
TEST_F(EditPageModelTest, AnUntouchedChoiceIsNoChangeAndIsSavedOnlyWhereItMayStayAsItIs) {
    const QString options = u"options: [{ value: 'a', caption: 'A' }, { value: 'b', caption: 'B' }]"_s;
    // Two dependent levels: 'part' takes its options from the one chosen in 'kind'. The value is
    // therefore a list with one entry per level, as in the pushed 'a' and 'x'.
    const QString levels = u"dropDowns: [{ id: 'kind' }, { id: 'part' }], options: [{ value: 'a', caption: 'A', "
                           u"options: [{ value: 'x', caption: 'X' }] }]"_s;
    const QString listed = u"getOptionsAsync: async () => [{ id: 'a', caption: 'A', value: 'a' }]"_s;
    struct Case {
        // A fragment of script that is put behind an opened quote: it starts with the type's name,
        // closes the quote and gives the props. The brace of the element itself is closed by the
        // generator text below.
        QString Edit;
        /// What an untouched page saves; none where it refuses the save, and not judged here for the auto-complete
        /// edit, whose validity before its options come is its own.
        std::optional<QString> Saved;
        // A value that differs from the untouched state and that this kind of edit accepts: a
        // text, a boolean, or a list for the two levels.
        Value Pushed;
        bool JudgeSave = true;
    };
    const QList<Case> cases{
        {u"singleSelectionEdit', props: { isEmptySelectionAllowed: true, %1 }"_s.arg(options), u"null"_s, u"b"_s},
        {u"singleSelectionEdit', props: { %1 }"_s.arg(options), std::nullopt, u"b"_s},
        {u"singleSelectionEdit', props: { style: 'dropdown', %1 }"_s.arg(options), std::nullopt, u"b"_s},
        {u"singleSelectionEdit', props: { isEmptySelectionAllowed: true, options: [{ value: true, caption: 'Y' }] }"_s,
         u"null"_s, true},
        {u"dropdownEdit', props: { %1 }"_s.arg(options), std::nullopt, u"b"_s},
        {u"checkboxEdit', props: { label: 'Yes' }"_s, u"false"_s, true},
        {u"multiDropdownEdit', props: { values: [], %1 }"_s.arg(levels), std::nullopt, ValueList{u"a"_s, u"x"_s}},
        {u"multiDropdownEdit', props: { %1 }"_s.arg(levels), std::nullopt, ValueList{u"a"_s, u"x"_s}},
        {u"autoCompleteDropdownEdit', props: { %1 }"_s.arg(listed), std::nullopt, u"a"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Edit.toStdString());
        data.Js.Eval(u"saves = []"_s);
        // `String` around the JSON text makes a missing value visible: `JSON.stringify` of
        // undefined gives undefined, which becomes the text 'undefined' and so cannot be mistaken
        // for null.
        const auto page = OpenPage(u"() => ({ type: 'editPage', props: { id: 'order', mode: 'add', "
                                   u"validate: () => ({ result: 'valid' }), "
                                   u"saveAsync: async current => { saves.push(String(JSON.stringify(current.c))); } }, "
                                   u"children: [{ id: 'c', type: '"_s +
                                   c.Edit + u" }] })"_s);
        const auto model = ModelOf<EditPageModel>(page);
        ASSERT_TRUE(Edit(model, u"c"_s));
        // Asked before the press, while nothing has touched the page yet.
        EXPECT_FALSE(Await(model->GetDoInputsHaveChangedAsync()));
        Await(PressAsync(model->PrimaryButtonModel()));
        if (c.JudgeSave)
            EXPECT_EQ(Saves(), c.Saved ? QStringList{*c.Saved} : QStringList());
        Await(page->UpdateDataAsync(ValueMap{{u"c"_s, c.Pushed}}));
        EXPECT_TRUE(Await(model->GetDoInputsHaveChangedAsync()));
    }
}

TEST_F(EditPageModelTest, APushedNumberThatTheEditCannotHoldIsRefusedWithTheEditsIdAndChangesNothing) {
    OpenOrder();
    Change(host, uR"(() => { const page = order({});
        page.children[0].children.push({ type: 'durationEdit', id: 'worked', props: { value: 30, stepValue: 5 } });
        return page; })"_s);
    // The bad number is pushed along with a good text, and the update as a whole is refused with
    // an error that names the edit at fault.
    EXPECT_THROWS(Await(host->UpdateDataAsync(ValueMap{{u"subject"_s, u"Drip"_s}, {u"worked"_s, qQNaN()}})),
                  ScriptOptionException,
                  "The value of 'worked' must be a number of minutes, at most 7.9e28 in size; it is NaN.");
    // This local hides the fixture's `data` for the rest of the test, so nothing below it can
    // reach the script through that name.
    const ValueMap data = Await(host->GetDataAsync()).AsMap();
    EXPECT_EQ(data[u"worked"_s].ToString(), "30");
}

// A number for a day, as Date.now() gives, once cleared the user's date and saved null: it is refused under the edit's
// id, and the day stays.
TEST_F(EditPageModelTest, APushedNumberForADayIsRefusedWithTheEditsIdAndTheDayStays) {
    // Fixes the time and the time zone for the length of the test, so the result does not hang on
    // the machine's own.
    const ScopedService clock{Service::DateTimeService,
                              std::make_shared<ManualClock>(u"2024-03-02T09:05:07Z", "Europe/Berlin")};
    OpenOrder();
    Change(host, uR"(() => { const page = order({});
        page.children[0].children.push({ type: 'dateEdit', id: 'due', props: { value: '2024-03-12',
            isNullAllowed: true } });
        return page; })"_s);
    const Value before = Await(host->GetDataAsync())[u"due"_s];
    // Makes sure there is a day to lose. If the edit had started empty, the comparison at the end
    // would also hold for a value that had been cleared.
    ASSERT_TRUE(before.IsDateTime());
    // The number is evaluated in the script and so arrives as a script's number does, which is the
    // case this is about.
    EXPECT_THROWS(Await(host->UpdateDataAsync(ValueMap{{u"due"_s, data.Js.Eval(u"42"_s)}})), ScriptOptionException,
                  "The value of 'due' must be a Date or an ISO 8601 text; it is the number 42.");
    EXPECT_EQ(Await(host->GetDataAsync())[u"due"_s], before);
}

TEST_F(EditPageModelTest, APushedValueForTheSignaturePairIsRefusedUnderItsId) {
    OpenOrder();
    Change(host, uR"(() => { const page = order({});
        page.children[0].children.push({ type: 'signatureEdit', id: 'signed', props: { customer: { id: 'c',
            name: 'Ada' } } });
        return page; })"_s);
    // Even a push to an edit that no update can set must say so, naming the id; silently leaving
    // it would look to the author like success.
    EXPECT_THROWS(Await(host->UpdateDataAsync(ValueMap{{u"signed"_s, u"Bob"_s}})), ScriptOptionException,
                  "The value of 'signed' must be left to the signers, as updateData sets no signatureEdit; it is a "
                  "text.");
}

// The duplicate is found when the values are gathered, not when the page is built: the second run
// is accepted, and reading the data or saving then fails. With two values under one key, one of
// them would be lost.
TEST_F(EditPageModelTest, EditsOfTwoTabsThatShareAnIdNeitherGiveDataNorSave) {
    const auto page = OpenOrder();
    Change(host, uR"(() => { const page = order({});
        page.children[1].children[0].id = 'subject';
        return page; })"_s);
    // A direct caller gets the exception, while the button press below turns the same fault into
    // an error page for the user.
    EXPECT_THROW(Await(host->GetDataAsync()), ArgumentException);
    Await(PressAsync(page->PrimaryButtonModel()));
    EXPECT_EQ(menuViews->ErrorPages,
              QStringList{u"|Id 'subject' is used more than once. The ids on a page must be unique."_s});
    EXPECT_TRUE(Saves().isEmpty());
}

// An edit without id would give its value to no save; the save is refused by the edit's type until it has one.
TEST_F(EditPageModelTest, AnEditWithoutIdIsRefusedAtTheSave) {
    const auto page = OpenOrder();
    Change(host, uR"(() => { const page = order({});
        page.children[1].children.push({ type: 'textEdit', props: { caption: 'Note' } });
        return page; })"_s);
    // The message names the type of the edit, as there is no id to name it by.
    Await(PressAsync(page->PrimaryButtonModel()));
    EXPECT_EQ(menuViews->ErrorPages,
              QStringList{u"|An edit of type 'textEdit' has no id, so its value cannot be saved. "
                          u"Every edit on the page needs an id."_s});
    EXPECT_TRUE(Saves().isEmpty());

    // The same page object is used again. The refusal left nothing behind that would block it once
    // the generator gives proper ids.
    Change(host, u"() => order({})"_s);
    Await(PressAsync(page->PrimaryButtonModel()));
    EXPECT_EQ(Saves().size(), 1) << "once every edit has an id";
}

/// The real stack of pages under an edit page.
class EditPageOnStackTest : public EditPageTest {
protected:
    // Swaps the navigation service for the one of `pages`. The member is declared further down but
    // is already built here, since members are constructed before the constructor's body runs.
    EditPageOnStackTest() {
        Service::Navigation.Reset();
        Service::Navigation.Set(pages.navigation);
    }

    PagesOnStack pages;
};

// The back key and a link leave a page whatever its script still does. A page that goes back once the script's
// work has ended must then close none of the pages that the user went to.
TEST_F(EditPageOnStackTest, ACallerThatGoesBackAfterTheScriptLeavesThePagesThatTheUserWentTo) {
    // Turns a pointer to one of the page's button getters into a function that presses that button
    // on a given page. The page is passed in later because each run opens a new one.
    const auto press = [](auto button) {
        return [button](EditPageModel& page) { return PressAsync((page.*button)()); };
    };
    // Six ways to end up going back, each combined with the two ways to leave below. The rows
    // share no code path in the test beyond the release, so a caller that forgets to check whether
    // its page is still on top is named in the failure.
    const struct {
        const char* Caller;
        // The body of an arrow function. In the last row a comma expression stores the options
        // first and then yields the page.
        QString Page;
        bool FromSearchPage;
        std::function<Task<>(EditPageModel&)> Run;
    } callers[] = {
        {"save and back", "order({ mode: 'edit' })", false, press(&EditPageModel::PrimaryButtonModel)},
        {"add and back past the search page", "order({ mode: 'add' })", true,
         press(&EditPageModel::PrimaryButtonModel)},
        {"Add & Back", "order({ mode: 'add' })", true, press(&EditPageModel::SecondaryButtonModel)},
        {"Add & New", "order({ mode: 'addMultiple' })", false, press(&EditPageModel::SecondaryButtonModel)},
        {"delete", "order({ mode: 'edit', deleteAsync: async () => { await new Promise(r => held.push(r)); } })", false,
         [](EditPageModel& page) { return page.TrashButtonModel()->ActionAsync()(nullptr); }},
        {"the script's close", "(opts = options, order({ mode: 'edit' }))", false,
         [this](EditPageModel&) {
             // This row presses no button. The script starts its own work without anyone awaiting
             // it, so the returned task says nothing about its end; the rise of `closes` does.
             data.Js.Eval(
                 u"void (async () => { await new Promise(r => held.push(r)); await opts.close(); closes++; })()"_s);
             return Task<>();
         }},
    };
    const std::pair<const char*, std::function<Task<>()>> leaves[] = {
        {"back key", [this] { return Task<>(pages.navigation->HandleHardwareBackAsync()); }},
        {"link", [this] { return pages.navigation->NavigateToAsync(PagesOnStack::Named(u"link"_s)); }},
    };
    data.Js.Load(u"var opts;"_s);
    // Holds the saves. The delete and the script's close push their own promise into `held`, so
    // that the one wait below fits all the rows.
    data.Js.Eval(u"slow = true"_s);
    for (const auto& caller : callers) {
        for (const auto& [leave, run] : leaves) {
            // Given from the bottom up, unlike the list of the substitute stack. Two ordinary
            // pages lie beneath so that a step too many shows: after the back key 'detail' is on
            // top, and a late second step would close it.
            QList<NavigationUri> beneath{PagesOnStack::Named(u"orders"_s), PagesOnStack::Named(u"detail"_s)};
            if (caller.FromSearchPage)
                beneath.append(SearchPageUri());
            pages.Open(beneath + QList{OwnUri()});
            host = OpenPage(u"(props, options) => "_s + caller.Page);
            const auto page = ModelOf<EditPageModel>(host);
            ASSERT_EQ(page->IsOpenedFromSearchPage(), caller.FromSearchPage) << caller.Caller;
            // The counter goes on over all runs, so the end of this run's close is seen by
            // comparison with its value now.
            const int closes = Count(u"closes"_s);
            Task<> running = caller.Run(*page);
            WaitUntil([&] { return Count(u"held.length"_s) == 1; });
            // The user leaves while the script is still held; what the stack looks like right
            // after this is what has to remain.
            Await(run());
            // The entries themselves: a page renewed in place would show the same targets.
            const auto left = pages.navigation->GetNavigationStackEntries();
            data.Js.Eval(u"release()"_s);
            Await(std::move(running));
            // Recognises the row of the script's close by its text, as its task ended before the
            // close did.
            if (caller.Page.startsWith(u"(opts"_s))
                WaitUntil([&] { return Count(u"closes"_s) > closes; });
            EXPECT_EQ(pages.navigation->GetNavigationStackEntries(), left) << caller.Caller << " after the " << leave;
            EXPECT_TRUE(menuViews->ErrorPages.isEmpty()) << caller.Caller << " after the " << leave;
        }
    }
}

// Without a wait the same callers go back from the page on top, past the search page where one opened it.
TEST_F(EditPageOnStackTest, ACallerThatWasNotLeftGoesBackFromItsPage) {
    const NavigationUri orders = PagesOnStack::Named(u"orders"_s);
    pages.Open({orders, SearchPageUri(), OwnUri()});
    Await(PressAsync(OpenOrder(u"{ mode: 'add' }"_s)->PrimaryButtonModel()));
    // The edit page and the search page are both gone.
    EXPECT_EQ(pages.Targets(), QStringList{orders.ToString()});

    pages.Open({orders, OwnUri()});
    Await(PressAsync(OpenOrder(u"{ mode: 'addMultiple' }"_s)->SecondaryButtonModel()));
    // The targets are read from the top down: a new edit page lies over the orders, and the old
    // one is not left beneath it.
    EXPECT_EQ(pages.Targets(), (QStringList{OwnUri().ToString(), orders.ToString()})) << "a fresh page";

    data.Js.Load(u"var opts;"_s);
    pages.Open({orders, OwnUri()});
    host = OpenPage(u"(props, options) => (opts = options, order({ mode: 'edit' }))"_s);
    data.Js.Eval(u"await opts.close()"_s);
    EXPECT_EQ(pages.Targets(), QStringList{orders.ToString()});
}

// In an editing session the user's save or delete is what leaving keeps: going back by itself would otherwise discard
// the session that holds it.
TEST_F(EditPageOnStackTest, APageThatLeavesAfterItsOwnSaveKeepsItsEditingSession) {
    const auto press = [](auto button) {
        return [button](EditPageModel& page) { return PressAsync((page.*button)()); };
    };
    const struct {
        const char* Caller;
        const char* Mode;
        bool FromSearchPage;
        std::function<Task<>(EditPageModel&)> Run;
        // What the database must hold in the end. The delete row expects 'Gone', which its
        // `deleteAsync` writes, and not the typed 'Burst'.
        const char* Subject;
    } callers[] = {
        {"save", "edit", false, press(&EditPageModel::PrimaryButtonModel), "Burst"},
        {"add past the search page", "add", true, press(&EditPageModel::PrimaryButtonModel), "Burst"},
        {"Add & Back", "add", true, press(&EditPageModel::SecondaryButtonModel), "Burst"},
        {"Add & New", "addMultiple", false, press(&EditPageModel::SecondaryButtonModel), "Burst"},
        {"delete", "edit", false, [](EditPageModel& page) { return page.TrashButtonModel()->ActionAsync()(nullptr); },
         "Gone"},
    };
    // Saves the record through `data.saveAsync`, so that the change goes through the page's
    // editing session rather than straight past it.
    data.Js.Load(uR"(
        async function rename(subject) {
            await data.saveAsync(async api => api.updateAsync(await load('Order', 'o1'), { Subject: subject }));
        })"_s);
    for (const auto& caller : callers) {
        SCOPED_TRACE(caller.Caller);
        // Puts the subject back, because the 'Burst' of one row would let the next one pass
        // without having stored anything.
        data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Leak' })"_s);
        QList<NavigationUri> beneath{PagesOnStack::Named(u"orders"_s)};
        if (caller.FromSearchPage)
            beneath.append(SearchPageUri());
        pages.Open(beneath + QList{OwnUri()});
        data.Js.Load(Format("var page = () => order({{ mode: '{}', saveAsync: async values => rename(values.subject), "
                            "deleteAsync: async () => rename('Gone') }});",
                            caller.Mode));
        host = Open({.Generator = u"() => page()"_s, .Options = u"({ transientSession: { id: 'parts' } })"_s});
        ASSERT_TRUE(host->RunsInTransientSession());
        const auto page = ModelOf<EditPageModel>(host);
        Await(page->UpdateDataAsync({{u"subject"_s, u"Burst"_s}}));
        // The entry itself is kept, not its address. "Add & New" ends on a page with the same
        // address, so comparing addresses could not tell that the old page was left.
        const auto shown = pages.navigation->GetCurrentNavigationStackEntry();
        Await(caller.Run(*page));
        ASSERT_NE(pages.navigation->GetCurrentNavigationStackEntry(), shown) << "the page was left";
        // As the navigation tells a page that it closes.
        Await(host->NotifyGetHiddenAsync(true));
        // Reads the table by SQL after the page was told that it closes, so a change that was
        // discarded with the session shows up as 'Leak'.
        EXPECT_EQ(data.Database.Column(u"SELECT Subject FROM `Order` WHERE `$uid` = 'o1'"_s).value(0).ToString(),
                  caller.Subject);
        EXPECT_TRUE(menuViews->ErrorPages.isEmpty());
    }
}

// The order of the bases counts: the faulty disk is set up before the fixture that uses the
// database and is torn down after it.
class EditPageOnAFaultyDiskTest : public OnAFaultyDisk, public EditPageOnStackTest {};

// The session's commit fails after the save: the user must hear of it, and keeps the page with the values, which a
// second save stores.
TEST_F(EditPageOnAFaultyDiskTest, ASessionThatTheDatabaseFailsToCommitAfterTheSaveIsShownAndThePageStays) {
    // The script stores the subject first and then waits for `proceed`. This gives the test a
    // point after the save into the session and before the commit, where the disk can be filled.
    data.Js.Load(uR"(
        var proceed;
        var page = () => order({ mode: 'edit', saveAsync: async values => {
            await data.saveAsync(async api => api.updateAsync(await load('Order', 'o1'), { Subject: values.subject }));
            await new Promise(resolve => proceed = resolve);
        } });)"_s);
    pages.Open({PagesOnStack::Named(u"orders"_s), OwnUri()});
    host = Open({.Generator = u"() => page()"_s, .Options = u"({ transientSession: { id: 'parts' } })"_s});
    const auto page = ModelOf<EditPageModel>(host);
    Await(page->UpdateDataAsync({{u"subject"_s, u"Burst"_s}}));
    const auto shown = pages.navigation->GetCurrentNavigationStackEntry();
    Task<> save = PressAsync(page->PrimaryButtonModel());
    // `proceed` is set after the stored change has come back, so once it exists the save itself
    // has succeeded and what fails next is the commit.
    WaitUntil([&] { return !data.Js.Eval(u"proceed === undefined"_s).AsBool(); });
    disk.SetFull(true);
    // Also clears the variable. Otherwise the wait of the second save would find the old function
    // and go on before that save had got so far.
    data.Js.Eval(u"(proceed(), proceed = undefined)"_s);
    Await(std::move(save));
    disk.SetFull(false);
    ASSERT_EQ(menuViews->ErrorPages.size(), 1);
    EXPECT_TRUE(menuViews->ErrorPages[0].contains(u"disk is full"_s)) << menuViews->ErrorPages[0].toStdString();
    EXPECT_EQ(pages.navigation->GetCurrentNavigationStackEntry(), shown);
    // Nothing of the failed commit is in the table; the value is the one from before the save.
    EXPECT_EQ(data.Database.Column(u"SELECT Subject FROM `Order` WHERE `$uid` = 'o1'"_s).value(0).ToString(), "Leak");

    save = PressAsync(page->PrimaryButtonModel());
    WaitUntil([&] { return !data.Js.Eval(u"proceed === undefined"_s).AsBool(); });
    data.Js.Eval(u"proceed()"_s);
    Await(std::move(save));
    EXPECT_NE(pages.navigation->GetCurrentNavigationStackEntry(), shown) << "the page was left";
    EXPECT_EQ(data.Database.Column(u"SELECT Subject FROM `Order` WHERE `$uid` = 'o1'"_s).value(0).ToString(), "Burst");
    // Still the error of the first attempt; the second one added none.
    EXPECT_EQ(menuViews->ErrorPages.size(), 1);
}

// A save whose closing action keeps the page: the page takes the updates that the action asks for, and a later save
// that the script refuses validates each correction again.
TEST_F(EditPageOnStackTest, APageThatStaysAfterItsSaveRunsAgainAndFollowsCorrections) {
    data.Js.Load(u"var opts;"_s);
    pages.Open({PagesOnStack::Named(u"orders"_s), OwnUri()});
    // The close action counts itself and then asks for an update of its own page, in the middle of
    // the save that called it. Since it does not close anything, the page stays.
    host = OpenPage(uR"((props, options) => (opts = options, order({ mode: 'edit',
        closeActionAsync: async () => { closes++; await opts.update({ uid: 'o1', round: 2 }); } })))"_s);
    const auto page = ModelOf<EditPageModel>(host);
    const int runs = Runs();
    Await(PressAsync(page->PrimaryButtonModel()));
    EXPECT_EQ(Count(u"closes"_s), 1);
    // The update may run after the press has ended, so the test waits for the generator to be
    // called again before it compares the models.
    WaitUntil([&] { return Runs() > runs; });
    Settle(host);
    EXPECT_EQ(ModelOf<EditPageModel>(host), page);

    data.Js.Eval(u"verdict = () => ({ result: 'invalid', message: 'No' })"_s);
    Await(PressAsync(page->PrimaryButtonModel()));
    // The one save is that of the first press; the refused press added none.
    EXPECT_EQ(Saves().size(), 1);
    ASSERT_TRUE(page->IsAutoValidationOn());
    const int validations = Count(u"validations"_s);
    data.Js.Eval(u"verdict = () => ({ result: 'valid' })"_s);
    Await(host->UpdateDataAsync(ValueMap{{u"subject"_s, u"Fixed"_s}}));
    // Both conditions are needed: the higher count proves that the script was asked about this
    // correction, and the valid page that its answer was taken.
    WaitUntil([&] { return Count(u"validations"_s) > validations && page->IsValid(); });
    EXPECT_EQ(pages.Targets().size(), 2) << "the page stays";
}

} // namespace
} // namespace Korvid
