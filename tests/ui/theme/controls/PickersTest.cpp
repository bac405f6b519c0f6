#include "support/culture/ScopedCulture.h"
#include "support/time/ManualClock.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/samples/QuestionViewModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class PickersTest : public testing::Test {
protected:
    void Show(const QByteArray& picker) {
        picker_ = window_.ShowQml("Rectangle { color: Theme.Neutral_Intensity100; " + picker + "}")->childItems()[0];
    }
    void Open() {
        QMetaObject::invokeMethod(picker_, "open");
        WaitUntil([&] { return picker_->property("flyout").value<QObject*>()->property("opened").toBool(); });
    }
    bool IsOpen() { return window_.Property(picker_, "isOpen").toBool(); }
    void SaveScreenshots(const QString& name) {
        window_.Device().SetTheme(Theme::Dark);
        window_.SaveScreenshot(name + "-dark");
        window_.Device().SetTheme(Theme::Light);
        window_.SaveScreenshot(name + "-light");
    }

    ScopedService clock_{Service::DateTimeService, std::make_shared<ManualClock>(u"2024-03-02T09:05:07Z")};
    TestWindow window_{{.Size = {420, 480}}};
    QQuickItem* picker_ = nullptr;
};

TEST_F(PickersTest, TheCalendarFollowsTheRegionAndReportsOnlyAChoice) {
    const ScopedCulture culture("en-US", "de-DE");
    Show(R"(KorvidNativeDatePicker { x: 380; y: 440; date: "2024-03-14"; minimumDate: "2024-02-28" })");
    QSignalSpy selected(picker_, SIGNAL(dateSelected(QString)));
    Open();
    SaveScreenshots("theme/calendar");
    EXPECT_EQ(window_.TextOf("calendarTitle"), "March 2024");
    EXPECT_EQ(window_.BoundsOf("2024-02-26").topLeft(), window_.BoundsOf("calendarCells").topLeft());
    EXPECT_LT(window_.BoundsOf("calendarCells").bottom(), 440);

    window_.Click("2024-02-27");
    window_.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(IsOpen());
    Open();
    window_.ClickAt({5, 5});
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(selected.isEmpty());

    Open();
    window_.Click("calendarNext");
    window_.Click("2024-04-30");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(selected.value(0), QVariantList{"2024-04-30"});
}

TEST_F(PickersTest, AnEmptyCalendarStartsTodayAndReachesOtherYearsByMouseAndKeys) {
    const ScopedCulture culture;
    Show("KorvidNativeDatePicker { x: 380; y: 20 }");
    QSignalSpy selected(picker_, SIGNAL(dateSelected(QString)));
    Open();
    EXPECT_EQ(window_.BoundsOf("2024-02-25").topLeft(), window_.BoundsOf("calendarCells").topLeft());
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Return})
        window_.PressKey(key);
    EXPECT_EQ(selected.value(0), QVariantList{"2024-03-22"});

    Open();
    window_.Click("calendarTitle");
    SaveScreenshots("theme/calendar-months");
    for (const char* id : {"calendarTitle", "calendarPrevious", "2012-01-01", "2012-02-01", "2012-02-29"})
        window_.Click(id);
    EXPECT_EQ(selected.value(1), QVariantList{"2012-02-29"});
}

TEST_F(PickersTest, InsideADialogGoingBackClosesOnlyThePickerAndReturnsTheFocus) {
    Show("KorvidNativeDatePicker {}");
    const auto dialog = Make<QuestionViewModel>("dialog");
    Await(dialog->ShowAsync(false));
    picker_->setParentItem(window_.Find("dialog"));
    window_.Click("second");

    Open();
    window_.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(window_.Find("second")->hasActiveFocus());
    Open();
    window_.ClickAt({415, 5}, Qt::BackButton);
    EXPECT_FALSE(IsOpen());
    Open();
    window_.ClickAt({415, 5});
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(window_.Find("dialog")->parentItem()->parentItem()->property("isLeaving").toBool());
}

TEST_F(PickersTest, TheClockOffersTheIntervalInTheRegionsFormat) {
    const ScopedCulture culture("de-DE");
    Show("KorvidNativeTimePicker { x: 380; y: 20; time: 14 * 60 + 20; interval: 15 }");
    QSignalSpy selected(picker_, SIGNAL(timeSelected(int)));
    Open();
    SaveScreenshots("theme/clock-24");
    EXPECT_EQ(window_.TextOf("minutes"), "00 15 30 45");
    EXPECT_FALSE(window_.IsShown("periods"));
    window_.Click(window_.FindText("45"));
    window_.Click("timeDismiss");
    EXPECT_TRUE(selected.isEmpty());

    Open();
    window_.Wheel("hours", 2);
    window_.Click("timeAccept");
    EXPECT_EQ(selected.value(0), QVariantList{16 * 60 + 15});
}

TEST_F(PickersTest, TheTwelveHourClockTellsMidnightFromNoon) {
    const ScopedCulture culture;
    Show("KorvidNativeTimePicker { visible: false; time: 5 }");
    QSignalSpy selected(picker_, SIGNAL(timeSelected(int)));
    Open();
    SaveScreenshots("theme/clock-12");
    window_.PressKey(Qt::Key_Return);
    EXPECT_EQ(selected.value(0), QVariantList{5});

    Open();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
        window_.PressKey(key);
    EXPECT_EQ(selected.value(1), QVariantList{12 * 60 + 6});
}

} // namespace
} // namespace Korvid
