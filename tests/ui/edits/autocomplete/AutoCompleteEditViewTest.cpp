/*
 * Drives auto-complete edits through a real window with mouse, touch and keyboard, and checks what
 * the user sees and what the script gets committed. Show puts an edit, a second entry and an
 * overlay host into one scene; the navigation's overlay changes feed that host, which is how the
 * menu becomes visible. From there the tests go on to the search page and the details of an
 * option, over a larger list of parts. Much of this happens asynchronously, so they wait for a
 * state before they check or click, and let the window settle before they check that something did
 * not happen. The phone fixtures reuse the desktop ones with another window size and form factor.
 */
#include "foundation/services/Service.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeNavigation.h"
#include "support/ui/TestWindow.h"
#include "ui/edits/autocomplete/AutoCompleteEditTest.h"
#include "ui/edits/autocomplete/menu/AutoCompleteEditMenuViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/focus/FocusArea.h"
#include "ui/theme/tracking/IUsageTracker.h"

#include <QAccessible>
#include <QTest>

namespace Korvid {
namespace {

/// An auto-complete edit above a text edit, in the real window, with its menu as an overlay. The menu opens over
/// "beneath", which counts the taps that reach it; an edit shown at the bottom has its menu above it.
class AutoCompleteEditViewTest : public AutoCompleteEditTest {
protected:
    explicit AutoCompleteEditViewTest(const TestWindowOptions& options = {}) : window(options) {}

    enum class At { Top, Bottom };

    // Wraps the model in its view model and loads the scene around it. A test may call it
    // repeatedly; edit, root and the overlay subscription then belong to the latest scene.
    void Show(const std::shared_ptr<AutoCompleteEditModel>& model, At at = At::Top) {
        edit = Make<AutoCompleteComboEditViewModel>(Make<VirtualCustomElementModel>(u"part"_s), model);
        root =
            window.ShowQml(R"(import Tambrel.Edits
            Rectangle {
                id: root
                property QtObject edit
                property QtObject overlay
                property bool atBottom
                color: Theme.General_IntensityWhiteX1
                Rectangle {
                    objectName: "beneath"
                    property int taps: 0
                    color: "transparent"
                    x: 16; y: 78; width: root.width - 32; height: root.height - 188
                    TapHandler { onTapped: parent.taps++ }
                }
                ViewHost {
                    x: 16; y: root.atBottom ? root.height - 80 - implicitHeight : 16; width: root.width - 32
                    viewModel: root.edit
                }
                KorvidEntry { objectName: "other"; x: 16; y: root.height - 60; width: root.width - 32 }
                ViewHost { anchors.fill: parent; viewModel: root.overlay }
            })",
                           {{u"edit"_s, QVariant::fromValue<QObject*>(edit.get())}, {u"atBottom"_s, at == At::Bottom}});
        // The host takes whatever view the navigation reports. A null view clears the property,
        // and with it the overlay.
        overlays_ = navigation->OverlayChanged.Subscribe([this](const std::shared_ptr<ObservableObject>& view) {
            root->setProperty("overlay", QVariant::fromValue<QObject*>(view.get()));
        });
    }

    // Ids of the suggestions in the order of the menu: each row carries its option's id as object
    // name, and the lookup reaches the row through the text item inside it.
    QStringList Rows() {
        QStringList ids;
        for (QQuickItem* row : window.FindAll(u"text"_s, window.Find(u"dropdownMenuItemsStack"_s)))
            ids.append(row->parentItem()->objectName());
        return ids;
    }

    /// Once the frame's caption has moved onto its line.
    bool CaptionIsOnTheLine() {
        // The caption is recognised by its property, as the other children of the border return an
        // invalid QVariant for it. The progress runs to 0 on the line.
        for (QQuickItem* item : window.Find(u"editBorder"_s)->childItems())
            if (const QVariant progress = item->property("labelAnimationProgress"); progress.isValid())
                return progress.toReal() == 0;
        // Without such a child the answer is no, which keeps a surrounding WaitUntil waiting.
        return false;
    }

    // Asks for the open menu too, so tests in which it must stay closed click the entry
    // themselves.
    void Focus() {
        window.Click(u"autoCompleteEdit"_s);
        window.Find(u"dropdownMenuItems"_s);
    }

    /// The open menu lies as wide as the frame's bordered box right under it, over the assistive line.
    void ExpectTheMenuUnderTheBox() {
        const QRectF box = window.BoundsOf(u"editBorder"_s);
        const QRectF menu = window.BoundsOf(u"dropdownPanel"_s);
        EXPECT_NEAR(menu.top(), box.bottom(), 1) << QDebug::toString(menu).toStdString();
        EXPECT_NEAR(menu.left(), box.left(), 1);
        EXPECT_NEAR(menu.width(), box.width(), 1);
        // The menu hides the assistive text instead of pushing it down.
        EXPECT_TRUE(menu.contains(window.BoundsOf(u"assistiveText"_s).center()));
    }

    TestWindow window;
    std::shared_ptr<AutoCompleteEditMenuViewModel> edit;
    // Null until the first Show; tests that change the scene use it directly.
    QQuickItem* root = nullptr;

private:
    // The callback writes to root. As the last member the subscription is destroyed first, while
    // the window still exists.
    Subscription overlays_;
};

// Through record each commit ends up in the script's committed array; the tests read entry [0] as
// the value and [1] as its origin, such as "user".
const QString Combo = u"({ caption: 'Part', getOptionsAsync: getParts, valueCommitted: record })"_s;
const QString ComboWithHint =
    u"({ caption: 'Part', assistiveText: 'From the van stock', getOptionsAsync: getParts, valueCommitted: record })"_s;

TEST_F(AutoCompleteEditViewTest, TheMenuFollowsTheTextAndTakesAChoiceByMouseOrKeyboard) {
    Show(EditOf<AutoCompleteComboEditModel>(Combo));
    Focus();
    EXPECT_EQ(Rows(), (QStringList{u"p1"_s, u"p2"_s, u"p3"_s}));
    // A screen reader calls the entry by the edit's caption.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Find(u"autoCompleteEdit"_s))->text(QAccessible::Name),
              u"Part"_s);
    window.Type(u"scr"_s);
    WaitUntil([&] { return Rows() == QStringList{u"p1"_s, u"p2"_s}; });
    // The row is given the typed text as well as its caption.
    EXPECT_EQ(window.Property(window.FindAll(u"text"_s, window.Find(u"dropdownMenuItems"_s))[0], u"searchText"_s),
              u"scr"_s);
    EXPECT_TRUE(window.IsShown(u"useInputOption"_s));
    // A picture taken while the caption still moves would differ from run to run.
    WaitUntil([&] { return CaptionIsOnTheLine(); });
    window.SaveInBothThemes(u"edits/autocomplete-menu"_s, [&] { window.Settle(); });

    // The first Down highlights p1, the second p2, and Return takes the highlighted row.
    window.PressKey(Qt::Key_Down);
    window.PressKey(Qt::Key_Down);
    window.PressKey(Qt::Key_Return);
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_EQ(js.Eval(u"committed[0][0].id + '/' + committed[0][1]"_s), Value(u"p2/user"_s));
    EXPECT_EQ(window.TextOf(u"selectedOptionId"_s), u"p2"_s);

    Focus();
    // The entry holds "Screw M5" from the choice before. The new text has to replace it, since
    // "Screw M5nut" would match no part.
    window.Type(u"nut"_s);
    window.Click(u"p3"_s);
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    WaitUntil([&] { return Committed().size() == 2; });
    EXPECT_EQ(js.Eval(u"committed[1][0].id"_s), Value(u"p3"_s));
    EXPECT_EQ(window.Property(u"autoCompleteEdit"_s, u"text"_s), u"Nut M4"_s);
}

TEST_F(AutoCompleteEditViewTest, TheHighlightStaysWithItsSuggestionWhenTheMatchesMoveIt) {
    Show(EditOf<AutoCompleteComboEditModel>(Combo));
    Focus();
    window.PressKey(Qt::Key_Down);
    window.PressKey(Qt::Key_Down);
    // Screw M5 was the second row; the text leaves it the only one.
    window.Type(u"M5"_s);
    WaitUntil([&] { return Rows() == QStringList{u"p2"_s}; });
    // p2 was highlighted at index 1. After the filter that index would point past the single row
    // left, so the highlight has to move to 0 along with its option.
    EXPECT_EQ(edit->HighlightedIndex(), 0);
    window.PressKey(Qt::Key_Return);
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_EQ(js.Eval(u"committed[0][0].id"_s), Value(u"p2"_s));
}

TEST_F(AutoCompleteEditViewTest, AWindowSwitchKeepsTheMenuWithItsMatchesAndTheTypedText) {
    Show(EditOf<AutoCompleteComboEditModel>(Combo));
    Focus();
    window.Type(u"scr"_s);
    WaitUntil([&] { return Rows() == QStringList{u"p1"_s, u"p2"_s}; });
    // The window loses and regains the focus here. Neither step may count as leaving the edit,
    // which would commit "scr" and close the menu.
    window.LeaveAndReturn();
    EXPECT_TRUE(window.Find(u"autoCompleteEdit"_s)->hasActiveFocus());
    EXPECT_EQ(Rows(), (QStringList{u"p1"_s, u"p2"_s}));
    EXPECT_EQ(window.Property(u"autoCompleteEdit"_s, u"text"_s), u"scr"_s);
    EXPECT_EQ(Committed().size(), 0);
    // One Down reaches the first row, so nothing was highlighted before it.
    window.PressKey(Qt::Key_Down);
    window.PressKey(Qt::Key_Return);
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_EQ(js.Eval(u"committed[0][0].id"_s), Value(u"p1"_s));
}

TEST_F(AutoCompleteEditViewTest, EscapeOrAClickBesideClosesTheMenuAndAClickOnTheFrameKeepsIt) {
    Show(EditOf<AutoCompleteComboEditModel>(Combo));
    Focus();
    window.PressKey(Qt::Key_Escape);
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    EXPECT_TRUE(edit->IsFocused()) << "the entry keeps the focus";

    // After Escape the entry still has the focus. It must lose it first, so that the next click
    // focuses it anew and opens the menu.
    window.Click(u"other"_s);
    Focus();
    // The caption belongs to the frame, so this click does not count as one beside the menu.
    window.Click(u"caption"_s);
    EXPECT_TRUE(window.IsShown(u"dropdownMenuItems"_s));
    window.Click(u"other"_s);
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    EXPECT_EQ(Committed(), QStringList{});
}

TEST_F(AutoCompleteEditViewTest, TheMenuHangsUnderTheBorderedBoxAndAClickOnTheAssistiveTextClosesIt) {
    Show(EditOf<AutoCompleteComboEditModel>(ComboWithHint));
    Focus();
    ExpectTheMenuUnderTheBox();
    WaitUntil([&] { return CaptionIsOnTheLine(); });
    window.SaveInBothThemes(u"edits/autocomplete-menu-with-hint"_s, [&] { window.Settle(); });

    // Without room below, the menu opens above the box, and the assistive text under it stays in sight.
    Show(EditOf<AutoCompleteComboEditModel>(ComboWithHint), At::Bottom);
    Focus();
    const QRectF box = window.BoundsOf(u"editBorder"_s);
    // Opened upwards, the menu's lower edge meets the upper edge of the box.
    EXPECT_NEAR(window.BoundsOf(u"dropdownPanel"_s).bottom(), box.top(), 1);
    window.Click(u"caption"_s);
    EXPECT_TRUE(window.IsShown(u"dropdownMenuItems"_s)) << "a click on the box keeps the menu";
    const QRectF hint = window.BoundsOf(u"assistiveText"_s);
    // The hint lies outside both the box and the menu, so a click on it counts as one beside them,
    // although the hint belongs to the edit.
    window.ClickAt({hint.left() + 30, hint.center().y()});
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    EXPECT_EQ(Committed(), QStringList{});
}

TEST_F(AutoCompleteEditViewTest, AMenuThatFailedToOpenOpensOnTheNextFocus) {
    const LogCapture log;
    Show(EditOf<AutoCompleteComboEditModel>(Combo));
    // Works once: DropdownViews resets the flag before it throws, so the second focus meets a
    // provider that works.
    views->FailNextDropdown = true;
    window.Click(u"autoCompleteEdit"_s);
    // The failure reaches the log with the edit's caption in it, and the wait ends as soon as it
    // does.
    WaitUntil([&] { return log.Contains(u"The suggestions of 'Part' could not be shown"_s); });
    EXPECT_FALSE(window.IsShown(u"dropdownMenuItems"_s));
    // Moves the focus away so that the click in Focus is a new focus and asks for the menu again.
    window.Click(u"other"_s);
    Focus();
}

TEST_F(AutoCompleteEditViewTest, WhileTheOptionsLoadTheEntryIsGreyAndTakesNoInput) {
    js.Run(u"hold = true"_s);
    // Not made by EditOf, which would wait for the held options forever.
    auto model = Make<AutoCompleteComboEditModel>();
    Update(*model, Combo);
    Show(model);
    window.Click(u"autoCompleteEdit"_s);
    window.Type(u"x"_s);
    window.Settle();
    EXPECT_FALSE(window.IsShown(u"dropdownMenuItems"_s));
    // The letter typed during the load is dropped, not kept for later.
    EXPECT_EQ(model->Text(), u""_s);
    window.Settle();
    window.SaveScreenshot(u"edits/autocomplete-loading"_s);

    js.Run(u"release(0)"_s);
    // No second click is needed: the entry was clicked during the load, and the menu opens when
    // the options arrive. The next letter reaches the entry the same way.
    window.Find(u"dropdownMenuItems"_s);
    window.Type(u"x"_s);
    WaitUntil([&] { return model->Text() == u"x"_s; });
}

// The menu waits for the options; options that come after the user left the edit's page open no menu there.
TEST_F(AutoCompleteEditViewTest, OptionsThatComeAfterThePageWentOpenNoMenu) {
    FocusArea* area = nullptr;
    // Both lambdas capture by reference and read area and root when they run, so each round acts
    // on the scene that it has just shown.
    const std::pair<const char*, std::function<void()>> goings[] = {
        {"the page leaves", [&] { area->SetIsShown(false); }},
        {"the page has gone", [&] { root->setProperty("edit", QVariant()); }},
    };
    for (const auto& [name, going] : goings) {
        SCOPED_TRACE(name);
        js.Run(u"hold = true"_s);
        auto model = Make<AutoCompleteComboEditModel>();
        Update(*model, Combo);
        Show(model);
        // As the shell's page views say while their page is at rest.
        area = qobject_cast<FocusArea*>(qmlAttachedPropertiesObject<FocusArea>(root, true));
        area->SetIsShown(true);
        window.Click(u"autoCompleteEdit"_s);
        // Falls between the click that asks for the menu and the arrival of the options.
        going();
        window.Settle();
        // splice(0) empties held while it resolves what was in it. With release(0) the second
        // round would resolve the promise of the first again, and its own load would never end.
        js.Run(u"held.splice(0).forEach(resolve => resolve(parts))"_s);
        WaitUntil([&] { return !model->IsLoadingOptionsInProgress(); });
        // A menu that wrongly opens may take several turns to appear, and there is no event to
        // wait for when it stays away.
        for (int turn = 0; turn < 5; ++turn)
            window.Settle();
        EXPECT_FALSE(window.IsShown(u"dropdownMenu"_s));
        EXPECT_EQ(root->property("overlay").value<QObject*>(), nullptr);
    }
}

TEST_F(AutoCompleteEditViewTest, APageUpdateThatReloadsTheOptionsLosesNoChoice) {
    // This load runs before hold is set and leaves held empty, so the load of the update below is
    // the one that release(0) resolves.
    const auto model = EditOf<AutoCompleteComboEditModel>(Combo);
    Show(model);

    // The tap lands while the update's load still runs: the menu opens with the new list once it is in.
    js.Run(u"hold = true"_s);
    Update(*model, Combo);
    window.Click(u"autoCompleteEdit"_s);
    // release resolves with parts as they are at that moment, so the new part has to be pushed
    // first.
    js.Run(u"parts.push({ id: 'p4', caption: 'Nut M5', value: 'N5' }); release(0)"_s);
    window.Find(u"dropdownMenuItems"_s);
    window.Type(u"nut"_s);
    WaitUntil([&] { return Rows() == QStringList{u"p3"_s, u"p4"_s}; });

    // An update while the menu is open shows the typed text's matches in the list that it brought.
    js.Run(u"hold = false; parts.push({ id: 'p5', caption: 'Nut M6', value: 'N6' })"_s);
    Update(*model, Combo);
    // Nothing is typed in between: the open menu has to filter the new list by the "nut" that is
    // already there.
    WaitUntil([&] { return Rows() == QStringList{u"p3"_s, u"p4"_s, u"p5"_s}; });
    window.Click(u"p5"_s);
    window.WaitUntilGone(u"dropdownMenuItems"_s);
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_EQ(js.Eval(u"committed[0][0].id"_s), Value(u"p5"_s));
}

TEST_F(AutoCompleteEditViewTest, APickOverAnotherControlReachesNothingBeneathAndTabGoesOnPastTheEdit) {
    Show(EditOf<AutoCompleteComboEditModel>(Combo));
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each touchEvent sequence is sent when its temporary object ends, so press and release arrive
    // as two separate events at the same point.
    const auto tap = [&](const QString& row) {
        const QPoint point = window.BoundsOf(row).center().toPoint();
        QTest::touchEvent(&window.Window(), screen.get()).press(0, point);
        QTest::touchEvent(&window.Window(), screen.get()).release(0, point);
    };
    // Takes the highlighted row and needs no name; the parameter is there to match the signature
    // of pick.
    const auto enter = [&](const QString&) {
        window.PressKey(Qt::Key_Down);
        window.PressKey(Qt::Key_Return);
    };
    // Each text leaves a single row, and that row is the one to pick: "m5" fits Screw M5 alone,
    // "screw m4" Screw M4 alone.
    const struct {
        const char* how;
        QString typed, row;
        std::function<void(const QString&)> pick;
    } picks[] = {
        {"mouse", u"nut"_s, u"p3"_s, [&](const QString& row) { window.Click(row); }},
        {"finger", u"m5"_s, u"p2"_s, tap},
        {"keyboard", u"screw m4"_s, u"p1"_s, enter},
    };
    for (const auto& [how, typed, row, pick] : picks) {
        SCOPED_TRACE(how);
        // Emptied for each way of picking, so the wait for one commit cannot be met by the round
        // before.
        js.Run(u"committed = []"_s);
        Focus();
        window.Type(typed);
        WaitUntil([&] { return Rows() == QStringList{row}; });
        // If the row did not lie over "beneath", the count of no taps further down would prove
        // nothing.
        ASSERT_TRUE(window.BoundsOf(u"beneath"_s).contains(window.BoundsOf(row)));
        pick(row);
        window.WaitUntilGone(u"dropdownMenuItems"_s);
        WaitUntil([&] { return Committed().size() == 1; });
        EXPECT_EQ(js.Eval(u"committed[0][0].id"_s), Value(row));
        window.Settle();
        EXPECT_EQ(window.Property(u"beneath"_s, u"taps"_s), 0);
        EXPECT_FALSE(edit->IsFocused());
        // Compares the characters; == on two const char* would compare addresses.
        if (how == std::string_view("mouse")) {
            WaitUntil([&] { return CaptionIsOnTheLine(); });
            window.SaveScreenshot(u"edits/autocomplete-after-pick"_s);
        }

        // The keyboard goes on from the edit, and does not open its menu again.
        window.PressKey(Qt::Key_Tab);
        // The pick took the focus off the edit, yet Tab continues from its place in the order and
        // lands on the entry after it.
        EXPECT_EQ(window.Window().activeFocusItem()->objectName(), u"other"_s);
        window.Settle();
        EXPECT_FALSE(window.IsShown(u"dropdownMenuItems"_s));
        EXPECT_EQ(Committed().size(), 1);
    }
    // Shows that "beneath" does count a tap once the menu is gone, which gives the zeros above
    // their meaning.
    window.Click(u"beneath"_s);
    EXPECT_EQ(window.Property(u"beneath"_s, u"taps"_s), 1) << "a tap that lands on it counts";
}

/// The edit on a phone.
class AutoCompleteEditViewPhoneTest : public AutoCompleteEditViewTest {
protected:
    // Hands a phone's size and form factor to the shared fixture; the scene and the helpers stay
    // the same.
    AutoCompleteEditViewPhoneTest() : AutoCompleteEditViewTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(AutoCompleteEditViewPhoneTest, TheMenuHangsUnderTheBorderedBox) {
    Show(EditOf<AutoCompleteComboEditModel>(ComboWithHint));
    Focus();
    window.Type(u"scr"_s);
    WaitUntil([&] { return Rows() == QStringList{u"p1"_s, u"p2"_s}; });
    ExpectTheMenuUnderTheBox();
    WaitUntil([&] { return CaptionIsOnTheLine(); });
    window.SaveInBothThemes(u"edits/autocomplete-menu-phone"_s, [&] { window.Settle(); });
}

/// The search list page and the details of its options, over 250 parts.
class AutoCompleteSearchPageTest : public AutoCompleteEditViewTest {
protected:
    explicit AutoCompleteSearchPageTest(const TestWindowOptions& options = {}) : AutoCompleteEditViewTest(options) {
        // Replaces the three parts before any edit loads them. The texts follow from the number:
        // part 250 is on "Shelf 5" (250 % 7) and has the search values "Bin 250" and "Row 1" (250
        // % 3).
        js.Run(uR"(parts = [];
            for (let i = 1; i <= 250; ++i)
                parts.push({ id: 'part' + i, caption: 'Part ' + i, value: 'P' + i, description: 'Shelf ' + (i % 7),
                             additionalSearchValues: ['Bin ' + i, 'Row ' + (i % 3)] });)"_s);
    }

    // The properties are appended to an object that already has some, so they have to begin with a
    // comma. A new edit is built and shown on each call, which lets a test open the page once per
    // round with an empty text.
    void OpenSearchPage(const QString& props = u""_s) {
        // Kept so that Reload can repeat the same definition.
        definition = u"({ caption: 'Part', getOptionsAsync: getParts, valueCommitted: record"_s + props + u" })"_s;
        model = EditOf<AutoCompleteComboEditModel>(definition);
        Show(model);
        Focus();
        // The menu shows four of the 250 parts, and its footer leads to the page.
        EXPECT_EQ(Rows().size(), 4);
        EXPECT_TRUE(window.TextsIn(u"showAll"_s).contains(u"View All (250)"_s))
            << window.TextsIn(u"showAll"_s).join(u'|').toStdString();
        window.Click(u"showAll"_s);
        window.Find(u"nativePage:autoCompleteSearchPage"_s);
        window.Settle();
    }

    /// The page lies over the whole window: on a desktop it brings the title bar that it covers, and its header
    /// lies under that bar.
    void ExpectTitleBar(bool shown) {
        // Read from the device configuration instead of a fixed number, so the checks follow the
        // height in use.
        const double height = Service::DeviceConfiguration->TitleBarHeight();
        // Once the page has risen into place.
        WaitUntil([&] { return window.BoundsOf(u"nativePage:autoCompleteSearchPage"_s).top() == 0; });
        window.Settle();
        EXPECT_EQ(window.IsShown(u"titleBarDragArea"_s), shown);
        const QRectF header = window.BoundsOf(u"header"_s);
        // Without a title bar the header starts at the very top of the window.
        EXPECT_EQ(header.top(), shown ? height : 0.0);
        if (shown) {
            EXPECT_GT(height, 0.0);
            EXPECT_EQ(window.BoundsOf(u"desktopHeaderBar"_s), QRectF(0, 0, window.Window().width(), height));
        }
    }

    /// An update of the page while the search page is open, and the load of the options that it starts.
    void Reload() {
        Update(*model, definition);
        // Returns once no load is in progress, so a test can check the new options right away.
        WaitUntil([&] { return !model->IsLoadingOptionsInProgress(); });
    }

    QString definition;
    std::shared_ptr<AutoCompleteComboEditModel> model;
};

TEST_F(AutoCompleteSearchPageTest, ListsAHundredOfTheMatchesAndTakesOneWithACommit) {
    OpenSearchPage();
    // The list stops at 100 rows and says so; at or below that the section gives the plain count,
    // as "Part (11)" does further down.
    EXPECT_EQ(window.TextOf(u"section"_s), u"Part (100 of 250)"_s);
    EXPECT_EQ(window.FindAll(u"listResultItem"_s).size(), 100);
    // Matches Part 24 and Part 240 to 249, eleven in all. It equals no caption, so the row that
    // offers the typed text stays.
    window.Type(u"art 24"_s);
    WaitUntil([&] { return window.TextOf(u"section"_s) == u"Part (11)"_s; });
    EXPECT_TRUE(window.IsShown(u"useInputOption"_s));
    window.SaveInBothThemes(u"edits/autocomplete-search-page"_s, [&] { window.Settle(); });

    window.Click(u"part240"_s);
    window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_EQ(js.Eval(u"committed[0][0].id + '/' + committed[0][1]"_s), Value(u"part240/user"_s));
    EXPECT_EQ(window.Property(u"autoCompleteEdit"_s, u"text"_s), u"Part 240"_s);
    // A refocus might still be queued, so the queue runs before the focus is checked.
    RunQueuedWork();
    EXPECT_FALSE(edit->IsFocused()) << "a choice does not refocus the edit";
}

TEST_F(AutoCompleteSearchPageTest, ADesktopWindowKeepsItsTitleBarAboveThePage) {
    OpenSearchPage();
    ExpectTitleBar(true);
    window.SaveScreenshot(u"edits/autocomplete-search-page-title-bar"_s);
}

TEST_F(AutoCompleteSearchPageTest, TheTypedTextCanBeReadOnTheHeaderInBothThemes) {
    OpenSearchPage();
    window.Type(u"art 24"_s);
    // Relative luminance as WCAG defines it: each channel is made linear, then weighted by how
    // bright the eye sees it. The weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](const QColor& color) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    for (const Theme theme : {Theme::Light, Theme::Dark}) {
        SCOPED_TRACE(theme == Theme::Light ? "light" : "dark");
        window.Device().SetTheme(theme);
        window.Settle();
        const QColor text = window.Property(u"autoCompleteEditSearchPageInput"_s, u"color"_s).value<QColor>();
        const QColor band = window.Property(u"header"_s, u"color"_s).value<QColor>();
        // The ratio needs the lighter colour on top, and which of the two that is may change with
        // the theme.
        const double lighter = std::max(luminance(text), luminance(band));
        const double darker = std::min(luminance(text), luminance(band));
        // WCAG asks for at least 4.5 for normal text. White on black would give (1 + 0.05) / (0 +
        // 0.05) = 21.
        EXPECT_GE((lighter + 0.05) / (darker + 0.05), 4.5)
            << text.name().toStdString() << " on " << band.name().toStdString();
    }
    window.Device().SetTheme(Theme::Light);
}

TEST_F(AutoCompleteSearchPageTest, TheKeyboardReachesTheRowsAndTakesOneWithSpaceOrTheTypedTextWithEnter) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        OpenSearchPage();
        // Matches Part 25 and Part 250, so the order of two rows can be checked after the row for
        // the typed text.
        window.Type(u"art 25"_s);
        WaitUntil([&] { return window.TextOf(u"section"_s) == u"Part (2)"_s; });
        // After the buttons of the header, the rows in their order.
        const QStringList order = window.TabOrder(24);
        const qsizetype use = order.indexOf(u"useInputOption"_s);
        EXPECT_EQ(order.mid(use, 3), (QStringList{u"useInputOption"_s, u"part25"_s, u"part250"_s}))
            << order.join(u' ').toStdString();

        const QString target = key == Qt::Key_Space ? u"part250"_s : u"useInputOption"_s;
        // Bounded, so a target that Tab never reaches leads to a failed check below and not to an
        // endless loop.
        for (int step = 0; step < 24 && window.Window().activeFocusItem()->objectName() != target; ++step)
            window.PressKey(Qt::Key_Tab);
        if (key == Qt::Key_Space)
            window.SaveScreenshot(u"edits/autocomplete-search-page-keyboard"_s);
        window.PressKey(key);
        window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
        WaitUntil([&] { return Committed().size() == 1; });
        // Compares values and not ids, since a typed text is committed with a value alone.
        EXPECT_EQ(js.Eval(u"committed[0][0].value + '/' + committed[0][1]"_s),
                  Value(key == Qt::Key_Space ? u"P250/user"_s : u"art 25/user"_s));
        js.Run(u"committed = []"_s);
    }
}

TEST_F(AutoCompleteSearchPageTest, GoingBackWithoutAChoiceKeepsTheTextAndFocusesTheEdit) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "the back button");
        OpenSearchPage();
        // Found through the additional values: Bin 13 and Bin 130 to 139 make eleven.
        window.Type(u"Bin 13"_s);
        WaitUntil([&] { return window.TextOf(u"section"_s) == u"Part (11)"_s; });
        if (byKey)
            window.PressKey(Qt::Key_Escape);
        else
            window.Click(u"backButton"_s);
        window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
        // Going back returns the focus to the edit, unlike a choice, and the text typed on the
        // page is now the edit's.
        WaitUntil([&] { return edit->IsFocused(); });
        EXPECT_EQ(window.Property(u"autoCompleteEdit"_s, u"text"_s), u"Bin 13"_s);
        EXPECT_EQ(Committed(), QStringList{});
    }
}

TEST_F(AutoCompleteSearchPageTest, DetailsShowAnOptionBackReturnsToTheListAndSelectClosesBoth) {
    // With this property a click on a row opens the option's details instead of taking the option.
    OpenSearchPage(u", supportShowDetails: true"_s);
    window.Type(u"Part 250"_s);
    WaitUntil([&] { return window.TextOf(u"section"_s) == u"Part (1)"_s; });
    window.Click(u"part250"_s);
    QQuickItem* details = window.Find(u"nativePage:autoCompleteOptionDetails"_s);
    // Waits until the button has come up far enough; a click aimed during the movement could miss
    // it.
    WaitUntil([&] { return window.BoundsOf(u"primaryAction"_s).bottom() <= 600; });
    WaitUntil([&] { return window.BoundsOf(details).topLeft() == QPointF(0, 0); });
    // It covers the search page and its title bar, so it brings its own, with the header under it.
    const double bar = Service::DeviceConfiguration->TitleBarHeight();
    EXPECT_GT(bar, 0.0);
    // Looked up inside the details, because the search page beneath has items of the same names.
    EXPECT_EQ(window.BoundsOf(window.Find(u"desktopHeaderBar"_s, details)), QRectF(0, 0, window.Window().width(), bar));
    EXPECT_EQ(window.BoundsOf(window.Find(u"titleBarDragArea"_s, details)), QRectF(0, 0, window.Window().width(), bar));
    EXPECT_EQ(window.BoundsOf(u"optionDetailsHeader"_s).top(), bar);
    EXPECT_EQ(window.TextOf(u"description"_s), u"Shelf 5"_s);
    // The expected text has an invisible U+FEFF before the second value; a comparison with a plain
    // ", " between them would fail.
    EXPECT_EQ(window.TextOf(u"additionalValues"_s), u"Bin 250, \uFEFFRow 1"_s);
    // The caption starts right under the header, and each divider's line lies 8 under the last line of its section.
    EXPECT_EQ(window.BoundsOf(u"value"_s).top(), window.BoundsOf(u"optionDetailsHeader"_s).bottom());
    for (const auto& [label, divider] : {std::pair{u"description"_s, u"descriptionDivider"_s},
                                         std::pair{u"additionalValues"_s, u"additionalValuesDivider"_s}}) {
        SCOPED_TRACE(label.toStdString());
        // The line is the last unit of the divider's height, so its upper edge is bottom - 1. A
        // text that ends at 200 has its line from 208 to 209.
        EXPECT_EQ(window.BoundsOf(divider).bottom() - 1 - window.BoundsOf(label).bottom(), 8);
    }
    window.SaveInBothThemes(u"edits/autocomplete-details"_s, [&] { window.Settle(); });
    // Leaves the details alone: the list stays open and nothing is committed.
    window.Click(u"secondaryAction"_s);
    window.WaitUntilGone(u"nativePage:autoCompleteOptionDetails"_s);
    EXPECT_TRUE(window.IsShown(u"nativePage:autoCompleteSearchPage"_s));
    EXPECT_EQ(Committed(), QStringList{});
    // The back key is Back too.
    window.Click(u"part250"_s);
    window.Find(u"nativePage:autoCompleteOptionDetails"_s);
    window.PressKey(Qt::Key_Escape);
    window.WaitUntilGone(u"nativePage:autoCompleteOptionDetails"_s);
    EXPECT_TRUE(window.IsShown(u"nativePage:autoCompleteSearchPage"_s));

    window.Click(u"part250"_s);
    window.Find(u"nativePage:autoCompleteOptionDetails"_s);
    WaitUntil([&] { return window.BoundsOf(u"primaryAction"_s).bottom() <= 600; });
    // Takes the option, so both pages have to close and one commit has to follow.
    window.Click(u"primaryAction"_s);
    window.WaitUntilGone(u"nativePage:autoCompleteOptionDetails"_s);
    window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_EQ(js.Eval(u"committed[0][0].id + '/' + committed[0][1]"_s), Value(u"part250/user"_s));
}

// A load replaces the options while an option's details are open: Select takes the option that has its value now, or,
// with none, leaves the search page open with what is offered now.
TEST_F(AutoCompleteSearchPageTest, SelectAfterALoadReplacedTheOptionTakesItsValueOrKeepsTheListOpen) {
    // The first change gives the part another id but keeps its value P250, so Select finds the new
    // option. The second removes it, and the null pointer marks that no commit may follow.
    const struct {
        const char* change;
        const char* committed;
    } cases[] = {
        {"parts[249] = { ...parts[249], id: 'shelved250' }", "shelved250"},
        {"parts.pop()", nullptr},
    };
    for (const auto& [change, committed] : cases) {
        SCOPED_TRACE(change);
        // Restores 250 parts whatever the round before did: the first 249 stay, and part250 is set
        // anew at index 249, the one that the first change addresses.
        js.Run(u"committed = []; parts = parts.slice(0, 249).concat([{ id: 'part250', caption: 'Part 250', "
               "value: 'P250' }])"_s);
        OpenSearchPage(u", supportShowDetails: true"_s);
        window.Type(u"Part 250"_s);
        WaitUntil([&] { return window.TextOf(u"section"_s) == u"Part (1)"_s; });
        window.Click(u"part250"_s);
        window.Find(u"nativePage:autoCompleteOptionDetails"_s);
        js.Run(QString::fromLatin1(change));
        // The details still show the option of the old list while the edit already has the new
        // one.
        Reload();
        WaitUntil([&] { return window.BoundsOf(u"primaryAction"_s).bottom() <= 600; });
        window.Click(u"primaryAction"_s);
        window.WaitUntilGone(u"nativePage:autoCompleteOptionDetails"_s);
        if (committed) {
            window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
            WaitUntil([&] { return Committed().size() == 1; });
            EXPECT_EQ(js.Eval(u"committed[0][0].id + '/' + committed[0][1]"_s),
                      Value(QString::fromLatin1(committed) + u"/user"_s));
        } else {
            window.Settle();
            EXPECT_TRUE(window.IsShown(u"nativePage:autoCompleteSearchPage"_s)) << "the choice was not taken";
            // The header may read "Part (100 of 249)", hence the check of its end. "Part 250"
            // matches none of the 249 that are left, so the page has to offer them all instead of
            // an empty list.
            EXPECT_TRUE(window.TextOf(u"section"_s).endsWith(u" 249)"_s)) << "the options of the load";
            EXPECT_FALSE(window.IsShown(u"part250"_s));
            EXPECT_EQ(Committed(), QStringList{});
            window.Click(u"backButton"_s);
            window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
        }
    }
}

// A load while the search page is open keeps what the user typed there, and the list goes on showing only its matches,
// now among the options of the load.
TEST_F(AutoCompleteSearchPageTest, ALoadKeepsTheTypedTextAndFiltersTheNewOptionsByIt) {
    OpenSearchPage();
    window.Type(u"Bin 13"_s);
    WaitUntil([&] { return window.TextOf(u"section"_s) == u"Part (11)"_s; });
    // part130 was one of the eleven matches, so ten must remain after the load.
    js.Run(u"parts = parts.filter(p => p.id !== 'part130')"_s);
    Reload();
    window.Settle();
    EXPECT_EQ(window.Property(u"autoCompleteEditSearchPageInput"_s, u"text"_s), u"Bin 13"_s);
    EXPECT_EQ(window.TextOf(u"section"_s), u"Part (10)"_s);
    EXPECT_FALSE(window.IsShown(u"part130"_s));
    EXPECT_TRUE(window.IsShown(u"part131"_s));
    // The letter goes on from the kept text to "Bin 131", which fits part131 alone. It would not
    // if the load had cleared the entry.
    window.Type(u"1"_s);
    WaitUntil([&] { return window.TextOf(u"section"_s) == u"Part (1)"_s; });
    EXPECT_TRUE(window.IsShown(u"part131"_s));
}

/// Writes the name of each reported button to the log.
class LoggingTracker : public IUsageTracker {
public:
    // The log serves as the record, as the test can read it back through LogCapture; the other
    // reports are ignored.
    void TrackButton(const QString& id, const QString&) override { Log::LogInfo("tapped {}", id); }
    void TrackCard(const QString&, const QString&) override {}
    void TrackTab(const QString&, const QString&, const QString&) override {}
    void TrackSwitch(const QString&, const QString&, const QString&) override {}
    void TrackCheckBox(const QString&, const QString&, const QString&) override {}
};

TEST_F(AutoCompleteSearchPageTest, ReportsTheUseOfItsButtons) {
    const LogCapture log;
    const ScopedService tracker(Service::UsageTracker, std::make_shared<LoggingTracker>());
    OpenSearchPage(u", supportShowDetails: true"_s);
    window.Type(u"Part 250"_s);
    WaitUntil([&] { return window.TextOf(u"section"_s) == u"Part (1)"_s; });
    // The order matters: secondaryAction returns to the list, where the row can be clicked again,
    // while primaryAction closes both pages and ends the round.
    for (const QString& button : {u"secondaryAction"_s, u"primaryAction"_s}) {
        window.Click(u"part250"_s);
        window.Find(u"nativePage:autoCompleteOptionDetails"_s);
        WaitUntil([&] { return window.BoundsOf(button).bottom() <= 600; });
        window.Click(button);
        window.WaitUntilGone(u"nativePage:autoCompleteOptionDetails"_s);
    }
    window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
    Focus();
    window.Click(u"showAll"_s);
    window.Find(u"nativePage:autoCompleteSearchPage"_s);
    window.Settle();
    // Every row may have a "select" of its own, so the lookup is limited to the row of part250.
    window.Click(window.Find(u"select"_s, window.Find(u"part250"_s)));
    window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
    QStringList reports;
    for (const QString& line : log.Messages(LogLevel::Info).filter(u"tapped"_s))
        reports.append(line.split(u'.').last());
    // The first showAll comes from OpenSearchPage, the second from the click after the choice.
    EXPECT_EQ(reports,
              (QStringList{u"showAll"_s, u"secondaryAction"_s, u"primaryAction"_s, u"showAll"_s, u"select"_s}));
}

/// The same pages on a phone.
class AutoCompleteSearchPagePhoneTest : public AutoCompleteSearchPageTest {
protected:
    // Passes the phone's size and form factor down, while the 250 parts come from the base
    // fixture.
    AutoCompleteSearchPagePhoneTest() : AutoCompleteSearchPageTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(AutoCompleteSearchPagePhoneTest, TheSelectButtonOfARowTakesItAtOnce) {
    OpenSearchPage(u", supportShowDetails: true"_s);
    ExpectTitleBar(false);
    // Matches Part 12 and Part 120 to 129, eleven in all.
    window.Type(u"art 12"_s);
    WaitUntil([&] { return window.TextOf(u"section"_s) == u"Part (11)"_s; });
    window.SaveInBothThemes(u"edits/autocomplete-search-page-phone"_s, [&] { window.Settle(); });
    // A finger that lands a little beside the small disk still takes the option at once.
    const QRectF button = window.BoundsOf(window.Find(u"select"_s, window.Find(u"part12"_s)));
    // The point lies 10 to the left of the button and 5 above it, over the row itself. The row's
    // own click would open the details, so the button has to claim it first.
    window.ClickAt(QPointF(button.left() - 10, button.top() - 5));
    window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_EQ(js.Eval(u"committed[0][0].id"_s), Value(u"part12"_s));
    // Gives details or a menu that wrongly open the time to appear before the two checks.
    window.Settle();
    EXPECT_FALSE(window.IsShown(u"nativePage:autoCompleteOptionDetails"_s)) << "the row under the button stays still";
    EXPECT_FALSE(window.IsShown(u"dropdownMenuItems"_s)) << "a choice does not refocus the edit";
}

TEST_F(AutoCompleteSearchPagePhoneTest, TheDetailsOfAnOptionBringNoTitleBar) {
    OpenSearchPage(u", supportShowDetails: true"_s);
    window.Click(u"part1"_s);
    QQuickItem* details = window.Find(u"nativePage:autoCompleteOptionDetails"_s);
    // Waits for the page to reach its place; before that the header's position would say nothing.
    WaitUntil([&] { return window.BoundsOf(details).topLeft() == QPointF(0, 0); });
    window.Settle();
    // Limited to the details page, so an item of that name elsewhere in the window cannot affect
    // the result.
    EXPECT_FALSE(window.IsShown(u"desktopHeaderBar"_s, details));
    EXPECT_EQ(window.BoundsOf(u"optionDetailsHeader"_s).top(), 0.0);
}

} // namespace

} // namespace Korvid
