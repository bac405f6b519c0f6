/*
 * Checks the view models between an auto-complete edit and its views: the suggestion menu with its
 * footer, feedback and scanner button, and the list page with its caption and trailing button. The
 * menu tests at the top call static functions with plain lists and validation results. The others
 * build an edit over the script's parts, put a Menu or a page view model on it, drive the edit by
 * typing or scanning, and read the result from either side. Tests that scan register the fake
 * scanner in a component repository first and hold that registration in a ScopedService until they
 * end.
 */
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "support/navigation/QueuedBarcodeScanner.h"
#include "ui/edits/autocomplete/AutoCompleteEditTest.h"
#include "ui/edits/autocomplete/menu/AutoCompleteEditMenuViewModel.h"
#include "ui/edits/autocomplete/pages/AutoCompleteEditPageListViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"

namespace Korvid {
namespace {

using Menu = AutoCompleteEditMenuViewModel;

// Each caption also serves as id and value, so an empty caption gives an option that is blank in
// all three.
ObjectList<AutoCompleteEditOption> OptionsCaptioned(const QStringList& captions) {
    ObjectList<AutoCompleteEditOption> options;
    for (const QString& caption : captions)
        options.append(Make<AutoCompleteEditOption>(caption, caption, caption, QString(), std::nullopt, true));
    return options;
}

ObjectList<AutoCompleteEditOption> Options(int count) {
    QStringList captions;
    for (int i = 1; i <= count; ++i)
        captions.append(u"Part %1"_s.arg(i));
    return OptionsCaptioned(captions);
}

TEST(AutoCompleteEditMenuTest, ShowsAtMostFourSuggestionsAndCountsTheRestInTheFooter) {
    struct Case {
        int matches;
        QString text;
        bool useRow;
        QString assistive;
        int rows;
        QString footer;
    };
    // The menu has four places, and a use row or an assistive text takes one of them; both
    // together still take just one, as the last case shows. The footer's number is that of all
    // matches, not of the ones left out: 7 matches in 4 rows give "View More (7)". "More" appears
    // when the matches exceed the rows, so 4 matches read "View (4)" in 4 rows but "View More (4)"
    // in 3. An empty text turns the footer into "View All".
    const QList<Case> cases{
        {0, u"x"_s, false, u""_s, 0, u"No Results"_s},
        {10, u""_s, false, u""_s, 4, u"View All (10)"_s},
        {7, u"Pa"_s, false, u""_s, 4, u"View More (7)"_s},
        {2, u"Pa"_s, false, u""_s, 2, u"View (2)"_s},
        {4, u"Pa"_s, false, u"Too short"_s, 3, u"View More (4)"_s},
        {4, u"Pa"_s, false, u""_s, 4, u"View (4)"_s},
        {4, u"Pa"_s, true, u""_s, 3, u"View More (4)"_s},
        {4, u"Pa"_s, true, u"Too short"_s, 3, u"View More (4)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footer.toStdString());
        const ObjectList<AutoCompleteEditOption> matches = Options(c.matches);
        const auto rows = Menu::GetOptionsForMenu(c.useRow, c.assistive, matches);
        EXPECT_EQ(rows.size(), c.rows);
        // The footer gets the number of rows that were really handed out, since that number
        // decides between "View" and "View More".
        EXPECT_EQ(Menu::GetButtonCaption(matches, c.text, int(rows.size())), c.footer);
    }
    // Options without a caption are neither shown nor counted.
    const auto blank = OptionsCaptioned({u""_s, u""_s});
    // The list has two entries, but neither has a caption, so both functions must treat it as
    // empty.
    EXPECT_TRUE(Menu::GetOptionsForMenu(false, u""_s, blank).isEmpty());
    EXPECT_EQ(Menu::GetButtonCaption(blank, u"x"_s, 0), u"No Results"_s);
}

TEST(AutoCompleteEditMenuTest, ColoursTheFeedbackByItsStatusAndSilencesADropdownThatWaits) {
    const ValidationResult notYet{.Status = ValidationResultOption::NotYetValid, .AssistiveText = u"Choose"_s};
    const ValidationResult invalid{.Status = ValidationResultOption::Invalid, .AssistiveText = u"No option found"_s};
    ValidationResult invalidInitial = invalid;
    // The same failure on a value that still equals the initial one is toned down from the danger
    // to the attention colour.
    invalidInitial.CurrentValueEqualsInitialValue = true;
    using Result = std::pair<QString, ApplicationStyle>;
    EXPECT_EQ(Menu::GetAssistiveTextInMenu(true, std::nullopt),
              Result(QString(), ApplicationStyle::Neutral_Intensity400));
    EXPECT_EQ(Menu::GetAssistiveTextInMenu(true, ValidationResult{}).first, QString());
    EXPECT_EQ(Menu::GetAssistiveTextInMenu(true, notYet), Result(u"Choose"_s, ApplicationStyle::Primary_Intensity400));
    // With false as the first argument a status that is merely not yet valid gives no text, while
    // an invalid one, checked next, still comes through.
    EXPECT_EQ(Menu::GetAssistiveTextInMenu(false, notYet).first, QString());
    EXPECT_EQ(Menu::GetAssistiveTextInMenu(false, invalid),
              Result(u"No option found"_s, ApplicationStyle::Danger_Intensity400));
    EXPECT_EQ(Menu::GetAssistiveTextInMenu(true, invalidInitial).second, ApplicationStyle::Attention_Intensity400);
    // A status without a colour is refused by name, not shown in the colour of another.
    const struct {
        // A status that has a name appears by it in the message, as "valid" does; 7 has none and
        // appears as the number. The two functions word their refusal differently, hence the flag
        // that chooses which one to call.
        ValidationResultOption status;
        bool styleOnly;
        const char* message;
    } refused[] = {
        {ValidationResultOption::Valid, true, "Unknown validation status: valid"},
        {ValidationResultOption(7), true, "Unknown validation status: 7"},
        {ValidationResultOption(7), false, "Unknown status: 7"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        const ValidationResult result{.Status = c.status, .AssistiveText = u"x"_s};
        try {
            if (c.styleOnly)
                Menu::GetApplicationStyle(result);
            else
                Menu::GetAssistiveTextInMenu(true, result);
            // Reached only if the call returned; without it a status that is silently accepted
            // would pass.
            ADD_FAILURE() << "no error";
        } catch (const InvalidOperationException& error) {
            EXPECT_EQ(error.Message(), QString::fromLatin1(c.message));
        }
    }
}

using AutoCompleteEditViewModelTest = AutoCompleteEditTest;

TEST_F(AutoCompleteEditViewModelTest, OffersTheTypedTextOnlyWhereFreeTextIsAValue) {
    const auto combo = EditOf<AutoCompleteComboEditModel>(u"({ getOptionsAsync: getParts })"_s);
    const auto dropdown = EditOf<AutoCompleteDropdownEditModel>(u"({ getOptionsAsync: getParts })"_s);
    const auto comboMenu = Make<Menu>(Make<VirtualCustomElementModel>(u"combo"_s), combo);
    const auto dropdownMenu = Make<Menu>(Make<VirtualCustomElementModel>(u"dropdown"_s), dropdown);
    EXPECT_FALSE(comboMenu->IsUseOptionPresent());
    // The casts to the common base let the two edit types share one initializer list.
    for (const auto& edit : {std::static_pointer_cast<AutoCompleteEditModel>(combo),
                             std::static_pointer_cast<AutoCompleteEditModel>(dropdown)}) {
        Await(edit->OnFocusedAsync());
        // "Bolt" finds p2 by its additional search value but equals no caption, so nothing gets
        // selected and the text itself stays on offer, for the combo edit only.
        Type(*edit, u"Bolt"_s);
    }
    EXPECT_TRUE(comboMenu->IsUseOptionPresent());
    EXPECT_FALSE(dropdownMenu->IsUseOptionPresent());
    EXPECT_EQ(comboMenu->OptionsForMenu().size(), 1) << "found by an additional search value";
    EXPECT_EQ(comboMenu->MenuFooterButtonCaption(), u"View (1)"_s);
    // This text equals p2's caption in full, which selects the option; the row that offers the
    // typed text then has nothing to add.
    Type(*combo, u"Screw M5"_s);
    EXPECT_FALSE(comboMenu->IsUseOptionPresent()) << "an option is selected";
    EXPECT_EQ(comboMenu->SelectedOptionId(), u"p2"_s);
}

TEST_F(AutoCompleteEditViewModelTest, TheSearchListsButtonClearsTheTextElseScansWhereTheEditMay) {
    const auto scanner = std::make_shared<QueuedBarcodeScanner>();
    Quillmark::ComponentRepository repository;
    repository.AddInstance<IBarcodeScannerProvider>(scanner);
    const ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
    const QString scanning = u", barcodeScanner: { barcodeFormats: ['QR_CODE'] }"_s;
    struct Case {
        QString Props;
        QString Text;
        bool Visible;
        bool Clears;
        int Scans;
        QString After;
    };
    // With text the button clears and leaves the scanner alone; with an empty text it scans, and
    // SN-1 becomes the text. A read-only edit still shows the button, but pressing it scans
    // nothing. Without a barcodeScanner in the properties the button is hidden, and even running
    // its command changes nothing.
    for (const Case& c :
         {Case{scanning, u"Bolt"_s, true, true, 0, u""_s}, Case{scanning, u""_s, true, false, 1, u"SN-1"_s},
          Case{scanning + u", readOnly: true"_s, u""_s, true, false, 0, u""_s},
          Case{u""_s, u""_s, false, false, 0, u""_s}}) {
        SCOPED_TRACE((c.Props + u" / "_s + c.Text).toStdString());
        // The scanner is shared by the cases, so its counter and its queue of codes start afresh
        // for each.
        scanner->Scans = 0;
        scanner->Codes = {u"SN-1"_s};
        const auto edit = EditOf<AutoCompleteComboEditModel>(u"({ getOptionsAsync: getParts"_s + c.Props + u" })"_s);
        if (!c.Text.isEmpty())
            Type(*edit, c.Text);
        const auto page = Make<AutoCompleteEditPageListViewModel>(edit);
        EXPECT_EQ(page->IsTrailingViewVisible(), c.Visible);
        EXPECT_EQ(page->IsClearButton(), c.Clears);
        Await(page->SearchRightButtonCommand()->ExecuteAsync());
        EXPECT_EQ(scanner->Scans, c.Scans);
        EXPECT_EQ(edit->Text(), c.After);
        page->Dispose();
    }
}

// The caption is the script's text, shown as it stands with the count after it.
TEST_F(AutoCompleteEditViewModelTest, TheListPageCountsTheOptionsAfterACaptionThatLooksLikeAFormat) {
    const auto edit =
        EditOf<AutoCompleteComboEditModel>(u"({ caption: 'Part %1 of %2', getOptionsAsync: getParts })"_s);
    Type(*edit, u"Screw"_s);
    const auto page = Make<AutoCompleteEditPageListViewModel>(edit);
    // Screw M4 and Screw M5 make the 2. Had the caption gone through QString::arg ahead of the
    // count, its own %1 would have been taken for the place of the count.
    EXPECT_EQ(page->CaptionFormatted(), u"Part %1 of %2 (2)"_s);
    page->Dispose();
}

TEST_F(AutoCompleteEditViewModelTest, TheScannerButtonWaitsForAListOfOptionsThatALabelCouldName) {
    const auto scanner = std::make_shared<QueuedBarcodeScanner>();
    Quillmark::ComponentRepository repository;
    repository.AddInstance<IBarcodeScannerProvider>(scanner);
    const ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
    const QString props =
        u"({ caption: 'Part', getOptionsAsync: getParts, barcodeScanner: { barcodeFormats: ['QR_CODE'] } })"_s;
    // From here on getParts returns promises that stay pending until they are released, which
    // keeps the edit without a list.
    js.Run(u"hold = true"_s);
    // EditOf would wait for the options and never return while the load is held, so the edit is
    // made and updated by hand.
    const auto edit = Make<AutoCompleteComboEditModel>();
    Update(*edit, props);
    const auto menu = Make<Menu>(std::make_shared<VirtualCustomElementModel>(u"part"_s, edit), edit);
    // Once the resolver is in held, release(0) has something to resolve.
    WaitUntil([&] { return js.Eval(u"held.length"_s).AsInt32() == 1; });
    EXPECT_FALSE(menu->BarcodeScannerCommand()->CanExecute()) << "no list yet";
    scanner->Codes = {u"S5"_s};
    // Calls the function past the disabled command: it has to refuse by itself, although a code
    // lies ready.
    Await(edit->BarcodeScannerFunctionAsync());
    EXPECT_EQ(scanner->Scans, 0);

    js.Run(u"release(0)"_s);
    Await(edit->WaitForOptionsLoadingAsync());
    EXPECT_TRUE(menu->BarcodeScannerCommand()->CanExecute());

    // A failed load leaves no list, and the button waits for the next one that delivers.
    js.Run(u"hold = false; parts = 7"_s);
    // The number 7 is no list of options, so the load that this update starts fails.
    Update(*edit, props);
    Await(edit->WaitForOptionsLoadingAsync());
    // An assertion, because the check of the button means nothing if options are still there.
    ASSERT_FALSE(edit->Options());
    EXPECT_FALSE(menu->BarcodeScannerCommand()->CanExecute());
    menu->Dispose();
}

TEST_F(AutoCompleteEditViewModelTest, AScannedLabelShowsAsThePartItNamesAsAPickWouldAndCommitsItsValue) {
    const auto scanner = std::make_shared<QueuedBarcodeScanner>();
    Quillmark::ComponentRepository repository;
    repository.AddInstance<IBarcodeScannerProvider>(scanner);
    const ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
    js.Run(u"var committed = [];"_s);
    struct Case {
        QString Scanned;
        QString Shown;
        QString Committed;
    };
    // A label carries the part's value, which finds it as a value that the script sets does; a caption finds it as
    // typing does; anything else stays the text that was read.
    for (const Case& c : {Case{u"S5"_s, u"Screw M5"_s, u"S5"_s}, Case{u"screw m4"_s, u"Screw M4"_s, u"S4"_s},
                          Case{u"SN-1"_s, u"SN-1"_s, u"SN-1"_s}}) {
        SCOPED_TRACE(c.Scanned.toStdString());
        scanner->Codes = {c.Scanned};
        // The callback reduces what it gets to its value: S5 for a picked option, the text itself
        // for SN-1. That lets the cases compare plain strings.
        const auto edit = EditOf<AutoCompleteComboEditModel>(
            uR"(({ getOptionsAsync: getParts, barcodeScanner: { barcodeFormats: ['CODE_128'] },
                   valueCommitted: value => committed.push(value?.value ?? value) }))"_s);
        Await(edit->BarcodeScannerFunctionAsync());
        RunQueuedWork();
        EXPECT_EQ(edit->Text(), c.Shown);
        // The array grows across the cases, so the last entry belongs to the current one.
        EXPECT_EQ(js.Eval(u"committed.at(-1)"_s), Value(c.Committed));
    }
}

} // namespace
} // namespace Korvid
