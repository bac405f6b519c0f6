/*
 * Checks the plain functions behind numeric typing, without a window: one puts the culture's
 * separator in place of a typed point or comma, the other judges the whole text that a keystroke
 * would leave. The verdict carries the parsed value, which may be absent even when the text is
 * accepted.
 */
#include "ui/theme/inputs/NumericTextInput.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Korvid {
namespace {

using namespace NumericTextInput;

const Check Refused{};
// Accepted without a value is not the same as refused: the text may stand, but there is no number
// in it yet.
Check Accepted(std::optional<Decimal> value) {
    return {true, value};
}

TEST(NumericTextInput, EitherPointBecomesTheCulturesSeparator) {
    EXPECT_EQ(NormalizeDecimalPoint(u"1.5"_s, u',', {}), u"1,5");
    EXPECT_EQ(NormalizeDecimalPoint(u"1,5"_s, u'.', {}), u"1.5");
    EXPECT_EQ(NormalizeDecimalPoint(u"1,5"_s, u',', {}), u"1,5");
    // With no decimals allowed, point and comma are both dropped instead of replaced.
    EXPECT_EQ(NormalizeDecimalPoint(u"1.5,"_s, u',', {.MaxDecimalDigits = 0}), u"15");
}

TEST(NumericTextInput, TypedTextIsCheckedAsAWhole) {
    struct Case {
        const char* Culture;
        QString Text;
        Limits Limits;
        Check Expected;
    };
    const Limits twoDecimals{.MaxDecimalDigits = 2};
    const Limits notNegative{.MinValue = Decimal()};
    // Texts on the way to a number pass, such as "1," or a lone minus; a leading separator or a
    // second leading zero does not. At most 15 digits fit. Two allowed decimals keep their room
    // free, which leaves 13 before the separator. Without a limit all 15 may stand there, but then
    // a separator is refused, as no decimal could follow it.
    const Case cases[] = {
        {"de-DE", u"1,5"_s, {}, Accepted(Decimal::Parse(u"1.5"))},
        {"en-US", u"1.5"_s, {}, Accepted(Decimal::Parse(u"1.5"))},
        {"de-DE", u"1,"_s, {}, Accepted(Decimal(1))},
        {"de-DE", u"0,25"_s, {}, Accepted(Decimal::Parse(u"0.25"))},
        {"de-DE", u"-12"_s, {}, Accepted(Decimal(-12))},
        {"de-DE", u"-"_s, {}, Accepted(std::nullopt)},
        {"de-DE", u"-0"_s, {}, Accepted(Decimal())},
        {"de-DE", u",5"_s, {}, Refused},
        {"de-DE", u"-,5"_s, {}, Refused},
        {"de-DE", u"00"_s, {}, Refused},
        {"de-DE", u"-00"_s, {}, Refused},
        {"de-DE", u"1,2,3"_s, {}, Refused},
        {"de-DE", u"1a"_s, {}, Refused},
        {"de-DE", u"1 000"_s, {}, Refused},
        {"de-DE", u"-1"_s, notNegative, Refused},
        {"de-DE", u"1,23"_s, twoDecimals, Accepted(Decimal::Parse(u"1.23"))},
        {"de-DE", u"1,234"_s, twoDecimals, Refused},
        {"de-DE", u"1234567890123"_s, twoDecimals, Accepted(Decimal(1234567890123LL))},
        {"de-DE", u"12345678901234"_s, twoDecimals, Refused},
        {"de-DE", u"123456789012345"_s, {}, Accepted(Decimal(123456789012345LL))},
        {"de-DE", u"123456789012345,"_s, {}, Refused},
        {"de-DE", u"1234567890123456"_s, {}, Refused},
        {"de-DE", u"12345678901234,5"_s, {}, Accepted(Decimal::Parse(u"12345678901234.5"))},
        {"de-DE", u"12345678901234,56"_s, {}, Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Culture) + " " + c.Text.toStdString());
        // The 7 is the value before the keystroke. The next test shows that it matters for an
        // empty text, which no case here has.
        EXPECT_EQ(CheckText(c.Text, *Culture::Find(QString::fromLatin1(c.Culture)), Decimal(7), c.Limits), c.Expected);
    }
}

TEST(NumericTextInput, EmptyTextMeansZeroUnlessNothingIsAllowed) {
    const Culture german = *Culture::Find(u"de-DE"_s);
    EXPECT_EQ(CheckText(u""_s, german, Decimal(7), {}), Accepted(Decimal()));
    // Already zero: refusing brings the shown 0 back.
    EXPECT_EQ(CheckText(u""_s, german, Decimal(), {}), Refused);
    // The same empty text now means no number instead of zero.
    EXPECT_EQ(CheckText(u""_s, german, Decimal(7), {.IsNullAllowed = true}), Accepted(std::nullopt));
}

} // namespace
} // namespace Korvid
