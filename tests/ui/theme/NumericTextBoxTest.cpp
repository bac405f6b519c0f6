/*
 * Types, clicks and presses keys in a numeric entry and compares two things after each step: the
 * text it shows, written for the region, and the box's numericValue, which keeps a point and a
 * plain minus. The text follows different rules while the entry has the focus and after it has
 * lost it, so the tests click a second entry to leave the first.
 */
#include "support/culture/ScopedCulture.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

// Members are built in the order of their declaration, so the culture is in force before the
// window exists and outlasts it.
class NumericTextBoxTest : public testing::Test {
protected:
    // The settings are JavaScript that runs once the entry is complete, with its box in scope as
    // "box". The other entry is there to take the focus.
    void Show(const QByteArray& settings) {
        window_.ShowQml(R"(Rectangle {
            color: Theme.Neutral_Intensity100
            Column {
                x: 20; y: 20; spacing: 12
                ExtendedEntry { objectName: "other"; width: 240 }
                NumericTextBox {
                    objectName: "number"; width: 240; padding: 10
                    background: InputBorder { isFocused: parent.activeFocus }
                    Component.onCompleted: { )" +
                        settings + R"( }
                }
            }
        })");
    }
    QObject* Box() { return window_.Find("number")->property("box").value<QObject*>(); }
    QString Value() { return Box()->property("numericValue").toString(); }

    // The comma comes from the second name, the region. The optional lets a test put another
    // culture in its place.
    std::optional<ScopedCulture> culture_{std::in_place, "en-US", "de-DE"};
    TestWindow window_{{.Size = {280, 120}}};
};

TEST_F(NumericTextBoxTest, KeystrokesThatBreakTheNumberAreUndone) {
    Show("box.maxNumberOfDecimalDigits = 2; box.minNumericValue = '0'");
    window_.Click("number");
    window_.Type(u"1.5"_s);
    EXPECT_EQ(window_.TextOf("number"), u"1,5");
    EXPECT_EQ(Value(), u"1.5");
    // The 6 is the second decimal and stays. The 7 would be a third and the x is no digit, so both
    // are undone one by one.
    window_.Type(u"67x"_s);
    EXPECT_EQ(window_.TextOf("number"), u"1,56");
    EXPECT_EQ(Value(), u"1.56");
    window_.PressKey(Qt::Key_Home);
    // In front of the text the minus would make -1,56, below the minimum of 0.
    window_.Type(u"-"_s);
    EXPECT_EQ(window_.TextOf("number"), u"1,56");
    window_.Device().SetTheme(Theme::Dark);
    window_.SaveScreenshot("theme/numeric-box-dark");
    window_.Device().SetTheme(Theme::Light);
    window_.SaveScreenshot("theme/numeric-box-light");

    // A value set while the entry has the focus shows without padding. The two decimals are filled
    // up when it is left.
    Box()->setProperty("numericValue", u"7"_s);
    EXPECT_EQ(window_.TextOf("number"), u"7");
    window_.Click("other");
    EXPECT_EQ(window_.TextOf("number"), u"7,00");
}

TEST_F(NumericTextBoxTest, ClearingANumberThatMustBeThereMeansZero) {
    Show("box.numericValue = '7'");
    window_.Click("number");
    EXPECT_EQ(window_.Property("number", "selectedText"), u"7"_s);
    EXPECT_EQ(window_.Property("number", "cursorPosition"), 0);
    // The click has selected the whole text, so one Backspace empties it. The text stays empty
    // although the value is now 0.
    window_.PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window_.TextOf("number"), u"");
    EXPECT_EQ(Value(), u"0");
    window_.Type(u"0"_s);
    window_.PressKey(Qt::Key_Backspace);
    // The value was already zero, so clearing is refused and the 0 comes back.
    EXPECT_EQ(window_.TextOf("number"), u"0");

    // Without a number of decimals leaving keeps what was typed, zeros and all.
    window_.ReplaceText("number", u"2,50"_s);
    window_.Click("other");
    EXPECT_EQ(window_.TextOf("number"), u"2,50");
    EXPECT_EQ(Value(), u"2.5");

    window_.Click("number");
    QMetaObject::invokeMethod(Box(), "toggleSign");
    // Toggling writes the text anew from the value, and the typed zero at the end is lost.
    EXPECT_EQ(window_.TextOf("number"), u"-2,5");
    EXPECT_EQ(Value(), u"-2.5");

    // Nor does taking the box cut a value's decimals, which a keystroke would then keep.
    window_.Click("other");
    Box()->setProperty("numericValue", u"1.23456"_s);
    window_.Click("number");
    EXPECT_EQ(window_.TextOf("number"), u"1,23456");
    window_.PressKey(Qt::Key_End);
    window_.Type(u"7"_s);
    EXPECT_EQ(Value(), u"1.234567");
}

TEST_F(NumericTextBoxTest, ALeftBoxShowsTheRegionsMinusSignAndTheTextBeingEditedTypesIt) {
    // Swedish writes its minus as U+2212, which no key of the number pad types.
    culture_.reset();
    // Replaced before Show, so that the box formats its first text for Sweden.
    culture_.emplace(u"en-US"_s, u"sv-SE"_s);
    Show("box.maxNumberOfDecimalDigits = 2; box.numericValue = '-12.5'");
    EXPECT_EQ(window_.TextOf("number"), u"\u221212,50");
    window_.Click("number");
    EXPECT_EQ(window_.TextOf("number"), u"-12,50");
    // End also drops the selection that the click made; without it Backspace would clear the whole
    // text.
    window_.PressKey(Qt::Key_End);
    window_.PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window_.TextOf("number"), u"-12,5");
    window_.Type(u"4"_s);
    EXPECT_EQ(window_.TextOf("number"), u"-12,54");
    EXPECT_EQ(Value(), u"-12.54");
    QMetaObject::invokeMethod(Box(), "toggleSign");
    EXPECT_EQ(window_.TextOf("number"), u"12,54");
    QMetaObject::invokeMethod(Box(), "toggleSign");
    EXPECT_EQ(Value(), u"-12.54");
    window_.Click("other");
    EXPECT_EQ(window_.TextOf("number"), u"\u221212,54");
}

} // namespace
} // namespace Korvid
