/*
 * Drives PopupMenuProvider through the page's button and through direct calls, and checks what the
 * user sees, what a screen reader is told and when an entry's action runs. ContextMenuTest covers
 * the menu beside its button, with a second level beside the row that opened it; BottomSheetTest
 * covers the phone, where the second level replaces the first. Actions record themselves in taps,
 * and failures and refusals arrive in the fake view services or the log. Tests wait for a menu to
 * go before they open the next, since a request made while one is open is dropped.
 */
#include "accessibility/ControlAudit.h"
#include "support/logging/LogCapture.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "ui/menus/MenusTest.h"
#include "ui/menus/WorkOrderCard.h"
#include "ui/menus/items/NavigationMenuItemModel.h"
#include "ui/menus/views/IPopupMenuView.h"

#include <QAccessible>
#include <QTest>

#include <functional>

namespace Korvid {

REGISTER_VIEW(WorkOrderCard, "Tambrel.Samples", "NoteView");

namespace {

// The outer parentheses make the script read the braces as an object and not as a block. The
// entries cover the cases that the tests need: a plain action, items nested to a third level under
// 'yard', an action with confirmation and a disabled entry.
constexpr auto WorkOrderMenu = R"(({ items: [
    { id: 'call', caption: 'Call customer', icon: 'stock-Phone', actionAsync: () => tapped('call') },
    { id: 'move', caption: 'Move to', icon: 'stock-Move', items: [
        { id: 'north', caption: 'North gate', actionAsync: () => tapped('north') },
        { id: 'south', caption: 'South gate', actionAsync: () => tapped('south') },
        { id: 'yard', caption: 'Yard', items: [{ id: 'bay', caption: 'Bay 4', actionAsync: () => tapped('bay') }] } ] },
    { id: 'notify', caption: 'Notify', icon: 'stock-Envelope', items: [
        { id: 'mail', caption: 'By mail', actionAsync: () => tapped('mail') } ] },
    { id: 'delete', caption: 'Delete', icon: 'stock-Trashcan', colorStyle: 'danger',
      actionType: 'actionWithConfirmation', actionAsync: () => tapped('delete') },
    { id: 'archive', caption: 'Archive', disabled: true } ] }))";

class ContextMenuTest : public MenusTest {
protected:
    ContextMenuTest() { SetMenu(WorkOrderMenu); }

    /// Whether the entry's row is marked; a screen reader hears the same of the row's button.
    bool IsSelected(const QString& id) {
        const bool marked = window.Property(id, "viewModel.IsSelected").toBool();
        QQuickItem* button = nullptr;
        // The button has no name to look up, so it is found by its Qt class among the row's direct
        // children.
        for (QQuickItem* child : window.Find(id)->childItems())
            if (child->inherits("QQuickAbstractButton"))
                button = child;
        // A row without a button fails here instead of crashing, because && stops before the null
        // pointer is used.
        EXPECT_TRUE(button && bool(QAccessible::queryAccessibleInterface(button)->state().selected) == marked)
            << id.toStdString();
        return marked;
    }
};

TEST_F(ContextMenuTest, AnEntryWithItemsOpensHidesAndReopensThemAndALeafClosesBothLevelsFirst) {
    OpenMenu();
    window.Click("move");
    const QRectF row = window.BoundsOf("move");
    // The two rows together stand for the area of the second level.
    const QRectF subMenu = window.BoundsOf("north").united(window.BoundsOf("south"));
    EXPECT_TRUE(IsSelected("move"));
    // Either side of the row will do, since the side may depend on the room in the window.
    EXPECT_TRUE(subMenu.right() <= row.left() || subMenu.left() >= row.right()) << "beside its row";
    EXPECT_NEAR(subMenu.top(), row.top(), 12);
    // Moves the pointer off the rows, so that no hover shows in the screenshots.
    window.MoveTo({700, 500});
    window.SaveScreenshot("menus/context-light");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("menus/context-dark");

    // The same row works as a switch: this click hides its items and the next one shows them
    // again.
    window.Click("move");
    EXPECT_FALSE(window.IsShown("south"));
    EXPECT_FALSE(IsSelected("move"));
    window.Click("move");
    EXPECT_TRUE(window.IsShown("south"));
    EXPECT_TRUE(IsSelected("move"));

    window.Click("north");
    // The action runs after the click has returned, so the test waits for its record. The plain
    // "north" means that neither level was open when it ran.
    WaitUntil([&] { return !taps.isEmpty(); });
    EXPECT_EQ(taps, QStringList{"north"});
    EXPECT_FALSE(window.IsShown("popupMenu"));
    Await(request);
    EXPECT_FALSE(provider->IsMenuOpen());
    EXPECT_EQ(provider->SelectedSubMenuAnchorModel(), nullptr);
}

TEST_F(ContextMenuTest, AnotherEntryWithItemsTakesOverTheSecondLevel) {
    OpenMenu();
    window.Click("move");
    window.Find("south");
    window.Click("notify");
    window.Find("mail");
    EXPECT_FALSE(window.IsShown("south"));
    EXPECT_TRUE(IsSelected("notify"));
    EXPECT_FALSE(IsSelected("move"));

    window.Click("move");
    // Taken before the click on 'yard', because the row is gone once its level has been replaced.
    const QRectF rows = window.BoundsOf("north");
    window.Click("yard");
    window.Find("bay");
    EXPECT_FALSE(window.IsShown("north")) << "at most two levels";
    EXPECT_EQ(window.BoundsOf("bay").right(), rows.right()) << "in the place of the level that it replaced";
    EXPECT_EQ(window.BoundsOf("bay").top(), rows.top());
    // The anchor is now 'yard', although its row is no longer shown. 'move' loses its mark even
    // though the level on screen descends from it.
    EXPECT_EQ(provider->SelectedSubMenuAnchorModel()->Id(), "yard");
    EXPECT_FALSE(IsSelected("move"));
    window.Click("bay");
    WaitUntil([&] { return !taps.isEmpty(); });
    EXPECT_EQ(taps, QStringList{"bay"});
}

// Most of a script's entries have no id, so every row is named alike.
TEST_F(ContextMenuTest, WithoutIdsTheSecondLevelStillOpensBesideTheRowTappedOrInPlaceOfItself) {
    SetMenu(R"(({ items: [
        { caption: 'Move to', items: [{ caption: 'North gate', actionAsync: () => tapped('north') },
            { caption: 'Yard', items: [{ caption: 'Bay 4', actionAsync: () => tapped('bay') }] }] },
        { caption: 'Call customer', actionAsync: () => tapped('call') },
        { caption: 'Notify', items: [{ caption: 'By mail', actionAsync: () => tapped('mail') }] } ] }))");
    OpenMenu();
    window.Click(window.FindText("Move to"));
    window.FindText("North gate");
    // 'Notify' lies two rows below 'Move to', so a level placed by the shared name, beside the
    // first row that matches, would miss the tolerance of 12.
    window.Click(window.FindText("Notify"));
    EXPECT_NEAR(window.BoundsOf(window.FindText("By mail")).top(), window.BoundsOf(window.FindText("Notify")).top(), 12)
        << "beside its own row, not beside the row that opened the level before";

    window.Click(window.FindText("Move to"));
    const QRectF rows = window.BoundsOf(window.FindText("North gate"));
    window.Click(window.FindText("Yard"));
    EXPECT_EQ(window.BoundsOf(window.FindText("Bay 4")).top(), rows.top()) << "in the place of the level it replaced";
}

TEST_F(ContextMenuTest, TheMenuLiesBesideItsButtonAndAnyOtherRequestIsDropped) {
    OpenMenu();
    const QRectF button = window.BoundsOf("openMenu");
    // The first and the last entry span the whole menu.
    const QRectF menu = window.BoundsOf("call").united(window.BoundsOf("archive"));
    EXPECT_NEAR(menu.top(), button.bottom() + 4, 8);
    EXPECT_NEAR(menu.left(), button.left() + 8, 8);
    // The script's caption is plain 'Delete'; the ellipsis comes with the actionType
    // 'actionWithConfirmation'.
    EXPECT_EQ(window.TextOf("delete"), u"Delete \u2026"_s);

    const LogCapture log;
    // The empty anchor is not the row of an open menu, so this can't count as a request for a
    // second level. Its task still completes, with a line in the log, and the first menu stays
    // open for the click below.
    Await(provider->ShowMenuItemsFromJsObjectAsync(js.Live(WorkOrderMenu), {}, {}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "this.isMenuOpen is true, but [anchor is ISubMenuAnchor] is False"));

    // A disabled entry can still be clicked: the menu closes and a snackbar says why nothing
    // happens.
    window.Click("archive");
    WaitUntil([&] { return !viewServices->Snackbars.isEmpty(); });
    EXPECT_EQ(viewServices->Snackbars, QStringList{"Option Not Available"});
    EXPECT_FALSE(window.IsShown("popupMenu"));
}

TEST_F(ContextMenuTest, EscapeTheMouseBackButtonAPressBesideItAndANavigationCloseIt) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Five ways to close, each run on a newly opened menu. The back button is pressed over an
    // entry, which must not count as a tap on it.
    const std::function<void()> closers[] = {
        [&] { window.PressKey(Qt::Key_Escape); },
        [&] { window.Click("call", Qt::BackButton); },
        [&] { window.ClickAt({700, 500}); },
        [&] {
            QTest::touchEvent(&window.Window(), screen.get()).press(0, {700, 500});
            QTest::touchEvent(&window.Window(), screen.get()).release(0, {700, 500});
        },
        [&] { navigation->NavigationStarted.Raise(); },
    };
    for (const auto& close : closers) {
        OpenMenu();
        // The second level is open as well, so every way has to close both levels.
        window.Click("move");
        window.Find("north");
        close();
        window.WaitUntilGone("popupMenu");
        // The request must end however the menu was closed; otherwise its caller would wait
        // forever.
        Await(request);
        EXPECT_FALSE(provider->IsMenuOpen());
    }
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(ContextMenuTest, TheKeyboardReachesTheEntriesAndAScreenReaderNamesThem) {
    OpenMenu();
    EXPECT_THAT(ControlAudit::Of(window.Window()).Faults, testing::IsEmpty());
    // From the page, one Tab lands on the first entry and Return runs it.
    window.PressKey(Qt::Key_Tab);
    window.PressKey(Qt::Key_Return);
    window.WaitUntilGone("popupMenu");
    WaitUntil([&] { return !taps.isEmpty(); });
    EXPECT_EQ(taps, QStringList{"call"});
}

/// The names of the menus that a screen reader finds in the window, each level once.
QStringList MenuNames(TestWindow& window) {
    QStringList names;
    // A std::function, because the lambda calls itself by name. An invisible menu is left out, but
    // its children are still visited.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node->role() == QAccessible::PopupMenu && !node->state().invisible)
            names.append(node->text(QAccessible::Name));
        for (int index = 0; index < node->childCount(); ++index)
            walk(node->child(index));
    };
    walk(QAccessible::queryAccessibleInterface(&window.Window()));
    // Two levels whose openers have the same name would also merge into one here, so the menus in
    // these tests need different names.
    names.removeDuplicates();
    return names;
}

// Several menus open in a day: each is named after the button or the row that opened it.
TEST_F(ContextMenuTest, EachLevelIsNamedAfterWhatOpenedIt) {
    OpenMenu();
    EXPECT_EQ(MenuNames(window), QStringList{u"More of Work order 4711"_s});
    window.Click("move");
    // The second level is waited for, since the tree would otherwise be read with just the first.
    // The names come in the order of the tree, the first level before the second.
    WaitUntil([&] { return window.IsShown("north"); });
    EXPECT_EQ(MenuNames(window), QStringList({u"More of Work order 4711"_s, u"Move to"_s}));
}

/// The entry whose row holds the focus.
QString FocusedEntry(TestWindow& window) {
    // The focus is on the button inside the row, and the row carries the entry's id as its
    // objectName, hence the step to the parent. Without a focused item the result is an empty
    // string.
    const QQuickItem* focused = window.Window().activeFocusItem();
    return focused && focused->parentItem() ? focused->parentItem()->objectName() : QString();
}

TEST_F(ContextMenuTest, TheArrowKeysMoveFromEntryToEntryRoundAtTheEnds) {
    OpenMenu();
    // The first Down enters the menu at 'call'. Up from there wraps to 'archive', which takes the
    // focus although it is disabled, and Down from the last entry wraps back to 'call'.
    const std::pair<Qt::Key, const char*> steps[] = {{Qt::Key_Down, "call"},
                                                     {Qt::Key_Down, "move"},
                                                     {Qt::Key_Up, "call"},
                                                     {Qt::Key_Up, "archive"},
                                                     {Qt::Key_Down, "call"}};
    for (const auto& [key, entry] : steps) {
        window.PressKey(key);
        EXPECT_EQ(FocusedEntry(window), entry);
    }
    window.SaveScreenshot("menus/context-keyboard");
    window.PressKey(Qt::Key_Return);
    WaitUntil([&] { return !taps.isEmpty(); });
    EXPECT_EQ(taps, QStringList{"call"});
}

/// Shows nothing: its popup host refuses it.
class BrokenView : public PopupMenuContextView {
public:
    // Not a coroutine, so the exception leaves the call itself and not the returned task; the
    // provider has to catch it there too.
    Task<> ShowAsync(bool, MenuAnchor) override { throw InvalidOperationException(u"No room for the menu"_s); }
};

class BrokenViewProvider : public IPopupMenuCustomViewProvider {
public:
    std::shared_ptr<IPopupMenuView> CustomView() override { return Make<BrokenView>(); }
};

// Waits for the gate and then throws, so the test decides when the action fails.
Task<> FailLaterAsync(Task<> gate) {
    co_await gate;
    throw InvalidOperationException(u"The line is busy"_s);
}

TEST_F(ContextMenuTest, AnEntryThatOnlyItsMenuHeldLivesThroughItsActionAfterTheMenuHasClosed) {
    TaskCompletionSource<> gate;
    // The entry is created inside the argument, so the test holds no pointer that would keep it
    // alive.
    request = provider->ShowMenuItemsAsync(
        {Make<NativePopupMenuItemModel>(NativePopupItem{
            .Id = "call", .Caption = "Call customer", .ActionAsync = [&] { return FailLaterAsync(gate.GetTask()); }})},
        MenuAnchor::Of(window.Find("openMenu")), {});
    WaitForMenu();
    window.Click("call");
    window.WaitUntilGone("popupMenu");
    // The request ends with the menu, while the action still waits at the gate.
    Await(request);
    // Lets the work that closing has queued run, so that whatever would release the entry has had
    // its chance before the action goes on.
    RunQueuedWork();

    gate.SetCompleted();
    WaitUntil([&] { return !viewServices->ErrorPages.isEmpty(); });
    // A page is recorded as title, bar and message; a failing action has no title, unlike a menu
    // that can't open.
    EXPECT_EQ(viewServices->ErrorPages, QStringList{"|The line is busy"});
}

TEST_F(ContextMenuTest, AMenuThatFailsToShowLeavesTheNextOneFree) {
    const MenuItemList entries{
        Make<NativePopupMenuItemModel>(NativePopupItem{.Id = "x", .Caption = "x", .IsDisabled = true})};
    // The await returns normally: the failure goes to an error page and not to the caller.
    Await(provider->ShowMenuItemsInCustomViewAsync(entries, std::make_shared<BrokenViewProvider>(), {}));
    EXPECT_EQ(viewServices->ErrorPages, QStringList{"Error occurred while opening popup menu.|No room for the menu"});
    // If the flag stayed set, the click below would be dropped as a second request.
    EXPECT_FALSE(provider->IsMenuOpen());

    OpenMenu();
    EXPECT_TRUE(window.IsShown("call"));
}

TEST_F(ContextMenuTest, AMissingEntryFailsTheRequestBeforeAnyMenuOpens) {
    const auto entry = Make<NativePopupMenuItemModel>(NativePopupItem{.Id = "x", .Caption = "x", .IsDisabled = true});
    // Three entry points of the provider. In the first the null follows a good entry, so looking
    // at the first entry alone would miss it.
    const std::function<Task<>()> requests[] = {
        [&] { return provider->ShowMenuItemsAsync({entry, nullptr}, {}, {}); },
        [&] { return provider->ShowMenuItemsWithElementUiAsync({nullptr}, nullptr, {}, {}); },
        [&] { return provider->OpenMoreMenuAsync({nullptr}); },
    };
    for (const auto& request : requests) {
        // Call and await both stand inside the macro, so it makes no difference which of them
        // throws.
        EXPECT_THROW(Await(request()), ArgumentException);
        EXPECT_FALSE(provider->IsMenuOpen());
    }
    EXPECT_TRUE(viewServices->ErrorPages.isEmpty()) << "the caller's fault, not the menu's";
}

TEST_F(ContextMenuTest, TwoEntriesWithOneIdFailOnlyWhileTheConfigurationChecksIds) {
    const auto setting = std::make_shared<FakeApplicationConfiguration>();
    // Local to this test: the configuration is in place until the end of its scope. The setting is
    // changed through the shared pointer, without registering it again.
    const ScopedService configuration{Service::ApplicationConfiguration, setting};
    // A bare array of entries, where the other scripts in this fixture wrap theirs in an object
    // with items.
    const QString twoEntriesWithOneId = "[{ id: 'a', caption: 'a' }, { id: 'a', caption: 'b' }]";

    setting->VerifiesDuplicatedIds = true;
    Await(provider->ShowMenuItemsFromJsObjectAsync(js.Live(twoEntriesWithOneId), {}, {}));
    // Stops the test when there is no page, because the next line reads the first one.
    ASSERT_EQ(viewServices->ErrorPages.size(), 1);
    EXPECT_TRUE(viewServices->ErrorPages[0].startsWith("Error occurred while opening popup menu.|Id duplicates"));
    EXPECT_FALSE(provider->IsMenuOpen());

    setting->VerifiesDuplicatedIds = false;
    // The menu is still open when the test ends, so the task is kept but not awaited; waiting for
    // it here would not return.
    const Task<> shown = provider->ShowMenuItemsFromJsObjectAsync(js.Live(twoEntriesWithOneId), {}, {});
    WaitForMenu();
    EXPECT_EQ(viewServices->ErrorPages.size(), 1);
    EXPECT_TRUE(provider->IsMenuOpen()) << "the same menu opens once the check is off";
}

// The same entries as in ContextMenuTest, in a window of 390 by 800 with the phone's idiom, which
// is what turns the menu into a sheet.
class BottomSheetTest : public MenusTest {
protected:
    BottomSheetTest() : MenusTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) { SetMenu(WorkOrderMenu); }
};

TEST_F(BottomSheetTest, ThePhoneShowsABottomSheetWhoseEntriesCloseItBeforeTheyAct) {
    OpenMenu();
    EXPECT_THAT(ControlAudit::Of(window.Window()).Faults, testing::IsEmpty());
    // From the first entry down to the close button, which lies below the entries.
    const QRectF sheet = window.BoundsOf("closeButton").united(window.BoundsOf("call"));
    EXPECT_NEAR(window.BoundsOf("closeButton").bottom(), 800 - 8, 1) << "at the bottom edge";
    // The button leaves 32 of the window's width free: 390 - 32 = 358.
    EXPECT_NEAR(window.BoundsOf("closeButton").width(), 390 - 32, 1);
    EXPECT_EQ(window.BoundsOf("closeButton").height(), 48);
    EXPECT_EQ(window.TextOf("popupMenu:id"), "firstLevelMenu");
    EXPECT_EQ(MenuNames(window), QStringList{u"More of Work order 4711"_s});
    EXPECT_FALSE(window.IsShown("actionButton"));
    // Five entries of at least 50 put the top of the sheet above 800 - 250 = 550.
    EXPECT_LT(sheet.top(), 800 - 5 * 50);
    // The row's button reaches 10 past the row; the chevron keeps 13 from the row's own end, as a place's icon does.
    const QQuickItem* chevron = nullptr;
    // "hevron" matches the icon's name whether it begins with a capital or not.
    for (const QQuickItem* child : window.Find("move")->childItems())
        if (child->property("source").toString().contains("hevron"))
            chevron = child;
    ASSERT_TRUE(chevron && chevron->isVisible());
    const QRectF row = window.BoundsOf("move");
    EXPECT_EQ(chevron->mapRectToScene(chevron->boundingRect()).right(), row.right() - 13);
    window.SaveScreenshot("menus/sheet-light");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("menus/sheet-dark");
    // Turned while open, the buttons follow.
    window.Resize({800, 390});
    // In the low window of 390 the button shrinks from 48 to 35, and it must grow back when the
    // window is turned again.
    EXPECT_EQ(window.BoundsOf("closeButton").height(), 35);
    window.Resize({390, 800});
    EXPECT_EQ(window.BoundsOf("closeButton").height(), 48);

    window.Click("move");
    // The sheet shows one level at a time, so the first must be gone before the wait for the
    // second; otherwise WaitForMenu could be satisfied by the old level.
    window.WaitUntilGone("call");
    WaitForMenu();
    EXPECT_EQ(window.TextOf("popupMenu:id"), "subMenu");
    EXPECT_EQ(MenuNames(window), QStringList{u"Move to"_s});
    window.Click("south");
    window.WaitUntilGone("popupMenu");
    WaitUntil([&] { return !taps.isEmpty(); });
    EXPECT_EQ(taps, QStringList{"south"});
    // One request spans both levels: it ends after the second has closed, not when the first gives
    // way.
    Await(request);
}

TEST_F(BottomSheetTest, TheArrowKeysMoveFromEntryToEntry) {
    OpenMenu();
    window.PressKey(Qt::Key_Down);
    window.PressKey(Qt::Key_Down);
    EXPECT_EQ(FocusedEntry(window), "move");
    window.PressKey(Qt::Key_Up);
    EXPECT_EQ(FocusedEntry(window), "call");
}

TEST_F(BottomSheetTest, AFocusedEntryOfALongSheetScrollsIntoSightAboveTheButtons) {
    QStringList entries;
    // Forty entries, e0 to e39, are far more than a window 800 high can show at once.
    for (int index = 0; index < 40; ++index)
        entries += QString("{ id: 'e%1', caption: 'Entry %1', actionAsync: () => tapped('e%1') }").arg(index);
    SetMenu("[" + entries.join(',') + "]");
    OpenMenu();
    const QRectF buttons = window.BoundsOf("closeButton");
    // The first Down lands on e0, so 20 presses reach e19 and 19 more reach e38. Both lie beyond
    // the first screenful, which forces the sheet to scroll.
    for (const int steps : {20, 19}) {
        for (int step = 0; step < steps; ++step)
            window.PressKey(Qt::Key_Down);
        const QString focused = FocusedEntry(window);
        ASSERT_TRUE(focused.startsWith('e'));
        // Climbs from the row to the nearest ancestor that has an isScrolling property; asking an
        // item without one gives an invalid value.
        QQuickItem* scroll = window.Find(focused);
        while (scroll && !scroll->property("isScrolling").isValid())
            scroll = scroll->parentItem();
        ASSERT_TRUE(scroll);
        // The bounds are read after the scrolling has stopped, since the row is still moving until
        // then.
        WaitUntil([&] { return !scroll->property("isScrolling").toBool(); });
        const QRectF row = window.BoundsOf(focused);
        EXPECT_LE(row.bottom(), buttons.top()) << focused.toStdString() << " lies under the buttons";
        EXPECT_GE(row.top(), 0) << focused.toStdString();
    }
    window.SaveScreenshot("menus/sheet-long-focus");
}

TEST_F(BottomSheetTest, CloseTheDimmedPageAndTheBackButtonCloseItAndAnotherButtonIsDropped) {
    OpenMenu();
    const LogCapture log;
    Await(provider->ShowMenuItemsFromJsObjectAsync(js.Live(WorkOrderMenu), {}, {}));
    // The sheet words its refusal differently from the context menu, so the two texts are checked
    // separately.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[this.isMenuOpen] is True, [anchor is IPopupMenuItem] False"));

    window.Click("closeButton");
    window.WaitUntilGone("popupMenu");
    Await(request);

    OpenMenu();
    // The middle of the width and 20 below the upper edge: the dimmed page above the sheet.
    window.ClickAt({195, 20});
    window.WaitUntilGone("popupMenu");

    OpenMenu();
    // Pressed over an entry on purpose: the sheet closes, and the empty taps below show that the
    // entry did not act.
    window.Click("call", Qt::BackButton);
    window.WaitUntilGone("popupMenu");
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(BottomSheetTest, AFingerWorksTheSheetAsTheMouseDoes) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Press and release are separate statements because a touch sequence is sent when its
    // temporary is destroyed.
    const auto tap = [&](QPoint at) {
        QTest::touchEvent(&window.Window(), screen.get()).press(0, at);
        QTest::touchEvent(&window.Window(), screen.get()).release(0, at);
    };
    tap(window.BoundsOf("openMenu").center().toPoint());
    WaitForMenu();
    tap({195, 20});
    window.WaitUntilGone("popupMenu");
    Await(request);
    EXPECT_FALSE(provider->IsMenuOpen());

    tap(window.BoundsOf("openMenu").center().toPoint());
    WaitForMenu();
    tap(window.BoundsOf("call").center().toPoint());
    window.WaitUntilGone("popupMenu");
    WaitUntil([&] { return !taps.isEmpty(); });
    EXPECT_EQ(taps, QStringList{"call"}) << "the sheet closes before the entry acts";
    Await(request);
}

TEST_F(BottomSheetTest, AnElementWithAnActionGetsAnOpenButtonThatClosesTheSheetFirst) {
    const auto card = Make<WorkOrderCard>([this](MenuAnchor button) -> Task<> {
        // The action receives the anchor of the button that ran it, so the record names the
        // button. It would read "open while open" if the sheet had not closed first.
        taps += provider->IsMenuOpen() ? "open while open" : "open " + button.Id;
        co_return;
    });
    const MenuItemList entries{Make<NativePopupMenuItemModel>(NativePopupItem{
        .Id = "call", .Caption = "Call customer", .IconName = "stock-Phone", .ActionAsync = [] { return Task<>(); }})};
    request = provider->ShowMenuItemsWithElementUiAsync(entries, card, {}, {});
    WaitForMenu();
    EXPECT_TRUE(window.IsShown("card"));
    EXPECT_EQ(window.TextOf("actionButton"), "Open");
    // With an action the sheet has two buttons, which share the width equally.
    EXPECT_NEAR(window.BoundsOf("closeButton").width(), window.BoundsOf("actionButton").width(), 1);
    window.SaveScreenshot("menus/sheet-element-light");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("menus/sheet-element-dark");

    window.Click("actionButton");
    window.WaitUntilGone("popupMenu");
    WaitUntil([&] { return !taps.isEmpty(); });
    EXPECT_EQ(taps, QStringList{"open actionButton"});
    Await(request);
}

TEST_F(ContextMenuTest, APlaceToGoToShowsItsNumberAndDetailsAndIsMarkedWhenSelected) {
    // Builds a place whose action records its id. Place 2 alone has an icon, so that rows with and
    // without one are both covered.
    const auto step = [&](int index, const QString& caption, const QString& details, bool isSelected) {
        return Make<NavigationMenuItemModel>(
            "step" + QString::number(index), caption, details, index, index == 2 ? "stock-Phone" : "",
            ColorStyle::Positive,
            [this, index]() -> Task<> {
                taps += "step" + QString::number(index);
                co_return;
            },
            isSelected);
    };
    request = provider->ShowMenuItemsAsync({step(1, "Arrival", "08:30 at the north gate", true),
                                            step(2, "Repair", "", false), step(3, "Sign-off", "Customer signs", false)},
                                           MenuAnchor::Of(window.Find("openMenu")), {});
    WaitForMenu();
    // The second row still shows its number although it has an icon. value() yields null instead
    // of reading past the end when there are fewer rows.
    EXPECT_EQ(window.TextOf(window.FindAll("index").value(1)), "2");
    // Each row is one button to a screen reader, named by its caption.
    QStringList named;
    for (const AuditedControl& control : ControlAudit::Of(window.Window()).Controls)
        named << control.Name;
    // Numbers and details must not appear as controls or as parts of a name.
    EXPECT_THAT(named, testing::ElementsAre("Arrival", "Repair", "Sign-off"));
    EXPECT_TRUE(window.IsShown("details"));
    EXPECT_TRUE(IsSelected("step1"));
    EXPECT_FALSE(IsSelected("step2"));
    window.SaveScreenshot("menus/steps-light");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("menus/steps-dark");

    window.Click("step1");
    window.WaitUntilGone("popupMenu");
    // Opening and closing another menu gives an action that is merely late the time to run, so the
    // empty taps below means that the selected place did not act.
    window.Click("openMenu");
    WaitForMenu();
    window.PressKey(Qt::Key_Escape);
    window.WaitUntilGone("popupMenu");
    EXPECT_TRUE(taps.isEmpty()) << "the selected place is where the user is";
}

} // namespace
} // namespace Korvid
