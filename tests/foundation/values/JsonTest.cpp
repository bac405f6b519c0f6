/*
 * Pins the JSON reader and writer against each other: what is read must be written back unchanged,
 * with number kinds, member order and every bit of a double kept. The rest covers what the reader
 * tolerates, where it reports an error, and how values without a JSON form are written.
 */
#include "foundation/values/Json.h"

#include "support/core/ExpectThrows.h"

#include <random>

namespace Korvid {
namespace {

TEST(Json, WritesBackWhatItRead) {
    // The text is already in the writer's own form, so the comparison can be exact. Its member
    // names are unsorted to show that order is kept.
    const QByteArray text = R"({"z":[1,1.0,-2.5,9007199254740993,123456789012345678901234,1E+300],"a":{"":[],"m":{}},)"
                            R"("t":"ä😀\"\\\n\u0000\u2028","d":"2024-01-01T00:00:00Z","n":null,"b":[true,false]})";
    const Value value = ParseJson(text);
    EXPECT_EQ(ToJson(value), text);
    EXPECT_TRUE(value["d"].IsString());

    QList<ValueKind> kinds;
    for (const Value& number : value["z"].AsList())
        kinds.append(number.Kind());
    using enum ValueKind;
    // 9007199254740993 is 2^53 + 1, which a double would round, and the 24-digit number exceeds 64
    // bits, so it becomes a Decimal.
    EXPECT_THAT(kinds, testing::ElementsAre(Int32, Double, Double, Int64, Decimal, Double));
    EXPECT_EQ(ParseJson(ToJson(u"\uFEFFx")), Value(QString(QChar(0xFEFF)) + u'x'));
}

TEST(Json, KeepsEveryBitOfADouble) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 5000; ++i) {
        // Random bit patterns reach all exponents, subnormals included. Those that give NaN or an
        // infinity are skipped, as JSON has no number for them.
        const auto number = std::bit_cast<double>(random());
        if (!std::isfinite(number))
            continue;
        ASSERT_EQ(ParseJson(ToJson(number)).AsDouble(), number);
        ASSERT_EQ(ParseJson(ToJson(ValueList{number, 0})).At(0).AsDouble(), number);
    }
}

TEST(Json, AcceptsWhatHandWrittenFilesHold) {
    // A repeated name keeps its first place but takes the last value, hence a with 4 before b.
    EXPECT_EQ(ToJson(ParseJson("\xEF\xBB\xBF/* a */ {\"a\": 1, // b\n \"b\": [2, /* c */ 3,], \"a\": 4}\n")),
              R"({"a":4,"b":[2,3]})");
}

TEST(Json, RefusesANameTwiceInOneObjectOnlyWhenAskedTo) {
    constexpr JsonReadOptions strict{.RefuseDuplicateNames = true};
    EXPECT_THROWS(ParseJson("{\"a\": 1,\n \"a\": 2}", strict), JsonException,
                  "names a member twice when reading JSON, in the object that ends at line 2, position 8.");
    EXPECT_FALSE(TryParseJson(R"([{"b": {"a": 1, "a": 1}}])", strict));
    EXPECT_EQ(ParseJson(R"({"a": {"a": 1}, "b": [{"a": 2}, {"a": 3}]})", strict)["b"].At(1)["a"], Value(3));
}

TEST(Json, RefusesBrokenText) {
    EXPECT_THROWS(ParseJson(R"({"a": [1)"), JsonException, "Unexpected end");
    EXPECT_THROWS(ParseJson("{\n  \"a\": ]}"), JsonException, "line 2, position 8");
    for (const QByteArray text : {"", " ", "1 2", "{} x", "/* only */", "\xFF", "1e999", "{'a':1}"})
        EXPECT_FALSE(TryParseJson(text)) << text.constData();
}

TEST(Json, ReadsATextCutInsideACharacterWithAReplacement) {
    // A byte that is no UTF-8 and the escape of a lone surrogate each become one U+FFFD; a whole pair stays.
    EXPECT_EQ(ParseJson("[\"a\xF0\x9F\", \"b\\ud83d\", \"\\ud83d\\ude00\"]"),
              (ValueList{u"a\uFFFD\uFFFD"_s, u"b\uFFFD"_s, u"\U0001F600"_s}));
    // The position counts the text as written, the escape as six characters, not the one character
    // it turns into.
    EXPECT_THROWS(ParseJson("{\"a\": \"\\ud83d\" x}"), JsonException, "line 1, position 16");
}

TEST(Json, LimitsTheDepthInBothDirections) {
    const Value deepest = ParseJson(QByteArray(MaxJsonDepth, '[') + QByteArray(MaxJsonDepth, ']'));
    EXPECT_NO_THROW(ToJson(deepest));
    EXPECT_THROWS(ToJson(ValueMap{{"a", deepest}}), JsonException, "too deeply");
    // The depth must be refused before the missing closing brackets are noticed.
    EXPECT_THROWS(ParseJson(QByteArray(100'000, '[')), JsonException, "too deep");
}

TEST(Json, WritesTheKindsThatJsonLacks) {
    // An undefined member is left out, while an undefined list entry becomes null so that later
    // entries keep their index.
    const Value value = ValueMap{
        {"gone", Value()},
        {"list", ValueList{Value(), qQNaN(), Decimal::Parse(u"1.50"), QByteArray("hi")}},
        {"when", DateTime::Parse(u"2024-03-02T09:05:07+01:00")},
        {"empty", ValueMap{{"gone", Value()}}},
    };
    EXPECT_EQ(ToJson(value, JsonFormat::Indented), R"({
  "list": [
    null,
    "NaN",
    1.50,
    "aGk="
  ],
  "when": "2024-03-02T09:05:07+01:00",
  "empty": {}
})");
}

} // namespace
} // namespace Korvid
