#include "support/core/Await.h"
#include "support/ui/TestWindow.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// How a person meets a page that is busy for a moment, and what the page does meanwhile.
struct BusyPage {
    const char* Name;
    std::function<void(TestWindow&)> Meet;
    bool HoldsClicks = true;
    /// Whether another page comes over this one before it is no longer busy.
    bool IsCovered = false;
    int Clicks = 0;
    /// Of the checkbox below the button.
    int CheckClicks = 0;
};

void PrintTo(const BusyPage& page, std::ostream* stream) {
    *stream << page.Name;
}

/// A page with a button and a checkbox under an area that keeps them while the page is busy, and a page that can come
/// over it.
class BusyPageFixture : public testing::Test {
protected:
    BusyPageFixture() {
        page = window.ShowQml(R"(
            Item {
                id: page
                property int clicks
                property bool busy: true
                property bool holds: true
                property bool covered
                property int coverClicks
                property int checkClicks
                Item {
                    id: scope
                    anchors.fill: parent
                    MouseArea { objectName: "save"; width: 200; height: 60; onClicked: ++page.clicks }
                    MouseArea { y: 100; width: 200; height: 60; onClicked: ++page.checkClicks }
                    InputBlockerArea {
                        objectName: "blocker"
                        anchors.fill: parent
                        visible: page.busy
                        scope: scope
                        holdsClicks: page.holds
                    }
                }
                Rectangle {
                    anchors.fill: parent; visible: page.covered; color: "white"
                    MouseArea { anchors.fill: parent; onClicked: ++page.coverClicks }
                }
            })");
    }
    int Clicks() const { return page->property("clicks").toInt(); }

    TestWindow window;
    QQuickItem* page = nullptr;
};

class InputBlockerAreaTest : public BusyPageFixture, public testing::WithParamInterface<BusyPage> {};

INSTANTIATE_TEST_SUITE_P(
    , InputBlockerAreaTest,
    testing::Values(
        BusyPage{"AClick", [](TestWindow& window) { window.ClickAt({100, 30}); }, true, false, 1},
        BusyPage{"TwoClicksInTwoPlaces",
                 [](TestWindow& window) {
                     window.ClickAt({100, 30});
                     window.ClickAt({100, 130});
                 },
                 true, false, 1, 1},
        BusyPage{"ADoubleClick", [](TestWindow& window) { window.DoubleClick("save"); }, true, false, 0},
        BusyPage{"AClickDuringTheApology", [](TestWindow& window) { window.ClickAt({100, 30}); }, false, false, 0},
        BusyPage{"AClickBeforeAnotherPageCame", [](TestWindow& window) { window.ClickAt({100, 30}); }, true, true, 0},
        BusyPage{"APressThatLeavesIt", [](TestWindow& window) { window.Drag({100, 30}, {100, 400}); }, true, false, 0}),
    [](const testing::TestParamInfo<BusyPage>& info) { return info.param.Name; });

TEST_P(InputBlockerAreaTest, AClickWhileThePageIsBusyReachesItAfterwardsUnlessItWouldDoHarm) {
    page->setProperty("holds", GetParam().HoldsClicks);
    GetParam().Meet(window);
    window.Settle();
    EXPECT_EQ(Clicks(), 0) << "nothing while busy";

    page->setProperty("covered", GetParam().IsCovered);
    page->setProperty("busy", false);
    window.Settle();
    EXPECT_EQ(Clicks(), GetParam().Clicks);
    EXPECT_EQ(page->property("checkClicks").toInt(), GetParam().CheckClicks);
    EXPECT_EQ(page->property("coverClicks").toInt(), 0)
        << "a page that came meanwhile gets no click meant for this one";
}

TEST_F(BusyPageFixture, AClickHeldWhileThePageIsBusyAgainAtOnceReachesItOnceItNoLongerIs) {
    window.ClickAt({100, 30});
    page->setProperty("busy", false);
    page->setProperty("busy", true);
    window.Settle();
    EXPECT_EQ(Clicks(), 0) << "nothing while busy";
    page->setProperty("busy", false);
    window.Settle();
    EXPECT_EQ(Clicks(), 1);
}

// What the click was meant for may come to its place only with the layout that follows the end of the wait, as the tabs
// of a page that slid in while the machine was too busy to draw it: a column places its children before the next frame.
TEST(InputBlockerAreaLayoutTest, AClickReachesWhatThePageLaysOutUnderItOnceTheAreaHides) {
    TestWindow window;
    QQuickItem* const page = window.ShowQml(R"(
        Item {
            id: page
            property int clicks
            property int missed
            property bool busy: true
            Item {
                id: scope
                anchors.fill: parent
                MouseArea { anchors.fill: parent; onClicked: ++page.missed }
                Column {
                    Item { width: 200; height: page.busy ? 0 : 200 }
                    MouseArea { width: 200; height: 60; onClicked: ++page.clicks }
                }
                InputBlockerArea { anchors.fill: parent; visible: page.busy; scope: scope }
            }
        })");
    window.ClickAt({100, 230});
    page->setProperty("busy", false);
    WaitUntil([&] { return page->property("clicks").toInt() + page->property("missed").toInt() > 0; });
    EXPECT_EQ(page->property("clicks").toInt(), 1);
    EXPECT_EQ(page->property("missed").toInt(), 0) << "the click came before the page was laid out";
}

/// A finger that comes down while the page is busy and lifts once it no longer is, as a tap at the first frame of a
/// page that fades in: the click is the finger's, so it comes with the lift, not before.
struct LateLift {
    const char* Name;
    QPointF LiftAt;
    /// The area goes with what hid it, as a leaving overlay's does.
    bool AreaGoes = false;
    bool IsCovered = false;
    int Clicks = 0;
    /// A finger on a touch screen rather than the mouse's button.
    bool ByTouch = false;
};

void PrintTo(const LateLift& lift, std::ostream* stream) {
    *stream << lift.Name;
}

class InputBlockerAreaLateLiftTest : public BusyPageFixture, public testing::WithParamInterface<LateLift> {};

INSTANTIATE_TEST_SUITE_P(, InputBlockerAreaLateLiftTest,
                         testing::Values(LateLift{"InPlace", {102, 31}, false, false, 1},
                                         LateLift{"InPlaceOnceTheAreaHasGone", {102, 31}, true, false, 1},
                                         LateLift{"AfterADrag", {100, 400}, false, false, 0},
                                         LateLift{"OnceAnotherPageCame", {102, 31}, false, true, 0},
                                         LateLift{"ByTouch", {102, 31}, false, false, 1, true},
                                         LateLift{"ByTouchOnceTheAreaHasGone", {102, 31}, true, false, 1, true}),
                         [](const testing::TestParamInfo<LateLift>& info) { return info.param.Name; });

TEST_P(InputBlockerAreaLateLiftTest, APressWhileThePageIsBusyClicksItWhenTheFingerLiftsAfterwards) {
    const LateLift& lift = GetParam();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    if (lift.ByTouch)
        QTest::touchEvent(&window.Window(), screen.get()).press(0, {100, 30});
    else
        window.PressAt({100, 30});
    QPointer<QQuickItem> area = window.FindAll("blocker").value(0);
    ASSERT_TRUE(area);
    page->setProperty("covered", lift.IsCovered);
    page->setProperty("busy", false);
    if (lift.AreaGoes)
        delete area.data();
    window.Settle();
    EXPECT_EQ(Clicks(), 0) << "no click while the finger is still down";

    if (lift.ByTouch) {
        QTest::touchEvent(&window.Window(), screen.get()).release(0, lift.LiftAt.toPoint());
        window.Settle();
    } else {
        window.MoveTo(lift.LiftAt);
        window.ReleaseAt(lift.LiftAt);
    }
    EXPECT_EQ(Clicks(), lift.Clicks);
    EXPECT_EQ(page->property("coverClicks").toInt(), 0);

    if (lift.ByTouch) {
        // Later than a double tap would come.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QTest::touchEvent(&window.Window(), screen.get()).press(1, {100, 30});
        QTest::touchEvent(&window.Window(), screen.get()).release(1, {100, 30});
        window.Settle();
    } else {
        window.ClickAt({100, 30});
    }
    EXPECT_EQ(Clicks(), lift.Clicks + (lift.IsCovered ? 0 : 1)) << "the next tap is an ordinary one";
}

} // namespace
} // namespace Korvid

namespace Korvid {
namespace {

/// What a person does while a page with two fields is busy for a moment, and where the text ends up.
struct TypingWhileBusy {
    const char* Name;
    bool Holds;
    bool IsCovered;
    const char* City;
    const char* Street;
};

void PrintTo(const TypingWhileBusy& typing, std::ostream* stream) {
    *stream << typing.Name;
}

class InputBlockerAreaKeysTest : public testing::TestWithParam<TypingWhileBusy> {};

INSTANTIATE_TEST_SUITE_P(
    , InputBlockerAreaKeysTest,
    testing::Values(TypingWhileBusy{"ReachTheFieldTapped", true, false, "Elm", "wood"},
                    // The click is dropped: the keys go on to the field that has the focus.
                    TypingWhileBusy{"ReachTheFocusedFieldWhenTheClickLandsOnAnotherPage", true, true, "Elmwood", ""},
                    TypingWhileBusy{"ReachTheFocusedFieldWhenNoClickIsHeld", false, false, "Elmwood", ""}));

TEST_P(InputBlockerAreaKeysTest, KeysTypedAfterATapWhileThePageIsBusy) {
    TestWindow window;
    QQuickItem* page = window.ShowQml(R"(
        Item {
            id: page
            property bool busy
            property bool holds
            property bool covered
            Item {
                id: scope
                anchors.fill: parent
                TextInput { objectName: "city"; width: 200; height: 40; focus: true }
                TextInput { objectName: "street"; y: 100; width: 200; height: 40 }
                InputBlockerArea { anchors.fill: parent; visible: page.busy; scope: scope; holdsClicks: page.holds }
            }
            Rectangle {
                anchors.fill: parent; visible: page.covered
                MouseArea { anchors.fill: parent }
            }
        })");
    window.Type("Elm");
    page->setProperty("busy", true);
    page->setProperty("holds", GetParam().Holds);
    window.ClickAt({100, 120});
    window.Type("wood");
    page->setProperty("covered", GetParam().IsCovered);
    page->setProperty("busy", false);
    window.Settle();
    EXPECT_EQ(window.Property("city", "text").toString(), GetParam().City);
    EXPECT_EQ(window.Property("street", "text").toString(), GetParam().Street);
    window.Type("s");
    EXPECT_TRUE(window.Property(GetParam().Street[0] ? "street" : "city", "text").toString().endsWith("s"))
        << "keys typed once nothing is held are not held";
}

} // namespace
} // namespace Korvid

namespace Korvid {
namespace {

/// What a person does on a page with three fields, a list that takes the focus but no text, and room that takes no
/// press, while it is busy and as it stops being so, written as words parted by spaces:
///   busy, free         the page becomes busy, stops being so
///   again              it stops being busy and is busy again at once, before anything held went on
///   close              the page closes, and the search field outside it takes the focus
///   click:F, dbl:F     a click, a double click on F (city, street, zip, list, or nothing)
///   press:F, lift:F    the button goes down, comes up at F
///   type:T             keys typed
///   repeat:C           C held down until it repeats twice
///   preedit:T, commit:T what an input method shows as it composes, what it gives at the end
///   selectall          Ctrl+A, which the window also has as a shortcut
struct Typing {
    const char* Name;
    const char* Acts;
    /// Where the text ends up; those of a closed page are not asked.
    const char* City = "";
    const char* Street = "";
    const char* Zip = "";
    const char* Search = "";
    int Shortcuts = 0;
};

void PrintTo(const Typing& typing, std::ostream* stream) {
    *stream << typing.Name;
}

class InputBlockerAreaTypingFixture : public testing::TestWithParam<Typing> {
protected:
    InputBlockerAreaTypingFixture() {
        page = window.ShowQml(R"(
            Item {
                id: page
                property bool busy
                property bool open: true
                property int shortcuts
                TextInput { objectName: "search"; y: 520; width: 200; height: 40 }
                Loader {
                    anchors.fill: parent
                    focus: true
                    active: page.open
                    sourceComponent: Item {
                        id: scope
                        TextInput { objectName: "city"; width: 200; height: 40; focus: true }
                        TextInput { objectName: "street"; y: 100; width: 200; height: 40 }
                        TextInput { objectName: "zip"; y: 200; width: 200; height: 40 }
                        Rectangle {
                            objectName: "list"; y: 300; width: 200; height: 40; activeFocusOnTab: true
                            MouseArea { anchors.fill: parent; onPressed: parent.forceActiveFocus() }
                        }
                        InputBlockerArea { anchors.fill: parent; visible: page.busy; scope: scope }
                    }
                }
                Shortcut { sequence: "Ctrl+A"; onActivated: ++page.shortcuts }
            })");
    }

    static QPointF At(const QString& field) {
        static const QStringList rows{"city", "street", "zip", "list", "nothing"};
        return {100, 20 + 100.0 * rows.indexOf(field)};
    }

    void SendToFocus(QInputMethodEvent& event) {
        // As an input method does: to the focused item, not through the window.
        QCoreApplication::sendEvent(window.Window().focusObject(), &event);
        window.Settle();
    }

    void Act(const QString& act) {
        const QString what = act.section(u':', 0, 0);
        const QString arg = act.section(u':', 1);
        if (what == u"busy" || what == u"free") {
            page->setProperty("busy", what == u"busy");
            window.Settle();
        } else if (what == u"again") {
            page->setProperty("busy", false);
            page->setProperty("busy", true);
            window.Settle();
        } else if (what == u"close") {
            // At once, as a page that closes gives the focus back.
            QQuickItem* const search = window.Find("search");
            page->setProperty("open", false);
            QMetaObject::invokeMethod(search, "forceActiveFocus");
            window.Settle();
        } else if (what == u"click") {
            window.ClickAt(At(arg));
        } else if (what == u"dbl") {
            QTest::mouseDClick(&window.Window(), Qt::LeftButton, {}, At(arg).toPoint());
            window.Settle();
        } else if (what == u"press") {
            window.PressAt(At(arg));
        } else if (what == u"lift") {
            window.ReleaseAt(At(arg));
        } else if (what == u"type") {
            window.Type(arg);
        } else if (what == u"repeat") {
            const auto key = Qt::Key(arg.at(0).toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, &window.Window(), key, arg, {});
            for (int repeat = 0; repeat < 2; ++repeat)
                QTest::simulateEvent(&window.Window(), true, key, {}, arg, true);
            QTest::sendKeyEvent(QTest::Release, &window.Window(), key, arg, {});
            window.Settle();
        } else if (what == u"preedit") {
            QInputMethodEvent event(arg, {});
            SendToFocus(event);
        } else if (what == u"commit") {
            QInputMethodEvent event;
            event.setCommitString(arg);
            SendToFocus(event);
        } else if (what == u"selectall") {
            window.PressKey(Qt::Key_A, Qt::ControlModifier);
        } else {
            FAIL() << "no such act: " << act.toStdString();
        }
    }

    void Check() {
        const Typing& typing = GetParam();
        if (page->property("open").toBool()) {
            EXPECT_EQ(window.Property("city", "text").toString(), QString::fromUtf8(typing.City));
            EXPECT_EQ(window.Property("street", "text").toString(), QString::fromUtf8(typing.Street));
            EXPECT_EQ(window.Property("zip", "text").toString(), QString::fromUtf8(typing.Zip));
        }
        EXPECT_EQ(window.Property("search", "text").toString(), QString::fromUtf8(typing.Search));
        EXPECT_EQ(page->property("shortcuts").toInt(), typing.Shortcuts);
    }

    void Run() {
        for (const QString& act : QString::fromUtf8(GetParam().Acts).split(u' '))
            Act(act);
        // Once the page is free nothing is held: all that was typed has arrived, and no later key is held.
        window.Settle();
        Check();
    }

    TestWindow window;
    QQuickItem* page = nullptr;
};

class InputBlockerAreaKeysBehindALateLiftTest : public InputBlockerAreaTypingFixture {};

INSTANTIATE_TEST_SUITE_P(
    , InputBlockerAreaKeysBehindALateLiftTest,
    testing::Values(Typing{"ReachTheFieldPressed", "busy press:street type:wo free type:od lift:street", "", "wood"},
                    Typing{"ReachTheFieldOfTheirOwnClick",
                           "busy click:street type:wo press:zip type:od free type:s lift:zip", "", "wo", "ods"},
                    Typing{"ReachTheFocusedFieldAfterADrag", "busy press:street type:wo free type:od lift:zip",
                           "wood"}),
    [](const testing::TestParamInfo<Typing>& info) { return info.param.Name; });

TEST_P(InputBlockerAreaKeysBehindALateLiftTest, KeysTypedWhileAPressIsHeldFollowItsLift) {
    Run();
}

class InputBlockerAreaKeysBehindMergedClicksTest : public InputBlockerAreaTypingFixture {};

INSTANTIATE_TEST_SUITE_P(
    , InputBlockerAreaKeysBehindMergedClicksTest,
    testing::Values(
        Typing{"EachReachTheFieldOfTheClickBefore", "busy click:street type:wo click:zip type:od free", "", "wo", "od"},
        Typing{"EachOfThree", "busy click:street type:w click:zip type:o click:city type:d free", "d", "w", "o"},
        Typing{"AlsoWhenThePageIsBusyAgainAtOnce", "busy click:street type:wo again click:zip type:od free", "", "wo",
               "od"},
        Typing{"ReachTheFocusedFieldWhenAClickLandsOnNothing", "busy click:street type:wo click:nothing type:od free",
               "", "wood"},
        Typing{"ReachTheFocusedFieldWhenADoubleClickIsDropped", "busy click:street type:wo dbl:zip type:od free", "",
               "wood"},
        Typing{"ReachTheFocusedFieldWhenTheOnlyClickIsADoubleClick", "busy dbl:street type:wood free", "wood"}),
    [](const testing::TestParamInfo<Typing>& info) { return info.param.Name; });

TEST_P(InputBlockerAreaKeysBehindMergedClicksTest, KeysTypedBetweenClicksHeldInOneBusySpellFollowTheClickBefore) {
    Run();
}

class InputBlockerAreaShortcutsTest : public InputBlockerAreaTypingFixture {};

INSTANTIATE_TEST_SUITE_P(
    , InputBlockerAreaShortcutsTest,
    testing::Values(
        // Ctrl+A selects all of the field tapped, and the window's shortcut does not fire.
        Typing{"AreTheFieldsTappedWhenItTakesThem", "click:list busy click:street type:wo selectall type:od free", "",
               "od"},
        // The list takes no Ctrl+A: the window's shortcut fires once, after the click, not the old field's select all.
        Typing{"AreTheWindowsWhenTheItemTappedLeavesThem", "type:wo busy click:list selectall free", "wo", "", "", "",
               1}),
    [](const testing::TestParamInfo<Typing>& info) { return info.param.Name; });

TEST_P(InputBlockerAreaShortcutsTest, AKeyThatMayBeAShortcutIsDecidedByWhatTheClickFocuses) {
    Run();
}

class InputBlockerAreaKeysAsThePageClosesTest : public InputBlockerAreaTypingFixture {};

INSTANTIATE_TEST_SUITE_P(, InputBlockerAreaKeysAsThePageClosesTest,
                         testing::Values(Typing{"BehindAClick", "busy click:street type:wood close type:s", "", "", "",
                                                "woods"},
                                         Typing{"BehindAPress", "busy press:street type:wood close lift:street type:s",
                                                "", "", "", "woods"}),
                         [](const testing::TestParamInfo<Typing>& info) { return info.param.Name; });

TEST_P(InputBlockerAreaKeysAsThePageClosesTest, ReachWhatHasTheFocusThenOnce) {
    Run();
}

class InputBlockerAreaInputOfEveryKindTest : public InputBlockerAreaTypingFixture {};

INSTANTIATE_TEST_SUITE_P(
    , InputBlockerAreaInputOfEveryKindTest,
    testing::Values(Typing{"AKeyHeldDown", "busy click:street repeat:w type:ood free", "", "wwwood"},
                    Typing{"AnInputMethodsText", "busy click:street preedit:wo commit:wood type:s free", "", "woods"},
                    Typing{"AnInputMethodsTextAfterKeys", "busy click:street type:el commit:m free", "", "elm"}),
    [](const testing::TestParamInfo<Typing>& info) { return info.param.Name; });

TEST_P(InputBlockerAreaInputOfEveryKindTest, ReachTheFieldTapped) {
    Run();
}

} // namespace
} // namespace Korvid
