/*
 * Pins Decimal as an exact base-ten number that remembers its count of decimals, up to 28. Inputs
 * come from text through the helper D, and results are mostly compared as text, because equality
 * ignores trailing zeros and would hide a lost or added one.
 */
#include "foundation/values/Decimal.h"

#include "support/core/ExpectThrows.h"

namespace Korvid {
namespace {

Decimal D(const char* text) {
    return Decimal::Parse(QString(text));
}

TEST(Decimal, ReadsAndWritesText) {
    // The 25 at the end of the eighth case is a tie at the 28th decimal and goes to the even 2.
    // The ninth adds a 1 far behind it, which makes it more than half and gives 3, so digits
    // beyond the precision must still count.
    const std::pair<const char*, const char*> cases[] = {
        {"1.50", "1.50"},
        {" -.5 ", "-0.5"},
        {"-0.00", "0.00"},
        {"1.5E3", "1500"},
        {"1e-5", "0.00001"},
        {"1e-3000", "0.0000000000000000000000000000"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"0.00000000000000000000000000025000000000000000000000000000000000000000000000000000000000000000000001",
         "0.0000000000000000000000000003"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(D(text).ToString(), expected);
    for (const QString text : {"", "-", ".", "1,5", "1.2.3", "1e", "NaN", "79228162514264337593543950336", "1e29"})
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
}

TEST(Decimal, CalculatesExactly) {
    // The remainder takes the sign of the dividend: 7 times 7.7 is 53.9, which leaves -6.1 of -60.
    // Round sends ties to the even digit unless told otherwise, so 2.5 gives 2 and 2.675 gives
    // 2.68.
    const std::pair<Decimal, const char*> cases[] = {
        {D("0.1") + D("0.2"), "0.3"},
        {D("1") - D("1.25"), "-0.25"},
        {D("19.99") * 3, "59.97"},
        {D("10.00") / 4, "2.50"},
        {Decimal(-2) / 3, "-0.6666666666666666666666666667"},
        {Decimal::MaxValue() / Decimal::MaxValue(), "1"},
        {Decimal(-60) % D("7.7"), "-6.1"},
        {D("2.5").Round(), "2"},
        {D("-2.5").Round(0, Rounding::HalfAwayFromZero), "-3"},
        {D("2.675").Round(2), "2.68"},
        {D("-0.9").Truncate(), "0"},
        {std::numeric_limits<qint64>::min(), "-9223372036854775808"},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result.ToString(), expected);
    EXPECT_EQ(D("1.0"), D("1.000"));
    EXPECT_LT(D("-2"), D("-1.99"));
    EXPECT_THROWS(Decimal::MaxValue() + 1, OverflowException, "decimal");
    EXPECT_THROWS(Decimal(1) / 0, ArgumentException, "zero");
    EXPECT_THROWS(D("2147483648").ToInt32(), OverflowException, "32-bit");
}

TEST(Decimal, TakesFifteenDigitsOfADoubleOfAnyMagnitude) {
    // As a double, 0.1 + 0.2 is 0.30000000000000004; fifteen digits cut that noise off.
    const std::pair<double, const char*> cases[] = {
        {2.675, "2.675"}, {0.1 + 0.2, "0.3"}, {0.00001, "0.00001"}, {1e15, "1000000000000000"}, {0, "0"},
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(Decimal::FromDouble(number).ToString(), expected);
    EXPECT_THROW(Decimal::FromDouble(qInf()), OverflowException);
    EXPECT_THROW(Decimal::FromDouble(1e29), OverflowException);
}

} // namespace
} // namespace Korvid
