#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class InputsTest : public testing::Test {
protected:
    TestWindow window_{{.Size = {420, 480}}};
    QQuickItem* form_ = window_.ShowQml(R"(Rectangle {
        color: Theme.General_IntensityWhiteX1
        AppScrollView {
            anchors.fill: parent
            padding: 20
            Column {
                spacing: 16
                KorvidEntry { objectName: "entry"; width: 380; placeholderText: "Serial number"; AutoFocus.isEnabled: true }
                ExtendedEntry { objectName: "extended"; width: 380; placeholderText: "Customer" }
                Editor { objectName: "growing"; width: 380; placeholderText: "Remarks" }
                KorvidEditor { objectName: "fixed"; width: 380; height: 40; placeholderText: "Report" }
                Row {
                    spacing: 16
                    BaseSwitch { objectName: "switch" }
                    BaseSwitch { isOn: true }
                    BaseSwitch { enabled: false }
                    ProgressCircle { progress: 0.6 }
                }
                BindablePicker { objectName: "picker"; width: 380; title: "Unit"; itemsSource: ["Hours", "Pieces", "Metres"] }
                Item { width: 1; height: 400 }
            }
        }
    })");
};

TEST_F(InputsTest, AnEntryTakesTheFocusWhenItAppearsAndReportsEnter) {
    QQuickItem* entry = window_.Find("entry");
    QSignalSpy accepted(entry, SIGNAL(accepted()));
    window_.Type("X7");
    window_.PressKey(Qt::Key_Return);
    EXPECT_EQ(window_.TextOf(entry), "X7");
    EXPECT_EQ(accepted.size(), 1);

    window_.Click("extended");
    EXPECT_FALSE(entry->hasActiveFocus());
    form_->setVisible(false);
    form_->setVisible(true);
    WaitUntil([&] { return entry->hasActiveFocus(); });
}

TEST_F(InputsTest, AnEditorGrowsOrScrollsAndTabLeavesIt) {
    const double oneLine = window_.BoundsOf("growing").height();
    window_.Click("growing");
    for (int editor = 0; editor < 2; ++editor) {
        for (int line = 0; line < 4; ++line) {
            window_.Type("<b>");
            window_.PressKey(Qt::Key_Return);
        }
        window_.PressKey(Qt::Key_Tab);
    }
    EXPECT_NEAR(window_.BoundsOf("growing").height(), 5 * oneLine, 5);
    EXPECT_EQ(window_.TextOf("fixed"), "<b>\n<b>\n<b>\n<b>\n");
    EXPECT_GT(window_.Find("fixed")->childItems()[0]->property("contentY").toDouble(), 0);
    EXPECT_TRUE(window_.Find("switch")->hasActiveFocus());
}

TEST_F(InputsTest, AFingersSwipeOverAnEntryIsReported) {
    QSignalSpy left(window_.Find("extended"), SIGNAL(leftSwipe()));
    QSignalSpy right(window_.Find("extended"), SIGNAL(rightSwipe()));
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QPoint finger = window_.BoundsOf("extended").center().toPoint();
    QTest::touchEvent(&window_.Window(), screen.get()).press(0, finger);
    for (int step = 0; step < 6; ++step) {
        QTest::touchEvent(&window_.Window(), screen.get()).move(0, finger -= QPoint(20, 0));
        window_.Grab();
    }
    QTest::touchEvent(&window_.Window(), screen.get()).release(0, finger);
    EXPECT_EQ(left.size(), 1);
    EXPECT_EQ(right.size(), 0);
}

TEST_F(InputsTest, ASwitchTogglesOncePerClick) {
    QQuickItem* toggle = window_.Find("switch");
    QSignalSpy changed(toggle, SIGNAL(toggled()));
    EXPECT_EQ(window_.Property(window_.Find("thumb", toggle), "color"), QColor("#939598"));
    window_.Click(toggle);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(window_.Property(window_.Find("thumb", toggle), "color"), QColor(Qt::white));
}

TEST_F(InputsTest, APickerKeepsItsIndexAndItemInStep) {
    QQuickItem* picker = window_.Find("picker");
    EXPECT_EQ(window_.TextOf(picker), "Unit");
    picker->setProperty("selectedIndex", 5);
    EXPECT_EQ(picker->property("selectedIndex"), 2);
    EXPECT_EQ(window_.TextOf(picker), "Metres");

    window_.Click(picker);
    WaitUntil([&] { return window_.Find("pickerItems")->parentItem()->parentItem()->opacity() == 1; });
    window_.SaveScreenshot("theme/inputs-light");
    window_.Device().SetTheme(Theme::Dark);
    window_.SaveScreenshot("theme/inputs-dark");
    window_.PressKey(Qt::Key_Up);
    window_.PressKey(Qt::Key_Return);
    EXPECT_EQ(picker->property("selectedItem").toString(), "Pieces");
    window_.Click(picker);
    window_.Click(window_.FindText("Hours"));
    window_.WaitUntilGone("pickerItems");
    EXPECT_EQ(picker->property("selectedIndex"), 0);

    picker->setProperty("itemsSource", QStringList{"Days", "Hours"});
    EXPECT_EQ(picker->property("selectedIndex"), 1);
    picker->setProperty("itemsSource", QStringList{"Days"});
    EXPECT_EQ(picker->property("selectedIndex"), -1);
    picker->setProperty("selectedItem", "Days");
    EXPECT_EQ(picker->property("selectedIndex"), 0);
    picker->setProperty("selectedIndex", -7);
    EXPECT_EQ(picker->property("selectedIndex"), -1);
    EXPECT_TRUE(picker->property("selectedItem").isNull());
}

TEST_F(InputsTest, AnEntryKeepsAVeryLongText) {
    window_.Find("entry")->setProperty("text", QString(40'000, u'x'));
    EXPECT_EQ(window_.Property("entry", "length"), 40'000);
}

TEST(BindablePicker, StillFollowsItsSourceAfterTheUserChoseAndTellsEqualTextsApart) {
    TestWindow window;
    QQuickItem* source = window.ShowQml(R"(Item {
        id: root
        readonly property var units: [{name: "Box"}, {name: "Box"}, {name: "Piece"}]
        property int index
        property var unit: units[0]
        readonly property int unitIndex: units.indexOf(unit)
        component Picker: BindablePicker { width: 200; sourceItemLabelConverter: unit => unit.name }
        Picker { objectName: "byIndex"; itemsSource: root.units; selectedIndex: root.index
                 onSelectedIndexChanged: root.index = selectedIndex }
        Picker { objectName: "byItem"; x: 300; itemsSource: root.units; selectedItem: root.unit
                 onSelectedItemChanged: if (root.unit !== selectedItem) root.unit = selectedItem }
        function choosePiece() { index = 2; unit = units[2]; }
    })");
    for (const char* picker : {"byIndex", "byItem"}) {
        window.Find(picker)->forceActiveFocus();
        window.PressKey(Qt::Key_Down);
    }
    EXPECT_EQ(source->property("index"), 1);
    EXPECT_EQ(source->property("unitIndex"), 1);

    QMetaObject::invokeMethod(source, "choosePiece");
    EXPECT_EQ(window.TextOf("byIndex"), "Piece");
    EXPECT_EQ(window.TextOf("byItem"), "Piece");
}

} // namespace
} // namespace Korvid
