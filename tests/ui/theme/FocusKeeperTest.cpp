#include "ui/theme/focus/FocusKeeper.h"

#include "support/core/Await.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/application/AppWindow.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>
#include <malloc.h>

namespace Korvid {
namespace {

/// A list of orders and an order beside it, as the shell shows two pages: each is a FocusArea while it shows. The list
/// scrolls; the order has a button that goes once pressed, a note with its toolbar, a suggestion under the note, a
/// menu and a message bar, each of which takes the focus and then goes.
constexpr auto Pages = R"(import QtQuick.Controls.Basic
    Item {
        id: root
        property bool listShown: true
        property bool orderShown: false
        property bool startShown: true
        property bool completeShown: false
        property bool toolbarShown: false
        property bool suggestionShown: false
        property bool menuShown: false
        property bool snackbarShown: false
        property bool wizardShown: false
        property bool stepShown: false
        property bool dialogShown: false
        property real orderOpacity: 1
        property bool orderUpdating: false
        property bool searchShown: false
        property real searchOpacity: 0
        property bool searchDialogShown: false
        property real searchDialogOpacity: 1
        anchors.fill: parent

        Item {
            objectName: "list"
            width: 400; height: 400
            visible: root.listShown
            FocusArea.isShown: visible
            Button { objectName: "back"; text: "Back"; property bool isPageFrame: true }
            AppScrollView {
                objectName: "scroll"
                y: 50; width: 400; height: 250
                Column {
                    Repeater {
                        model: 8
                        // As a card that a flick may begin on, it takes the focus only once released.
                        Button {
                            required property int index
                            objectName: "card" + index; text: "Order " + index; width: 380; height: 100
                            focusPolicy: Qt.TabFocus
                            property int taps: 0
                            onReleased: forceActiveFocus(Qt.MouseFocusReason)
                            onClicked: ++taps
                            // As a page's card takes a pen: Qt then makes no mouse events of it.
                            TapHandler {
                                acceptedDevices: PointerDevice.Stylus
                                onTapped: {
                                    ++parent.taps;
                                    parent.forceActiveFocus(Qt.MouseFocusReason);
                                }
                            }
                        }
                    }
                }
            }
        }
        Item {
            objectName: "order"
            x: 400; width: 400; height: 400
            visible: root.orderShown
            opacity: root.orderOpacity
            FocusArea.isShown: visible && opacity === 1
            Button { objectName: "close"; text: "Close"; property bool isPageFrame: true }
            Column {
                y: 50
                // As a script page's view while its update is due.
                FocusArea.isUpdating: root.orderUpdating
                // As a record's header says what it is and where it stands.
                Text {
                    objectName: "state"; text: "WO-1 · In progress"; readonly property bool isPageState: true
                    Accessible.role: Accessible.StaticText; Accessible.name: text
                }
                Button { objectName: "start"; text: "Start work"; visible: root.startShown }
                // As a footer's action that the page's update takes away once the order is completed: its host
                // marks its view discarded and hides it until it is deleted.
                Item {
                    objectName: "footer"
                    width: 200; height: 40
                    visible: root.completeShown
                    property bool isDiscarded: !root.completeShown
                    Button { objectName: "complete"; text: "Complete order"; focusPolicy: Qt.TabFocus }
                }
                TextField {
                    objectName: "note"
                    Accessible.name: "Note"
                    // As an edit's own keys do, such as the arrows of a list of suggestions.
                    property int keysTaken: 0
                    Keys.onPressed: event => { ++keysTaken; event.accepted = false; }
                }
                Button { objectName: "suggestion"; text: "Part-12"; visible: root.suggestionShown }
                Row {
                    visible: root.toolbarShown
                    Button { objectName: "done"; text: "Done" }
                }
                FocusScope {
                    width: 200; height: 40
                    visible: root.menuShown
                    Button { objectName: "menuItem"; text: "Call" }
                }
                Button { objectName: "snackbarAction"; text: "Undo"; visible: root.snackbarShown }
                Button { objectName: "add"; text: "Add" }
            }
        }
        Item {
            objectName: "wizard"
            width: 400; height: 400
            visible: root.wizardShown
            FocusArea.isShown: visible
            Button { objectName: "wizardClose"; text: "Close"; property bool isPageFrame: true }
            Button { objectName: "next"; y: 50; text: "Next"; visible: root.stepShown }
        }
        Item {
            objectName: "search"
            x: 400; width: 400; height: 400
            visible: root.searchShown
            opacity: root.searchOpacity
            FocusArea.isShown: visible && opacity === 1
            TextField { objectName: "searchBox"; Accessible.name: "Search" }
        }
        OverlayView {
            anchors.fill: parent
            visible: root.dialogShown
            Button { objectName: "dialogButton"; text: "OK" }
        }
        OverlayView {
            anchors.fill: parent
            visible: root.searchDialogShown
            opacity: root.searchDialogOpacity
            TextField { objectName: "searchDialogBox"; Accessible.name: "Search" }
        }
    })";

class FocusKeeperTest : public ::testing::Test {
protected:
    FocusKeeperTest() : window({.Size = {800, 400}}) {
        root = window.ShowQml(Pages);
        // As a screen reader would: the controls tell assistive tools what they are.
        QAccessible::setActive(true);
    }
    ~FocusKeeperTest() override { QAccessible::setActive(false); }

    QString Focused() const {
        QQuickItem* const item = window.Window().activeFocusItem();
        return item ? item->objectName() : QString();
    }
    void ExpectFocusOn(const QString& name) {
        try {
            WaitUntil([&] { return Focused() == name; }, std::chrono::seconds(2));
        } catch (const std::exception&) {
            FAIL() << "the focus is on '" << Focused().toStdString() << "', not on " << name.toStdString();
        }
        // What a screen reader reads: the item itself, marked focused.
        QAccessibleInterface* const accessible =
            QAccessible::queryAccessibleInterface(window.Window().activeFocusItem());
        ASSERT_NE(accessible, nullptr);
        EXPECT_TRUE(accessible->state().focused);
    }
    void Set(const char* property, bool value) {
        root->setProperty(property, value);
        window.Settle();
    }
    void Focus(const QString& name) {
        window.Find(name)->forceActiveFocus(Qt::TabFocusReason);
        window.Settle();
    }
    /// The order opened from a card of the list, with the list covered as on a phone.
    void OpenOrderFrom(const QString& card) {
        ExpectFocusOn(u"card0"_s);
        Focus(card);
        Set("orderShown", true);
        Set("listShown", false);
        ExpectFocusOn(u"start"_s);
    }
    /// As the window draws while anything moves, such as the page beneath that a page replaces.
    void DrawFrames(int count) {
        int drawn = 0;
        const QMetaObject::Connection drawing = QObject::connect(&window.Window(), &QQuickWindow::afterAnimating, [&] {
            ++drawn;
            window.Window().update();
        });
        window.Window().update();
        WaitUntil([&] { return drawn >= count; });
        QObject::disconnect(drawing);
    }
    double ScrolledTo() { return window.Property(u"scroll"_s, u"contentY"_s).toReal(); }
    /// As when the user turns to another application, or the phone to a call, and back; `meanwhile` runs while the
    /// window is in the background.
    void LeaveAndReturn(const std::function<void()>& meanwhile = {}) {
        window.LeaveAndReturn([&] {
            DrawFrames(3);
            if (meanwhile)
                meanwhile();
        });
    }
    bool IsInView(const QString& name) {
        const QRectF shown = window.BoundsOf(u"scroll"_s);
        const QRectF item = window.BoundsOf(name);
        return shown.contains(item);
    }

    TestWindow window;
    QQuickItem* root = nullptr;
};

TEST_F(FocusKeeperTest, APageThatComesTakesTheFocusOnWhatItIsAboutNotItsFrame) {
    ExpectFocusOn(u"card0"_s);
    Set("orderShown", true);
    ExpectFocusOn(u"start"_s);
    // Nor on an input while it has anything else.
    Set("orderShown", false);
    Set("startShown", false);
    Set("orderShown", true);
    ExpectFocusOn(u"add"_s);
}

TEST_F(FocusKeeperTest, APageWhoseControlsComeLaterHasTheFocusOnItsFrameOnlyUntilThen) {
    ExpectFocusOn(u"card0"_s);
    Set("wizardShown", true);
    ExpectFocusOn(u"wizardClose"_s);
    Set("stepShown", true);
    ExpectFocusOn(u"next"_s);
}

TEST_F(FocusKeeperTest, ADialogKeepsTheFocusFromThePagesBeneathIt) {
    ExpectFocusOn(u"card0"_s);
    // One that has not taken the focus yet, as while it fades in.
    Set("dialogShown", true);
    Set("orderShown", true);
    EXPECT_EQ(Focused(), u"card0"_s);
    // Where the focus falls, it goes into the dialog, and a page that comes beneath does not take it from there.
    Set("listShown", false);
    ExpectFocusOn(u"dialogButton"_s);
    Set("wizardShown", true);
    Set("stepShown", true);
    EXPECT_EQ(Focused(), u"dialogButton"_s);
}

TEST_F(FocusKeeperTest, WhereTheFocusWouldFallToNothingItGoesToTheNearestSensibleItem) {
    struct Case {
        const char* name;
        const char* before;      // what has the focus, after "start"
        const char* goes;        // the property that takes it away
        const char* comesBackTo; // the note's, which the focus had before: at the note, but not in its edit
    };
    const Case cases[] = {
        {"Start work, which is replaced", "start", "startShown", "focusRest"},
        {"the edit toolbar's Done", "done", "toolbarShown", "focusRest"},
        {"a chosen suggestion", "suggestion", "suggestionShown", "focusRest"},
        {"a menu that closes", "menuItem", "menuShown", "focusRest"},
        {"a message bar that goes", "snackbarAction", "snackbarShown", "focusRest"},
    };
    OpenOrderFrom(u"card2"_s);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Set("startShown", true);
        Set(each.goes, true);
        Focus(u"note"_s);
        Focus(QString::fromUtf8(each.before));
        Set(each.goes, false);
        ExpectFocusOn(QString::fromUtf8(each.comesBackTo));
    }
}

// Done or a chosen suggestion ends the edit: focusing its input again would begin it anew.
TEST_F(FocusKeeperTest, AnEditThatEndsKeepsTheFocusAtItsInputAndTabGoesOnPastIt) {
    OpenOrderFrom(u"card2"_s);
    window.Click(u"note"_s);
    window.Type(u"Fan replaced"_s);
    FocusKeeper::Of(&window.Window())->Rest(*window.Find(u"note"_s));
    ExpectFocusOn(u"focusRest"_s);
    EXPECT_FALSE(window.Find(u"note"_s)->hasActiveFocus());
    QAccessibleInterface* const rest = QAccessible::queryAccessibleInterface(window.Window().activeFocusItem());
    EXPECT_EQ(rest->text(QAccessible::Name), u"Note"_s);
    EXPECT_EQ(rest->text(QAccessible::Description), u"Fan replaced"_s);
    window.PressKey(Qt::Key_Tab);
    ExpectFocusOn(u"add"_s);
}

// At rest the input is announced but takes no keys: what is typed reaches neither it nor its edit, Tab goes on past
// it and Escape goes back.
TEST_F(FocusKeeperTest, AnInputAtRestTakesNoKeysButEnterOrSpaceThatBeginItsEdit) {
    OpenOrderFrom(u"card2"_s);
    FocusKeeper::Of(&window.Window())->Rest(*window.Find(u"note"_s));
    ExpectFocusOn(u"focusRest"_s);
    int backs = 0;
    QObject::connect(static_cast<AppWindow*>(&window.Window()), &AppWindow::backRequested, [&] { ++backs; });
    window.Type(u"x"_s);
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home})
        window.PressKey(key);
    window.Settle();
    EXPECT_EQ(window.Property(u"note"_s, u"keysTaken"_s).toInt(), 0);
    EXPECT_EQ(window.TextOf(u"note"_s), QString());
    ExpectFocusOn(u"focusRest"_s);
    window.PressKey(Qt::Key_Escape);
    window.Settle();
    EXPECT_EQ(backs, 1);
    ExpectFocusOn(u"focusRest"_s);
    // Enter begins the edit, as a tap does, and Space as well.
    window.PressKey(Qt::Key_Return);
    ExpectFocusOn(u"note"_s);
    window.Type(u"x"_s);
    EXPECT_EQ(window.TextOf(u"note"_s), u"x"_s);
    FocusKeeper::Of(&window.Window())->Rest(*window.Find(u"note"_s));
    ExpectFocusOn(u"focusRest"_s);
    window.PressKey(Qt::Key_Space);
    ExpectFocusOn(u"note"_s);
    EXPECT_EQ(window.TextOf(u"note"_s), u"x"_s);
}

TEST_F(FocusKeeperTest, AScreenThatFadedOutGivesUpTheFocusAndOneThatIsToFadeInKeepsWhatItGaveIt) {
    ExpectFocusOn(u"card0"_s);
    Focus(u"card2"_s);
    Set("orderShown", true);
    ExpectFocusOn(u"start"_s);
    // Faded out, though it still stands, also where one of its items takes the focus as it goes, as an edit that ends.
    Set("orderOpacity", 0);
    Focus(u"add"_s);
    DrawFrames(3);
    ExpectFocusOn(u"card2"_s);
    Set("orderShown", false);
    // A search page that gives its box the focus as it is made, and waits for its results before it fades in.
    Set("searchShown", true);
    Focus(u"searchBox"_s);
    DrawFrames(10);
    EXPECT_EQ(Focused(), u"searchBox"_s);
    Set("searchOpacity", 1);
    window.Type(u"pump"_s);
    EXPECT_EQ(window.TextOf(u"searchBox"_s), u"pump"_s);
}

// A search page over the others gives its box the focus as it is made, and only then begins to fade in: what is typed
// meanwhile and after stays in the box, which the keeper must not put to rest.
TEST_F(FocusKeeperTest, ADialogThatFadesInAfterItsInputTookTheFocusLeavesItThereForTheKeys) {
    ExpectFocusOn(u"card0"_s);
    Set("searchDialogShown", true);
    Focus(u"searchDialogBox"_s);
    window.Type(u"pu"_s);
    root->setProperty("searchDialogOpacity", 0.0);
    DrawFrames(3);
    window.Type(u"m"_s);
    root->setProperty("searchDialogOpacity", 1.0);
    DrawFrames(3);
    window.Type(u"p"_s);
    EXPECT_EQ(window.TextOf(u"searchDialogBox"_s), u"pump"_s);
    ExpectFocusOn(u"searchDialogBox"_s);
}

// A completed order's page loses its footer with the action that completed it: the focus goes to the order's state,
// with no stop on the way, whether it was on the action or comes back from the page that the action opened, by the keys
// or by a click, which moves no focus; Tab goes on within the page.
TEST_F(FocusKeeperTest, AnActionThatGoesWithItsPagesUpdateLeavesTheFocusOnThePagesState) {
    // Each item that the focus passes over is an announcement.
    QStringList focused;
    QObject::connect(&window.Window(), &QQuickWindow::activeFocusItemChanged, &window.Window(), [&] {
        if (!Focused().isEmpty())
            focused << Focused();
    });
    OpenOrderFrom(u"card2"_s);
    enum class Way { Focused, Clicked, Covered };
    for (const Way way : {Way::Focused, Way::Clicked, Way::Covered}) {
        SCOPED_TRACE(way == Way::Focused   ? "on the action"
                     : way == Way::Clicked ? "back from the page that its click opened"
                                           : "back from the page that it opened");
        Set("completeShown", true);
        if (way == Way::Clicked) {
            // A click leaves the focus where it was.
            Focus(u"start"_s);
            window.Click(u"complete"_s);
            ASSERT_EQ(Focused(), u"start"_s);
        } else {
            Focus(u"complete"_s);
        }
        if (way != Way::Focused) {
            Set("wizardShown", true);
            Set("orderShown", false);
        }
        focused.clear();
        root->setProperty("completeShown", false);
        if (way != Way::Focused) {
            root->setProperty("orderShown", true);
            root->setProperty("wizardShown", false);
        }
        window.Settle();
        ExpectFocusOn(u"state"_s);
        EXPECT_EQ(focused, QStringList{u"state"_s});
        // The state is no Tab stop of its own, yet the keys go on from it in the page's order, as from any control.
        const bool isBack = way == Way::Clicked;
        window.PressKey(Qt::Key_Tab, isBack ? Qt::ShiftModifier : Qt::NoModifier);
        ExpectFocusOn(isBack ? u"close"_s : u"start"_s);
    }
}

// A page that comes back updates only once it shows: the focus has landed on it by then, and moves to its state as
// the action goes. Once the user has moved it, it stays.
TEST_F(FocusKeeperTest, AnActionThatGoesJustAfterItsPageCameBackLeavesTheFocusOnThePagesState) {
    OpenOrderFrom(u"card2"_s);
    for (const bool isMovedFirst : {false, true}) {
        SCOPED_TRACE(isMovedFirst ? "moved by the user" : "where the page put it");
        Set("completeShown", true);
        Focus(u"start"_s);
        window.Click(u"complete"_s);
        Set("wizardShown", true);
        Set("orderShown", false);
        Set("orderShown", true);
        Set("wizardShown", false);
        ExpectFocusOn(u"start"_s);
        if (isMovedFirst)
            Focus(u"add"_s);
        // As its host discards the footer's view.
        FocusKeeper::Of(&window.Window())->Discarded(*window.Find(u"footer"_s));
        Set("completeShown", false);
        ExpectFocusOn(isMovedFirst ? u"add"_s : u"state"_s);
    }
}

// The order's page comes back from the completion with its update due, and the update takes the footer's action: the
// focus moves once, to the state, with no stop on the page's first control or its tabs.
TEST_F(FocusKeeperTest, APageThatComesBackWithAnUpdateDueTakesTheFocusOnceWhereTheUpdateLeavesIt) {
    QStringList focused;
    QObject::connect(&window.Window(), &QQuickWindow::activeFocusItemChanged, &window.Window(), [&] {
        if (!Focused().isEmpty())
            focused << Focused();
    });
    OpenOrderFrom(u"card2"_s);
    Set("completeShown", true);
    Focus(u"complete"_s);
    Set("wizardShown", true);
    Set("orderShown", false);
    ExpectFocusOn(u"wizardClose"_s);
    focused.clear();
    // The completion is saved, which asks the order's page for an update before the wizard goes.
    Set("orderUpdating", true);
    Set("orderShown", true);
    Set("wizardShown", false);
    DrawFrames(3);
    // As its host discards the footer's view, and the update ends.
    FocusKeeper::Of(&window.Window())->Discarded(*window.Find(u"footer"_s));
    Set("completeShown", false);
    Set("orderUpdating", false);
    ExpectFocusOn(u"state"_s);
    EXPECT_EQ(focused, QStringList{u"state"_s});
    // An update that the user does not wait for leaves the focus where they put it.
    Focus(u"add"_s);
    Set("orderUpdating", true);
    Set("orderUpdating", false);
    ExpectFocusOn(u"add"_s);
}

TEST_F(FocusKeeperTest, BackOnTheListTheFocusReturnsToTheCardThatOpenedTheOrder) {
    OpenOrderFrom(u"card2"_s);
    Set("listShown", true);
    Set("orderShown", false);
    ExpectFocusOn(u"card2"_s);
}

TEST_F(FocusKeeperTest, AFocusedCardBelowTheScreenIsScrolledIntoView) {
    ExpectFocusOn(u"card0"_s);
    ASSERT_FALSE(IsInView(u"card3"_s));
    // By the keys, as a keyboard user goes down the list.
    for (int press = 0; press < 3; ++press)
        window.PressKey(Qt::Key_Tab);
    ExpectFocusOn(u"card3"_s);
    WaitUntil([&] { return IsInView(u"card3"_s); });
    // And given by the program, as when a page comes back to the card that opened the order.
    window.Find(u"card7"_s)->forceActiveFocus(Qt::OtherFocusReason);
    WaitUntil([&] { return IsInView(u"card7"_s); });
}

// The scroll that brings the focused card into view waits for the next frame and then glides; whatever the user does
// with the view meanwhile ends it.
TEST_F(FocusKeeperTest, TheUsersOwnScrollJustAfterTheFocusMovedIsNotTakenBack) {
    // The drag holds still before it lets go, so that it ends where it was let go and not in a flick.
    const auto drag = [&] {
        window.PressAt({200, 100});
        for (int step = 1; step <= 10; ++step)
            window.MoveTo({200.0, 100.0 + 10 * step});
        QTest::lastMouseTimestamp += 500;
        window.MoveTo({200, 200});
        window.ReleaseAt({200, 200});
    };
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"the wheel", [&] { window.Wheel(u"scroll"_s, -2); }},
        {"a drag", drag},
        {"the scroll bar", [&] { window.ClickAt(window.BoundsOf(u"verticalScrollBar"_s).topLeft() + QPointF(6, 4)); }},
    };
    ExpectFocusOn(u"card0"_s);
    for (const auto& [name, gesture] : gestures) {
        SCOPED_TRACE(name);
        Focus(u"card0"_s);
        WaitUntil([&] { return ScrolledTo() == 0; });
        Focus(u"card4"_s);
        WaitUntil([&] { return ScrolledTo() == 250; });
        // Up, against the scroll to the next card below.
        window.PressKey(Qt::Key_Tab);
        gesture();
        DrawFrames(30);
        WaitUntil([&] { return !window.Property(u"scroll"_s, u"moving"_s).toBool(); });
        EXPECT_LT(ScrolledTo(), 250);
        EXPECT_EQ(Focused(), u"card5"_s);
    }
}

// A press during that glide stops it where it is, as it stops a flick: the card under the pointer at the press is the
// one that the release clicks.
TEST_F(FocusKeeperTest, APressDuringTheScrollToTheFocusStopsItUnderThePointer) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPointingDevice pen(u"pen"_s, 7, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                              QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    const std::pair<const char*, std::function<void(bool, QPoint)>> pointers[] = {
        {"a mouse",
         [&](bool down, QPoint at) {
             down ? QTest::mousePress(&window.Window(), Qt::LeftButton, {}, at)
                  : QTest::mouseRelease(&window.Window(), Qt::LeftButton, {}, at);
         }},
        {"a finger",
         [&](bool down, QPoint at) {
             auto touch = QTest::touchEvent(&window.Window(), screen.get());
             down ? touch.press(0, at) : touch.release(0, at);
         }},
        {"a pen",
         [&](bool down, QPoint at) {
             QTabletEvent event(down ? QEvent::TabletPress : QEvent::TabletRelease, &pen, at,
                                window.Window().mapToGlobal(at), down ? 1 : 0, 0, 0, 0, 0, 0, {}, Qt::LeftButton,
                                down ? Qt::LeftButton : Qt::NoButton);
             QCoreApplication::sendEvent(&window.Window(), &event);
         }},
    };
    ExpectFocusOn(u"card0"_s);
    for (const auto& [name, pointer] : pointers) {
        SCOPED_TRACE(name);
        Focus(u"card0"_s);
        WaitUntil([&] { return ScrolledTo() == 0; });
        window.Find(u"card4"_s)->forceActiveFocus(Qt::TabFocusReason);
        WaitUntil([&] { return ScrolledTo() > 20; });
        const QPoint at(200, 200);
        pointer(true, at);
        const double pressedAt = ScrolledTo();
        ASSERT_LT(pressedAt, 200) << "the press came after the glide";
        const QString under = u"card"_s + QString::number(int((at.y() - 50 + pressedAt) / 100));
        const int taps = window.Property(under, u"taps"_s).toInt();
        DrawFrames(30);
        QTest::qWait(300);
        EXPECT_EQ(ScrolledTo(), pressedAt);
        pointer(false, at);
        ExpectFocusOn(under);
        EXPECT_EQ(window.Property(under, u"taps"_s), taps + 1);
    }
}

// Qt Quick takes the focus from a window's items while it is in the background, and gives it back as it returns.
TEST_F(FocusKeeperTest, AWindowThatComesBackShowsWhatTheUserLeftAndKeepsTheirEdit) {
    ExpectFocusOn(u"card0"_s);
    for (int press = 0; press < 4; ++press)
        window.PressKey(Qt::Key_Tab);
    ExpectFocusOn(u"card4"_s);
    WaitUntil([&] { return ScrolledTo() == 250; });
    window.WheelUntil(u"scroll"_s, -1, [&] { return ScrolledTo() == 0; });
    LeaveAndReturn();
    ExpectFocusOn(u"card4"_s);
    EXPECT_TRUE(window.Property(u"card4"_s, u"visualFocus"_s).toBool()) << "with its ring, as the keys left it";
    DrawFrames(30);
    EXPECT_EQ(ScrolledTo(), 0);
    // The next move of the focus is followed again.
    window.PressKey(Qt::Key_Tab);
    WaitUntil([&] { return IsInView(u"card5"_s); });

    // An edit goes on where it was.
    Set("orderShown", true);
    window.Click(u"note"_s);
    window.Type(u"Fan"_s);
    LeaveAndReturn();
    ExpectFocusOn(u"note"_s);
    window.Type(u" belt"_s);
    EXPECT_EQ(window.TextOf(u"note"_s), u"Fan belt"_s);

    // A page whose controls come while the window is away gets them.
    Set("wizardShown", true);
    ExpectFocusOn(u"wizardClose"_s);
    LeaveAndReturn([&] {
        Set("stepShown", true);
        DrawFrames(3);
    });
    ExpectFocusOn(u"next"_s);
}

TEST_F(FocusKeeperTest, ACardTappedWhereItShowsStaysUnderThePointer) {
    ExpectFocusOn(u"card0"_s);
    // The card below the first two shows only its top; it takes the focus as the tap is released.
    ASSERT_FALSE(IsInView(u"card2"_s));
    const QRectF card = window.BoundsOf(u"card2"_s);
    window.ClickAt(card.center() - QPointF(0, card.height() / 3));
    ExpectFocusOn(u"card2"_s);
    DrawFrames(30);
    EXPECT_EQ(window.Property(u"scroll"_s, u"contentY"_s).toReal(), 0);
}

TEST_F(FocusKeeperTest, TheFocusThatComesShowsItsRingOnlyWhileTheUserWorksWithTheKeys) {
    ExpectFocusOn(u"card0"_s);
    window.Click(u"card1"_s);
    Set("orderShown", true);
    ExpectFocusOn(u"start"_s);
    EXPECT_FALSE(window.Property(u"start"_s, u"visualFocus"_s).toBool());
    Set("orderShown", false);
    window.PressKey(Qt::Key_Shift);
    Set("orderShown", true);
    ExpectFocusOn(u"start"_s);
    EXPECT_TRUE(window.Property(u"start"_s, u"visualFocus"_s).toBool());
}

// As the application quits with a page open: the page, a layer of the window as overlays are, goes with the window,
// and its loader hides the input that has the focus while the window that is being destroyed still names an item for
// the focus.
TEST(FocusKeeperOfAClosingWindowTest, LetsTheFocusedInputOfAnOpenPageGoWithTheWindow) {
    auto window = std::make_unique<TestWindow>();
    window->ShowQml(R"(import QtQuick.Controls.Basic
        Item {
            Item {
                objectName: "page"
                width: 300; height: 100
                FocusArea.isShown: true
                Loader {
                    width: 300
                    sourceComponent: TextField { objectName: "search"; Accessible.name: "Search" }
                }
            }
        })");
    QQuickItem* const page = window->Find(u"page"_s);
    page->setParent(window->Window().contentItem());
    page->setParentItem(window->Window().contentItem());
    window->Click(u"search"_s);
    window->Type(u"pump"_s);
    ASSERT_TRUE(window->Find(u"search"_s)->hasActiveFocus());
    // What the window frees as it goes is scribbled over, so that a read of it fails every time rather than now and
    // then.
    mallopt(M_PERTURB, 0x5a);
    window.reset();
    mallopt(M_PERTURB, 0);
}

} // namespace
} // namespace Korvid
