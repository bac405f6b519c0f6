/*
 * Drives a date box and a time box with clicks and key presses in a QML window and compares the
 * text on show with the value behind it. While the model counts as focused, typed text is
 * formatted and parsed into the value; otherwise the value determines the text. Each test sets its
 * culture before it builds the form with Show, then usually types through TypeInto and moves the
 * focus away through Leave.
 */
#include "support/culture/ScopedCulture.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/inputs/DateAndTimeBoxBase.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

/// A date box and a time box in a form, with a plain entry to leave them for. The edit that owns a box tells it
/// whether its model holds the focus; the tests play that part.
class DateAndTimeBoxTest : public testing::Test {
protected:
    void Show() {
        window_.ShowQml(R"(Rectangle {
            color: Theme.Neutral_Intensity100
            Column {
                x: 20; y: 20; spacing: 12
                ExtendedEntry { objectName: "other"; width: 240 }
                DateTextBox { objectName: "date"; width: 240; padding: 10; background: InputBorder { isFocused: parent.activeFocus } }
                TimeTextBox { objectName: "time"; width: 240; padding: 10; background: InputBorder { isFocused: parent.activeFocus } }
            }
        })");
    }
    // The id names the text item, whose box property holds the object with value, editorText and
    // isModelFocused. Text on show is therefore read from the item, values from this object.
    QObject* Box(const char* id) { return window_.Find(QString::fromLatin1(id))->property("box").value<QObject*>(); }
    QString ValueOf(const char* id) { return Box(id)->property("value").toString(); }
    QString EditorTextOf(const char* id) { return Box(id)->property("editorText").toString(); }
    void SetModelFocused(const char* id, bool focused) { Box(id)->setProperty("isModelFocused", focused); }
    /// Focuses the box as its edit would, and types.
    void TypeInto(const char* id, const QString& keys) {
        // Without this flag the keys change the text but leave the value alone, as
        // WhileTheModelIsNotFocusedTheValueDrivesTheText shows.
        SetModelFocused(id, true);
        window_.Click(QString::fromLatin1(id));
        window_.Type(keys);
    }
    // This moves only the active focus: isModelFocused stays as the test last set it, so after
    // TypeInto the box still counts as model-focused.
    void Leave() { window_.Click("other"); }

    TestWindow window_{{.Size = {280, 170}}};
};

TEST_F(DateAndTimeBoxTest, TypedDatesFollowTheRegionsOrderAndAreRewrittenOnLeaving) {
    struct Case {
        const char* Region;
        QString Keys;
        QString Typed;
        QString Value;
        QString Shown;
    };
    // Typed is the text before leaving, Shown the text after. In the second row the keys 1,3,24
    // turn into 1.3.24 at once and into 01.03.2024 on leaving, while the value is 2024-03-01 both
    // times.
    const Case cases[] = {
        {"de-DE", u"12032024"_s, u"12.03.2024"_s, u"2024-03-12"_s, u"12.03.2024"_s},
        {"de-DE", u"1,3,24"_s, u"1.3.24"_s, u"2024-03-01"_s, u"01.03.2024"_s},
        {"en-US", u"3/1/24"_s, u"3/1/24"_s, u"2024-03-01"_s, u"3/1/2024"_s},
        {"ja-JP", u"2024-3-1"_s, u"2024/3/1"_s, u"2024-03-01"_s, u"2024/03/01"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Region);
        // Only the second argument varies, so the field order and separator must come from it and
        // not from the first one.
        const ScopedCulture culture("en-US", QString::fromLatin1(c.Region));
        Show();
        TypeInto("date", c.Keys);
        EXPECT_EQ(window_.TextOf("date"), c.Typed);
        EXPECT_EQ(ValueOf("date"), c.Value);
        Leave();
        EXPECT_EQ(window_.TextOf("date"), c.Shown);
        EXPECT_EQ(EditorTextOf("date"), c.Shown);
        EXPECT_EQ(ValueOf("date"), c.Value);
    }
}

TEST_F(DateAndTimeBoxTest, AnIncompleteDateStaysAsTypedWithoutAValue) {
    const ScopedCulture culture("en-US", "de-DE");
    Show();
    // Starting from a value makes the empty one below meaningful: typing an incomplete date has to
    // clear it.
    Box("date")->setProperty("value", u"2020-01-01"_s);
    QSignalSpy validations(Box("date"), SIGNAL(enforceValidation()));
    TypeInto("date", u"1203202"_s);
    EXPECT_EQ(window_.TextOf("date"), u"12.03.202");
    EXPECT_EQ(ValueOf("date"), u"");
    // How many validations the typing raises is left open, so the later checks count on from here:
    // one more for leaving, one more for emptying.
    const qsizetype whileTyping = validations.size();
    EXPECT_GE(whileTyping, 1);
    Leave();
    EXPECT_EQ(window_.TextOf("date"), u"12.03.202");
    EXPECT_EQ(ValueOf("date"), u"");
    EXPECT_EQ(validations.size(), whileTyping + 1);

    // Back in, the whole text is selected: one key replaces it, and deleting it empties the value once.
    window_.Click("date");
    window_.PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window_.TextOf("date"), u"");
    EXPECT_EQ(validations.size(), whileTyping + 2);
}

TEST_F(DateAndTimeBoxTest, WhileTheModelIsNotFocusedTheValueDrivesTheText) {
    const ScopedCulture culture("en-US", "de-DE");
    Show();
    Box("date")->setProperty("value", u"2024-03-02"_s);
    EXPECT_EQ(window_.TextOf("date"), u"02.03.2024");
    EXPECT_EQ(EditorTextOf("date"), u"02.03.2024");

    // The spy starts after the value is set, so it counts only typing and leaving. The typed 1
    // never reaches the value, and leaving writes the value's text back with a single validation.
    QSignalSpy validations(Box("date"), SIGNAL(enforceValidation()));
    window_.Click("date");
    window_.Type(u"1"_s);
    EXPECT_EQ(window_.TextOf("date"), u"1");
    EXPECT_EQ(ValueOf("date"), u"2024-03-02");
    Leave();
    EXPECT_EQ(window_.TextOf("date"), u"02.03.2024");
    EXPECT_EQ(validations.size(), 1);
}

TEST_F(DateAndTimeBoxTest, TimesNeedTwoMinuteDigitsAndAreShownWithTwoHourDigits) {
    const ScopedCulture culture("en-US", "de-DE");
    Show();
    Box("date")->setProperty("value", u"2024-03-02"_s);
    TypeInto("time", u"930"_s);
    // The hour field takes two digits before the colon goes in, so 930 is read as hour 93 with one
    // minute digit, which is no time.
    EXPECT_EQ(window_.TextOf("time"), u"93:0");
    EXPECT_EQ(ValueOf("time"), u"");

    window_.ReplaceText("time", u"9:3"_s);
    EXPECT_EQ(ValueOf("time"), u"");
    window_.Type(u"0"_s);
    EXPECT_EQ(ValueOf("time"), u"09:30");
    window_.Device().SetTheme(Theme::Dark);
    window_.SaveScreenshot("theme/time-box-dark");
    window_.Device().SetTheme(Theme::Light);
    window_.SaveScreenshot("theme/time-box-light");
    Leave();
    EXPECT_EQ(window_.TextOf("time"), u"09:30");

    // Deleting goes back past a separator without putting it in again.
    window_.Click("time");
    // Entering the box selects its whole text. End drops that selection, so each Backspace removes
    // one character: 09:3, then 09:, then 09.
    window_.PressKey(Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        window_.PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window_.TextOf("time"), u"09");
}

TEST_F(DateAndTimeBoxTest, TheTextIsToldBeforeTheValueThatComesOfIt) {
    const ScopedCulture culture("en-US", "de-DE");
    Show();
    TypeInto("date", u"12032024"_s);
    // An edit judges each value with the text that it came of, as when the user empties a date that may be empty.
    auto* box = qobject_cast<DateAndTimeBoxBase*>(Box("date"));
    // Connecting after the date is typed keeps its signals out of the list. Each entry reads the
    // box while the signal is being handled, so the list shows both the order and what a listener
    // would see.
    QStringList told;
    QObject::connect(box, &TypedTextBox::textChanged, box, [&] { told.append(u"text "_s + box->Text()); });
    QObject::connect(box, &DateAndTimeBoxBase::valueChanged, box, [&] { told.append(u"value "_s + box->Value()); });
    window_.PressKey(Qt::Key_A, Qt::ControlModifier);
    window_.PressKey(Qt::Key_Backspace);
    EXPECT_EQ(told, QStringList({u"text "_s, u"value "_s}));
}

TEST_F(DateAndTimeBoxTest, AReadOnlyBoxKeepsItsTextAndSelectsNothing) {
    const ScopedCulture culture("en-US", "de-DE");
    Show();
    // Read-only stops keys, not the program: the value set next still reaches the text, while the
    // key typed later changes nothing and even leaving asks for no validation.
    window_.Find("date")->setProperty("readOnly", true);
    Box("date")->setProperty("value", u"2024-03-02"_s);
    QSignalSpy validations(Box("date"), SIGNAL(enforceValidation()));
    TypeInto("date", u"1"_s);
    Leave();
    EXPECT_EQ(window_.TextOf("date"), u"02.03.2024");
    EXPECT_EQ(window_.Property("date", "selectedText"), u""_s);
    EXPECT_EQ(validations.size(), 0);
}

} // namespace
} // namespace Korvid
