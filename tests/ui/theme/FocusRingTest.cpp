/*
 * Checks that the focus ring shows while the keyboard is in use and goes once a pointer is used.
 * The fixture loads one QML page into a 600 by 400 window; clicking its opener shows the page, and
 * the tests wait for the focus to land on the first card before they send further input. One test
 * looks for the ring's colour in the drawn window, the other reads the KeyboardUse state through a
 * chain of inputs.
 */
#include "support/core/Await.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/focus/KeyboardUse.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// A list whose card opens a page beside it, as the side bar opens a page; the page's first card, which the focus
/// keeper gives the focus to, and a field, each with a ring. A shortcut that does nothing but be triggered.
constexpr auto Pages = R"(import QtQuick.Controls.Basic
    Item {
        id: root
        property bool pageShown: false
        property int shortcuts: 0
        readonly property color ringColor: Theme.Primary_Intensity600
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: "white" }
        // A key of its own, which the window then never sees.
        Shortcut { sequence: "F5"; onActivated: ++root.shortcuts }
        Rectangle {
            objectName: "opener"
            x: 20; y: 300; width: 160; height: 60
            color: "lightgray"
            TapHandler { onTapped: root.pageShown = true }
        }
        Item {
            objectName: "page"
            x: 200; width: 400; height: 400
            visible: root.pageShown
            FocusArea.isShown: visible
            Repeater {
                model: 2
                Rectangle {
                    required property int index
                    objectName: "card" + index
                    x: 20; y: 20 + index * 100; width: 300; height: 60
                    color: "white"
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "Order " + index
                    FocusRing { anchors.margins: -4; item: parent }
                }
            }
            TextField { objectName: "note"; x: 20; y: 250; width: 300; Accessible.name: "Note" }
        }
    })";

class FocusRingTest : public ::testing::Test {
protected:
    FocusRingTest() : window({.Size = {600, 400}}) { root = window.ShowQml(Pages); }

    // The focus may arrive some time after the input, so this polls by object name. The window can
    // have no focus item for a while, hence the null check.
    void ExpectFocusOn(const QString& name) {
        WaitUntil([&] {
            const QQuickItem* const item = window.Window().activeFocusItem();
            return item && item->objectName() == name;
        });
    }
    bool IsOn() const { return KeyboardUse::Of(window.Window()).IsOn(); }
    /// Whether the ring's colour is drawn just outside the card, as the user sees it.
    bool IsRingDrawnAround(const QString& card) {
        // Drawing has to catch up with the last input before a pixel is read.
        window.Settle();
        const QRectF bounds = window.BoundsOf(card);
        const QColor ring = root->property("ringColor").value<QColor>();
        // The ring reaches 4 pixels beyond the card, so 3 above the top edge lies inside that
        // band. For card0, at 220, 20 and 300 wide in the window, the point is 370, 17.
        const QColor drawn = window.ColorAt(QPointF(bounds.center().x(), bounds.top() - 3));
        return drawn == ring;
    }

    TestWindow window;
    QQuickItem* root = nullptr;
};

TEST_F(FocusRingTest, TheFocusThatAClickBringsDrawsNoRingUntilTheKeysAreUsedAndNoneAfterTheNextClick) {
    window.Click(u"opener"_s);
    ExpectFocusOn(u"card0"_s);
    EXPECT_FALSE(IsRingDrawnAround(u"card0"_s));

    window.PressKey(Qt::Key_Tab);
    ExpectFocusOn(u"card1"_s);
    EXPECT_TRUE(IsRingDrawnAround(u"card1"_s));
    EXPECT_FALSE(IsRingDrawnAround(u"card0"_s));

    // On empty space: the focus stays where it is, and its ring goes.
    window.ClickAt({100, 100});
    ExpectFocusOn(u"card1"_s);
    EXPECT_FALSE(IsRingDrawnAround(u"card1"_s));
}

TEST_F(FocusRingTest, KeysThatMoveOrActTurnItOnAndEveryPointerTurnsItOff) {
    window.Click(u"opener"_s);
    ExpectFocusOn(u"card0"_s);
    // Declared before the cases, whose finger lambda uses it by reference.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    struct Case {
        const char* what;
        std::function<void()> act;
        bool isOn;
    };
    // The order matters: each case starts from the state the one before left. The expected values
    // mostly alternate, so that an input without effect is noticed; typing and Backspace instead
    // must leave the click's false as it is.
    const Case cases[] = {
        {"Tab", [&] { window.PressKey(Qt::Key_Tab); }, true},
        {"a mouse press", [&] { window.ClickAt({100, 100}); }, false},
        {"an arrow", [&] { window.PressKey(Qt::Key_Down); }, true},
        {"a finger",
         [&] {
             // A touch sequence is sent when its temporary is destroyed, so two statements give
             // two events, press and then release.
             QTest::touchEvent(&window.Window(), screen.get()).press(0, {100, 100});
             QTest::touchEvent(&window.Window(), screen.get()).release(0, {100, 100});
         },
         false},
        {"a shortcut",
         [&] {
             // The count proves that the shortcut really took the key, which is what makes this
             // case differ from a plain key press.
             window.PressKey(Qt::Key_F5);
             EXPECT_EQ(root->property("shortcuts").toInt(), 1);
         },
         true},
        {"a click into a field", [&] { window.Click(u"note"_s); }, false},
        {"text typed into it", [&] { window.Type(u"Pump 2"_s); }, false},
        {"Backspace in it", [&] { window.PressKey(Qt::Key_Backspace); }, false},
        {"Enter", [&] { window.PressKey(Qt::Key_Return); }, true},
    };
    for (const Case& each : cases) {
        each.act();
        window.Settle();
        EXPECT_EQ(IsOn(), each.isOn) << "after " << each.what;
    }
}

} // namespace
} // namespace Korvid
