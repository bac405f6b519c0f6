/*
 * Drives a duration box in a test window by clicks and keys, and checks the text it shows, its
 * value in minutes and its validation result. Each typed case enters the box afresh, so that it
 * replaces the text of the case before instead of adding to it. While the box has the focus, the
 * digits stay as typed; the conversion to h:mm, the alignment to the step of 15 and the snackbar
 * come when the focus leaves.
 */
#include "support/culture/ScopedCulture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

class DurationTextBoxTest : public testing::Test {
protected:
    void SetUp() override {
        window_.ShowQml(R"(Rectangle {
            color: Theme.Neutral_Intensity100
            Column {
                x: 20; y: 20; spacing: 12
                ExtendedEntry { objectName: "other"; width: 240 }
                DurationTextBox {
                    objectName: "duration"; width: 240; padding: 10
                    background: InputBorder { isFocused: parent.activeFocus }
                    Component.onCompleted: { box.stepValue = 15; box.numericValue = "30" }
                }
            }
        })");
    }
    QObject* Box() { return window_.Find("duration")->property("box").value<QObject*>(); }
    QString Value() { return Box()->property("numericValue").toString(); }
    int Status() { return Box()->property("validationResult").toInt(); }
    /// Enters the box, whose text is then selected, and types over it.
    void TypeAnew(const QString& keys) {
        // The click elsewhere comes first, because a box that still has the focus from the
        // previous case would not be entered again.
        window_.Click("other");
        window_.Click("duration");
        window_.Type(keys);
    }

    const ScopedCulture culture_{"en-US"};
    const std::shared_ptr<FakeViewServices> views_ = std::make_shared<FakeViewServices>();
    const ScopedService viewServices_{Service::ViewServices, views_};
    // Declared last, so that the culture and the view services are in place before the window is
    // made and outlive it.
    TestWindow window_{{.Size = {280, 120}}};
};

TEST_F(DurationTextBoxTest, DigitsFillHoursAndMinutesFromTheRight) {
    struct Case {
        QString Keys;
        QString Shown;
        QString Value;
        int Status;
    };
    // The value is hours times 60 plus minutes: 12:34 is 12 * 60 + 34 = 754. 2401 is past 24:00,
    // so its value is empty and its status 2; 175 has status 1, since one more digit can still
    // make it valid, as 1755 shows.
    const Case cases[] = {
        {u"1234"_s, u"12:34"_s, u"754"_s, 0},  {u"2400"_s, u"24:00"_s, u"1440"_s, 0},
        {u"2401"_s, u"24:01"_s, u""_s, 2},     {u"175"_s, u"01:75"_s, u""_s, 1},
        {u"1755"_s, u"17:55"_s, u"1075"_s, 0}, {u"24001"_s, u"24:00"_s, u"1440"_s, 0},
        {u"12a"_s, u"00:12"_s, u"12"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys.toStdString());
        TypeAnew(c.Keys);
        EXPECT_EQ(window_.TextOf("duration"), c.Shown);
        EXPECT_EQ(Value(), c.Value);
        EXPECT_EQ(Status(), c.Status);
    }
    window_.Device().SetTheme(Theme::Dark);
    window_.SaveScreenshot("theme/duration-box-dark");
    window_.Device().SetTheme(Theme::Light);
    window_.SaveScreenshot("theme/duration-box-light");
    // The last case left 00:12, so five presses go on after both digits are gone: the box must
    // stay at 00:00 and not become empty.
    window_.PressKey(Qt::Key_Backspace);
    window_.PressKey(Qt::Key_Backspace);
    window_.PressKey(Qt::Key_Backspace);
    window_.PressKey(Qt::Key_Backspace);
    window_.PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window_.TextOf("duration"), u"00:00");
    EXPECT_EQ(Value(), u"0");
}

TEST_F(DurationTextBoxTest, LeavingConvertsMinutesAndAlignsToTheStepOnlyAfterAChange) {
    struct Case {
        QString Keys;
        QString Shown;
        QString Value;
        QString Snackbar;
    };
    // 80 minutes are 01:20 and go to the nearest step, 01:15, with one message for both changes. 7
    // goes up to 15 although 0 is nearer.
    const Case cases[] = {
        {u"75"_s, u"01:15"_s, u"75"_s, u"Duration converted to h:mm format"_s},
        {u"7"_s, u"00:15"_s, u"15"_s, u"The duration has been adjusted to the step size (15 min)"_s},
        {u"22"_s, u"00:15"_s, u"15"_s, u"The duration has been adjusted to the step size (15 min)"_s},
        {u"23"_s, u"00:30"_s, u"30"_s, u"The duration has been adjusted to the step size (15 min)"_s},
        {u"80"_s, u"01:15"_s, u"75"_s, u"Duration converted to h:mm format and aligned to step size (15 min)"_s},
        {u"45"_s, u"00:45"_s, u"45"_s, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys.toStdString());
        views_->Snackbars.clear();
        TypeAnew(c.Keys);
        window_.Click("other");
        EXPECT_EQ(window_.TextOf("duration"), c.Shown);
        EXPECT_EQ(Value(), c.Value);
        EXPECT_EQ(views_->Snackbars, c.Snackbar.isEmpty() ? QStringList() : QStringList{c.Snackbar});
    }
    // 7 minutes are not aligned to the step when the focus did not change them.
    Box()->setProperty("numericValue", u"7"_s);
    window_.Click("duration");
    // Cleared after entering, so that the check covers what leaving adds.
    views_->Snackbars.clear();
    window_.Click("other");
    EXPECT_EQ(Value(), u"7");
    EXPECT_TRUE(views_->Snackbars.isEmpty());
}

} // namespace
} // namespace Korvid
