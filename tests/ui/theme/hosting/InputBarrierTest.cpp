#include "support/ui/TestWindow.h"

#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// A barrier as a view uses it.
struct Barrier {
    const char* Name;
    /// Fills the page.
    const char* Qml;
};

constexpr Barrier Barriers[] = {
    // A page of the shell's stack over the one beneath, a dropdown's panel over the page.
    {"InputBarrier", "InputBarrier {}"},
    // Behind a container's content, over the menu and the pages beneath, as in the root frames.
    {"InputBarrierBehindContent", "Item { anchors.fill: parent; InputBarrier { z: -1 } }"},
    // With the page's rows over it, which take a press with a handler of their own and so leave it to go on.
    {"InputBarrierUnderATappingRow", R"(Item {
        anchors.fill: parent
        InputBarrier {}
        Item { anchors.fill: parent; TapHandler {} }
    })"},
    {"InputBarrierBehindTappingContent", R"(Item {
        anchors.fill: parent
        Item { anchors.fill: parent; TapHandler {} }
        InputBarrier { z: -1 }
    })"},
    // A modal page's and a popup's background.
    {"InputBarrierThatTakesTheBackButton", "InputBarrier { takesBackButton: true }"},
    // A busy page, a sliding page of the shell, a fading content of a master-detail view.
    {"InputBlockerArea", "InputBlockerArea { anchors.fill: parent; scope: root }"},
    {"InputBlockerAreaThatHoldsNoClicks", "InputBlockerArea { anchors.fill: parent; scope: root; holdsClicks: false }"},
};

void PrintTo(const Barrier& barrier, std::ostream* stream) {
    *stream << barrier.Name;
}

/// A control of the page beneath, counting on the root's `hits` whatever reaches it.
struct Control {
    const char* Name;
    const char* Qml;
};

constexpr Control Controls[] = {
    // As on an edit's frame, which asks for the keys on a tap.
    {"TapHandler", "TapHandler { onTapped: ++root.hits; onPressedChanged: ++root.hits; onGrabChanged: ++root.hits }"},
    {"PointHandler", "PointHandler { onActiveChanged: ++root.hits; onGrabChanged: ++root.hits }"},
    {"DragHandler", "DragHandler { target: null; onActiveChanged: ++root.hits; onGrabChanged: ++root.hits }"},
    // As on an edit's frame, which lights up under the pointer.
    {"HoverHandler", "HoverHandler { onHoveredChanged: ++root.hits }"},
    {"MouseHover", "MouseHover { onHoveredChanged: ++root.hits }"},
    {"WheelHandler", "WheelHandler { onWheel: ++root.hits }"},
    {"MouseArea", R"(MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: ++root.hits
        onWheel: ++root.hits
        onContainsMouseChanged: ++root.hits
    })"},
    // Lights up under the mouse, as an edit's frame does.
    {"Button", R"(StyledButton {
        anchors.fill: parent
        onPressed: ++root.hits
        onIsMouseOverChanged: ++root.hits
    })"},
};

void PrintTo(const Control& control, std::ostream* stream) {
    *stream << control.Name;
}

class InputBarrierTest : public testing::TestWithParam<std::tuple<Barrier, Control>> {
protected:
    InputBarrierTest() {
        root_ = window_.ShowQml(QString(uR"(
            Item {
                id: root
                property int hits
                property bool covered: true
                TextInput { objectName: "under"; width: 100; focus: true; activeFocusOnTab: true }
                Item { anchors.fill: parent; %1 }
                Item { anchors.fill: parent; visible: root.covered; %2 }
            })"_s)
                                    .arg(QString::fromLatin1(std::get<Control>(GetParam()).Qml),
                                         QString::fromLatin1(std::get<Barrier>(GetParam()).Qml))
                                    .toUtf8());
        window_.MoveTo({1, 1});
    }

    /// Hovers, clicks, turns the wheel, drags and touches in the middle of the page; the number of hits.
    int Poke() {
        root_->setProperty("hits", 0);
        const QPointF at = window_.BoundsOf(root_).center();
        window_.MoveTo(at + QPointF(20, 0));
        window_.MoveTo(at);
        window_.ClickAt(at);
        window_.Wheel(root_, 3);
        window_.Drag(at, at + QPointF(60, 0));
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        QTest::touchEvent(&window_.Window(), screen.get()).press(0, at.toPoint());
        QTest::touchEvent(&window_.Window(), screen.get()).move(0, (at + QPointF(0, 60)).toPoint());
        QTest::touchEvent(&window_.Window(), screen.get()).release(0, (at + QPointF(0, 60)).toPoint());
        window_.Settle();
        return root_->property("hits").toInt();
    }

    TestWindow window_;
    QQuickItem* root_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, InputBarrierTest, testing::Combine(testing::ValuesIn(Barriers), testing::ValuesIn(Controls)),
                         [](const auto& info) {
                             return std::string(std::get<Barrier>(info.param).Name) + "Over" +
                                    std::get<Control>(info.param).Name;
                         });

TEST_P(InputBarrierTest, NothingBeneathGetsThePointerMeantForIt) {
    EXPECT_EQ(Poke(), 0) << "what the barrier takes reaches nothing beneath it";
    EXPECT_EQ(window_.Window().activeFocusItem(), window_.Find("under")) << "the keys stay where they were";

    root_->setProperty("covered", false);
    EXPECT_GT(Poke(), 0) << "uncovered, the control takes the pointer";
}

} // namespace
} // namespace Korvid
