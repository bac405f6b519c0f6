/*
 * Checks the rules of duration entry without a window. Typed text is reduced to its digits, which
 * are read into a shown text, the minutes and a validation result; minutes are also turned back
 * into text and aligned to a step.
 */
#include "ui/theme/inputs/DurationTextInput.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

using namespace DurationTextInput;
using enum ValidationResultOption;

/// What the box shows after each digit typed into an empty box.
std::vector<Reading> Type(const QString& keys) {
    std::vector<Reading> shown;
    QString text;
    for (QChar key : keys) {
        // The key goes behind the text as already formatted: 2 after 00:01 gives 00:012, whose
        // digits 12 are read as 00:12. A refused key adds no reading and leaves the text, so the
        // result can be shorter than the keys.
        const std::optional<QString> digits = Digits(text + key);
        if (!digits)
            continue;
        shown.push_back(Read(*digits));
        text = shown.back().Text;
    }
    return shown;
}

TEST(DurationTextInput, DigitsFillFromTheRight) {
    const std::vector<Reading> shown = Type(u"1234"_s);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], (Reading{u"00:01"_s, Decimal(1), Valid}));
    EXPECT_EQ(shown[1], (Reading{u"00:12"_s, Decimal(12), Valid}));
    EXPECT_EQ(shown[2], (Reading{u"01:23"_s, Decimal(83), Valid}));
    EXPECT_EQ(shown[3], (Reading{u"12:34"_s, Decimal(754), Valid}));
}

TEST(DurationTextInput, OutOfRangeTimesStayAsTyped) {
    struct Case {
        QString Keys;
        Reading Expected;
    };
    // Minutes above 59 are valid while the hours are zero, as in 00:75. 01:75 may still become
    // 17:55, but 12:75 has its four digits and is invalid.
    const Case cases[] = {
        {u"2400"_s, {u"24:00"_s, Decimal(1440), Valid}},
        {u"2401"_s, {u"24:01"_s, std::nullopt, Invalid}},
        {u"2500"_s, {u"25:00"_s, std::nullopt, Invalid}},
        {u"1275"_s, {u"12:75"_s, std::nullopt, Invalid}},
        {u"175"_s, {u"01:75"_s, std::nullopt, NotYetValid}},
        {u"1755"_s, {u"17:55"_s, Decimal(1075), Valid}},
        {u"75"_s, {u"00:75"_s, Decimal(75), Valid}},
        // A fifth digit is refused and the four stay.
        {u"24001"_s, {u"24:00"_s, Decimal(1440), Valid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys.toStdString());
        EXPECT_EQ(Type(c.Keys).back(), c.Expected);
    }
    EXPECT_FALSE(Digits(u"1a"_s));
    EXPECT_EQ(Digits(u"00:07"_s), u"7");
}

TEST(DurationTextInput, TextShowsTheDayAndAlignsToSteps) {
    EXPECT_EQ(DurationText(Decimal(75)), u"01:15");
    EXPECT_EQ(DurationText(Decimal(1440)), u"24:00");
    // 1500 is 1440 + 60, so the text starts again after a full day, while 1440 itself still shows
    // as 24:00.
    EXPECT_EQ(DurationText(Decimal(1500)), u"01:00");
    EXPECT_EQ(DurationText(Decimal()), u"00:00");
    EXPECT_EQ(DurationText(Decimal::Parse(u"89.75")), u"01:30");
    const std::pair<int, int> aligned[] = {{7, 15}, {22, 15}, {23, 30}, {30, 30}, {15, 15}, {0, 0}, {37, 30}};
    for (const auto& [minutes, expected] : aligned)
        EXPECT_EQ(AlignToStep(Decimal(minutes), 15), Decimal(expected)) << minutes;
    // Halfway between 15 and 30, the tie goes down.
    EXPECT_EQ(AlignToStep(Decimal::Parse(u"22.5"), 15), Decimal(15));
}

} // namespace
} // namespace Korvid
