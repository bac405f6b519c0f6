/*
 * Checks the plain functions behind the date and time boxes, without a window. A culture gives the
 * pattern and separator, HandleInput uses them to turn raw text into the text to show, and
 * ParseDate and ParseTime read finished text, giving nothing when it is incomplete or impossible.
 * DateText and TimeText go the other way and write an empty text for a missing value.
 */
#include "ui/theme/inputs/DateAndTimeTextInput.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

using namespace DateAndTimeTextInput;

// The tag must be one that Find knows, since its result is dereferenced directly.
Culture CultureOf(const char* tag) {
    return *Culture::Find(QString::fromLatin1(tag));
}

/// Feeds text one keystroke at a time, as the box sees it, and collects what it shows after each.
QStringList Type(const QString& keys, QStringView pattern, QChar separator) {
    QStringList shown;
    std::optional<QString> previous;
    QString text;
    for (QChar key : keys) {
        // The next key is added to the cleaned text, inserted separators included, and the last
        // result serves as the previous text. The first key has no previous text, as in a box just
        // entered.
        text = HandleInput(text + key, previous, pattern, separator);
        previous = text;
        shown << text;
    }
    return shown;
}

TEST(DateAndTimeTextInput, CulturesGiveOneSeparatorAndTheirFieldOrder) {
    EXPECT_EQ(DatePattern(CultureOf("de-DE")), u"dd.MM.yyyy");
    EXPECT_EQ(DatePattern(CultureOf("en-US")), u"M/d/yyyy");
    EXPECT_EQ(DatePattern(CultureOf("ja-JP")), u"yyyy/MM/dd");
    EXPECT_EQ(DateSeparator(CultureOf("de-DE")), u'.');
    // The time box takes 24-hour times with a colon everywhere; a hint never asks for another form.
    for (const auto& [tag, hint] :
         {std::pair("de-DE", "HH:mm"), {"es-ES", "H:mm"}, {"en-US", "HH:mm"}, {"fi-FI", "HH:mm"}})
        EXPECT_EQ(TimeHint(CultureOf(tag)), QString::fromLatin1(hint)) << tag;
}

TEST(DateAndTimeTextInput, TypingInsertsSeparatorsAndCutsFields) {
    // The second digit fills dd and brings the dot with it. The ninth digit finds yyyy full, so
    // the last two texts are equal.
    EXPECT_EQ(
        Type(u"120320245"_s, u"dd.MM.yyyy", u'.'),
        (QStringList{"1", "12.", "12.0", "12.03.", "12.03.2", "12.03.20", "12.03.202", "12.03.2024", "12.03.2024"}));
    // A typed separator ends a short field, whatever character the user chose.
    EXPECT_EQ(Type(u"1-5/2024"_s, u"M/d/yyyy", u'/'),
              (QStringList{"1", "1/", "1/5", "1/5/", "1/5/2", "1/5/20", "1/5/202", "1/5/2024"}));
    EXPECT_EQ(Type(u"20241"_s, u"yyyy/MM/dd", u'/'), (QStringList{"2", "20", "202", "2024/", "2024/1"}));
    EXPECT_EQ(Type(u"930"_s, TimePattern, TimeSeparator), (QStringList{"9", "93:", "93:0"}));
    // The pattern has three fields, so a third separator and all that follows it are cut.
    EXPECT_EQ(HandleInput(u"1.2.2024.5"_s, std::nullopt, u"d.M.yyyy", u'.'), u"1.2.2024");
}

TEST(DateAndTimeTextInput, DeletingNeverPutsASeparatorBack) {
    // The new text is the previous one less its last character, which marks a deletion. If the dot
    // came back here, the user could never delete past it.
    EXPECT_EQ(HandleInput(u"12"_s, u"12."_s, u"dd.MM.yyyy", u'.'), u"12");
    EXPECT_EQ(HandleInput(u"12.0"_s, u"12.03."_s, u"dd.MM.yyyy", u'.'), u"12.0");
    // Without a previous text (the box was just entered) a shorter text is cleaned as usual.
    EXPECT_EQ(HandleInput(u"12"_s, std::nullopt, u"dd.MM.yyyy", u'.'), u"12.");
}

TEST(DateAndTimeTextInput, DatesParseInTheCulturesOrder) {
    struct Case {
        const char* Culture;
        QString Text;
        std::optional<QDate> Expected;
    };
    // Two-digit years fall into different centuries: 24 gives 2024 and 51 gives 1951. A
    // three-digit or missing year, a day the month lacks, and fields in another culture's order
    // give no date.
    const Case cases[] = {
        {"de-DE", u"12.03.2024"_s, QDate(2024, 3, 12)},
        {"de-DE", u"1.3.24"_s, QDate(2024, 3, 1)},
        {"de-DE", u"1.3.51"_s, QDate(1951, 3, 1)},
        {"de-DE", u"1.3.202"_s, std::nullopt},
        {"de-DE", u"1.3"_s, std::nullopt},
        {"de-DE", u"1.3."_s, std::nullopt},
        {"de-DE", u"31.02.2024"_s, std::nullopt},
        {"de-DE", u"29.02.2024"_s, QDate(2024, 2, 29)},
        {"en-US", u"3/12/2024"_s, QDate(2024, 3, 12)},
        {"en-US", u"12/3/2024"_s, QDate(2024, 12, 3)},
        {"en-US", u"13/3/2024"_s, std::nullopt},
        {"ja-JP", u"2024/03/12"_s, QDate(2024, 3, 12)},
        {"ja-JP", u"12/03/2024"_s, std::nullopt},
        {"de-DE", u""_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Culture) + " " + c.Text.toStdString());
        EXPECT_EQ(ParseDate(c.Text, CultureOf(c.Culture)), c.Expected);
    }
}

TEST(DateAndTimeTextInput, DatesAreShownWithFourDigitYearsAndReadBack) {
    const QDate day(2024, 3, 2);
    EXPECT_EQ(DateText(day, CultureOf("de-DE")), u"02.03.2024");
    EXPECT_EQ(DateText(day, CultureOf("en-US")), u"3/2/2024");
    EXPECT_EQ(DateText(day, CultureOf("ja-JP")), u"2024/03/02");
    // The year 812 is padded to 0812; with three digits it would be a text that ParseDate refuses,
    // as it does 1.3.202.
    EXPECT_EQ(DateText(QDate(812, 1, 5), CultureOf("de-DE")), u"05.01.0812");
    EXPECT_EQ(DateText(std::nullopt, CultureOf("de-DE")), u"");
    for (const char* tag : {"de-DE", "en-US", "ja-JP"})
        EXPECT_EQ(ParseDate(DateText(day, CultureOf(tag)), CultureOf(tag)), day) << tag;
}

TEST(DateAndTimeTextInput, TimesNeedTwoMinuteDigitsWithinADay) {
    using namespace std::chrono;
    EXPECT_EQ(ParseTime(u"9:30"_s), TimeSpan(hours(9) + minutes(30)));
    EXPECT_EQ(ParseTime(u"09:05"_s), TimeSpan(hours(9) + minutes(5)));
    EXPECT_EQ(ParseTime(u"23:59"_s), TimeSpan(hours(23) + minutes(59)));
    // In turn: one minute digit, hour 93, hour 24, minute 60, no colon, a third field, no hour,
    // and no text at all.
    for (const QString& bad : {u"9:3"_s, u"93:0"_s, u"24:00"_s, u"12:60"_s, u"930"_s, u"9:30:00"_s, u":30"_s, u""_s})
        EXPECT_FALSE(ParseTime(bad)) << bad.toStdString();
    EXPECT_EQ(TimeText(TimeSpan(hours(9) + minutes(30))), u"09:30");
    // Whole days are dropped, so 25 hours and 1 minute shows as 01:01.
    EXPECT_EQ(TimeText(TimeSpan(hours(25) + minutes(1))), u"01:01");
    EXPECT_EQ(TimeText(std::nullopt), u"");
}

} // namespace
} // namespace Korvid
