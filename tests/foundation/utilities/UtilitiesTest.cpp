/*
 * Checks independent helpers for maps, numbers, strings, SQL literals, checksums, tokens and
 * versions. No test depends on another. Most compare fixed inputs with exact results, including
 * input that cannot be read.
 */
#include "foundation/utilities/BoxingExtension.h"
#include "foundation/utilities/ConvertExtension.h"
#include "foundation/utilities/Crc32.h"
#include "foundation/utilities/DictionaryUtils.h"
#include "foundation/utilities/JwtUtils.h"
#include "foundation/utilities/SqlUtils.h"
#include "foundation/utilities/StringUtils.h"
#include "foundation/utilities/VersionUtility.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

#include <QBuffer>

namespace Korvid {
namespace {

TEST(DictionaryUtils, MergesShallowlyAndTheSecondWins) {
    using namespace DictionaryUtils;
    const ValueMap first{{"b", ValueMap{{"inner", 1}}}, {"a", 1}, {"n", 1}};
    // The inner map is replaced as a whole, so "inner" is gone, and a null overwrites instead of
    // removing. The text also fixes the order: keys found only in the first map, then those of the
    // second in its own order.
    EXPECT_EQ(Value(Merge(first, {{"c", 4}, {"b", ValueMap()}, {"n", nullptr}})).ToString(),
              R"({"a":1,"c":4,"b":{},"n":null})");

    const auto addTen = [](const Value& value) -> Value { return value.AsInt32() + 10; };
    EXPECT_EQ(ProcessSpecificValue(first, "a", addTen)["a"], 11);
    // A key that is absent is not added, and the map comes back equal.
    EXPECT_EQ(ProcessSpecificValue(first, "z", addTen), first);
}

TEST(ConvertExtension, ConvertsSmallAndLargeNumbersToo) {
    // Numbers this small or large are often written with an exponent, and the decimal must still
    // be exact.
    EXPECT_EQ(ToNullableDecimal(0.00005), Decimal::Parse(u"0.00005"));
    EXPECT_EQ(ToNullableDecimal(1e16), Decimal(10'000'000'000'000'000));
    EXPECT_EQ(ToNullableDecimal({}), std::nullopt);
    EXPECT_EQ(ToNullableInt(3.0), 3);
    EXPECT_THROW(ToNullableInt(1.5), FormatException);
    // 3e9 is a whole number but lies above 2147483647, the largest 32-bit int.
    EXPECT_THROW(ToNullableInt(3e9), OverflowException);
}

TEST(BoxingExtension, BoxesOneDigitInOneCharacter) {
    EXPECT_EQ(ToBoxing(7), u"\uE087"_s);
    // A longer number is framed: the characters are U+E000 plus the ASCII codes of [, 1, 2 and ].
    EXPECT_EQ(ToBoxing(12), u"\uE05B\uE031\uE032\uE05D"_s);
}

TEST(StringUtils, CutsAndSplits) {
    using namespace StringUtils;
    // The emoji takes two UTF-16 units, so a cut after two would split it; it is dropped whole and
    // one unit remains.
    EXPECT_EQ(Truncate("a😀b", 2), "a");
    EXPECT_EQ(RemoveFromEnd("abcabc", "abc"), "abc");
    // Each prefix is tried once, in the given order: b does not fit "abc", a leaves "bc", and the
    // second b leaves "c".
    EXPECT_EQ(RemoveFromStart("abc", {"b", "a", "b"}), "c");
    EXPECT_EQ(SplitAndConvert<double>("1,5;2", u';'), (QList{1.5, 2.0}));
    EXPECT_EQ(SplitAndConvert<QString>("a;;b", u';'), (QStringList{"a", "", "b"}));
    // Empty text gives no items, rather than one empty item that is no number.
    EXPECT_TRUE(SplitAndConvert<int>("", u';').isEmpty());
    EXPECT_THROWS(SplitAndConvert<int>("1;x", u';'), FormatException, "'x'");
}

TEST(SqlUtils, QuotesTextsAndWritesDoublesAsReals) {
    // Each quote inside is doubled and two enclose the text, so two quotes become six. Doubles
    // keep a decimal point, so 3.0 does not turn into an integer, and enough digits to read back
    // the same value. Integers, booleans and null pass unchanged.
    const std::pair<Value, Value> cases[] = {
        {"O'Brien", "'O''Brien'"},          {"''", "''''''"},  {"", "''"}, {3.0, "3.0"}, {-0.25, "-0.25"},
        {0.1 + 0.2, "0.30000000000000004"}, {1e-5, "1.0E-05"}, {5, 5},     {true, true}, {Value::Null(), Value::Null()},
    };
    for (const auto& [value, literal] : cases)
        EXPECT_EQ(SqlUtils::EscapeForSql(value), literal) << value.ToString().toStdString();
    EXPECT_THROW(SqlUtils::EscapeForSql(std::nan("")), ArgumentException);
}

TEST(Crc32, GivesTheStandardCheckValue) {
    EXPECT_EQ(Crc32::ComputeHash("123456789").toHex(), "cbf43926");
    EXPECT_EQ(Crc32::ComputeHash("").toHex(), "00000000");

    QByteArray large(40'000, 'x');
    QBuffer stream(&large);
    stream.open(QIODevice::ReadOnly);
    // The result must not depend on the size of the pieces in which the stream is read.
    EXPECT_EQ(Crc32::ComputeHash(stream), Crc32::ComputeHash(large));
}

TEST(JwtUtils, ReadsTextClaimsAndKeepsABrokenTokenOutOfTheLog) {
    using namespace JwtUtils;
    const auto encode = [](const QByteArray& json) {
        return QString(json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    // The three tildes start at byte 15 of the JSON, so their last six bits, 62, are encoded as
    // "-". That character belongs to the URL-safe alphabet only, so decoding as plain Base64 would
    // not do.
    const auto payload = GetPayloadFromToken(encode("{}") + '.' + encode(R"({"name":"Jörg ~~~?","exp":5})") + ".sig");
    EXPECT_EQ(GetValueFromPayload(payload, "name"), "Jörg ~~~?");
    // The claim exists but is a number, and only texts are returned.
    EXPECT_EQ(GetValueFromPayload(payload, "exp"), std::nullopt);

    const LogCapture log;
    // The first token has no payload part, the second is not Base64, and the third decodes to a
    // JSON string instead of an object. The word appears in the third only after decoding, so
    // decoded text must stay out of the log too.
    for (const QString& token : {u"secret"_s, u"secret!.secret!.x"_s, encode("{}") + '.' + encode("\"secret\"") + '.'})
        EXPECT_EQ(GetValueFromPayload(GetPayloadFromToken(token), "name"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "GetPayloadFromToken"));
    EXPECT_FALSE(log.Contains("secret")) << log.Text();
}

TEST(VersionUtility, ReadsVersionsAndTakesAnythingElseForTheNewest) {
    using namespace VersionUtility;
    // A missing fourth part is filled with 0.
    EXPECT_EQ(GetDevBuildVersionString(GetVersion("2025.4.13")), "2025.4.13.0 [Dev Build]");
    for (const char* text : {"", "7", "1.2.3.4.5", "1.2-beta", "1.-2"})
        EXPECT_EQ(GetVersionString(GetVersion(text)), "9999.999.0.0") << text;
}

TEST(VersionUtility, NamesTheProgramsVersionAsItsBuildDoes) {
    using namespace VersionUtility;
    // Without an informational version the file version is shown and marked as a dev build.
    // Otherwise that text is shown as given, with three parts, while Version is still filled up to
    // four.
    const struct {
        const char* FileVersion;
        const char* InformationalVersion;
        QVersionNumber Version;
        const char* Shown;
    } cases[] = {{"2025.4.13.0", "", QVersionNumber({2025, 4, 13, 0}), "2025.4.13.0 [Dev Build]"},
                 {"2025.4.13", "2025.4.13", QVersionNumber({2025, 4, 13, 0}), "2025.4.13"},
                 {"", "", QVersionNumber({9999, 999, 0, 0}), "9999.999.0.0 [Dev Build]"}};
    for (const auto& [fileVersion, informational, version, shown] : cases) {
        const VersionInfo program = GetProgramVersion(fileVersion, informational);
        EXPECT_EQ(program.Version, version) << fileVersion;
        EXPECT_EQ(program.VersionString, shown) << fileVersion;
    }
}

} // namespace
} // namespace Korvid
