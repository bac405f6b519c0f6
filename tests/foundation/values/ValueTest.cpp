/*
 * Pins the dynamic Value type, its ordered ValueMap, and the conversion to QVariant and back. The
 * recurring rules are that a conversion either loses nothing or fails, that a copy never sees
 * later edits, and that undefined differs from null.
 */
#include "foundation/values/Value.h"

#include "foundation/values/ValueVariant.h"
#include "support/core/ExpectThrows.h"

#include <QJSEngine>

#include <thread>

namespace Korvid {
namespace {

// The least a handle needs to be stored; the tests use nothing but its identity and its reference
// count.
struct FakeHandle : IScriptHandle {
    bool IsFunction() const override { return false; }
};

TEST(Value, TellsUndefinedFromNullAndNeverGuesses) {
    EXPECT_NE(Value(), Value::Null());
    EXPECT_TRUE(Value(std::optional<int>()).IsNull());
    EXPECT_TRUE(Value(std::shared_ptr<FakeHandle>()).IsNull());
    EXPECT_TRUE(Value("").IsString());
    EXPECT_NE(Value(1), Value(true));
    EXPECT_THROWS(Value("5").AsInt32(), InvalidCastException, "Expected 32-bit integer but found text.");
    EXPECT_THROWS(Value("2024-01-01T00:00:00Z").AsDateTime(), InvalidCastException, "found text");
    // Indexing into something that is no container gives undefined, so a chain of lookups needs no
    // check at each step.
    EXPECT_TRUE(Value(5)["a"].At(3)["b"].IsUndefined());
}

TEST(Value, ConvertsNumbersOnlyWithoutLoss) {
    EXPECT_EQ(Value(3.0).AsInt32(), 3);
    EXPECT_EQ(Value(Decimal::Parse(u"7.00")).AsInt64(), 7);
    EXPECT_THROWS(Value(1.5).AsInt32(), InvalidCastException, "number 1.5");
    EXPECT_THROWS(Value(1LL << 31).AsInt32(), InvalidCastException, "2147483648");
    // 2^63 is one more than the largest 64-bit integer, so the fallback is returned.
    EXPECT_EQ(Value(0x1p63).Int64Or(-1), -1);
    EXPECT_EQ(Value(2), Value(2.0));
    EXPECT_EQ(Value(0.1), Value(Decimal::Parse(u"0.10")));
    // A double cannot hold 2^53 + 1. Comparing both sides as doubles would round it to 2^53 and
    // call them equal.
    EXPECT_NE(Value((1LL << 53) + 1), Value(0x1p53));
    // Unlike the built-in comparison, NaN equals itself here; otherwise a tree that holds one
    // would differ from its own copy.
    EXPECT_EQ(Value(qQNaN()), Value(qQNaN()));
}

TEST(Value, HasATextFormWithoutCulture) {
    // Exponents appear from 1e15 upward and below 0.0001; between them numbers are written
    // plainly.
    const std::pair<Value, const char*> cases[] = {
        {true, "True"},  {nullptr, ""},   {3.0, "3"},         {0.1 + 0.2, "0.30000000000000004"},
        {1e15, "1E+15"}, {1e-5, "1E-05"}, {0.0001, "0.0001"}, {ValueList{1, "a"}, R"([1,"a"])"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Format("{}", value), text);
}

TEST(Value, CopiesDoNotSeeChanges) {
    Value tree = ValueMap{{"items", ValueList{1, 2}}};
    const Value before = tree;
    tree.EditMap().Edit("items").EditList().append(3);
    EXPECT_EQ(before["items"], (ValueList{1, 2}));

    // The new value lives inside the one it replaces, so it must be held before the old tree is
    // released.
    tree = tree["items"];
    EXPECT_EQ(tree, (ValueList{1, 2, 3}));
}

TEST(Value, HoldsAHandleUntilTheLastCopyGoes) {
    auto handle = std::make_shared<FakeHandle>();
    Value list = ValueList{handle, handle};
    EXPECT_EQ(list.At(0), list.At(1));
    EXPECT_NE(list.At(0), Value(std::make_shared<FakeHandle>()));
    EXPECT_EQ(list.At(0).AsHandle<FakeHandle>(), handle);
    list = nullptr;
    // Both list entries shared ownership; once the list is gone, only the local pointer is left.
    EXPECT_EQ(handle.use_count(), 1);
}

TEST(ValueMap, KeepsOrderAndFindsKeysAtEverySize) {
    ValueMap map;
    QStringList keys;
    for (int i = 40; i > 0; --i) {
        keys.append(Format("ké{}", i));
        map.Set(keys.last(), i);
        // Setting an existing key again must neither move it nor add a second entry.
        map.Set(keys.first(), 0);
        ASSERT_EQ(map.Keys(), keys);
    }
    EXPECT_EQ(map["ké7"], 7);
    EXPECT_FALSE(map.TryAdd("ké7", 1));
    while (!keys.isEmpty()) {
        // Taking keys from the middle shifts the later entries, and every remaining key must still
        // be found at its new place.
        const QString key = keys.takeAt(keys.size() / 2);
        ASSERT_TRUE(map.Remove(key));
        ASSERT_FALSE(map.Contains(key));
        ASSERT_EQ(map.Keys(), keys);
        for (const QString& kept : keys)
            ASSERT_TRUE(map.Contains(kept));
    }
    EXPECT_EQ((ValueMap{{"a", 1}, {"b", 2}}), (ValueMap{{"b", 2}, {"a", 1}}));
    // Looking up a missing key gives undefined as well, so equality has to compare the keys and
    // not just the values found.
    EXPECT_NE((ValueMap{{"a", Value()}}), (ValueMap{{"b", Value()}}));
}

TEST(ValueMap, CopiesCanBeChangedOnSeveralThreads) {
    ValueMap shared;
    for (int i = 0; i < 100; ++i)
        shared.Set(QString::number(i), ValueList{i});
    // The threads share the map as const, and each edits a copy of its own, 200 times. Only the
    // storage behind the copies is shared.
    const auto change = [&shared = std::as_const(shared)] {
        for (int round = 0; round < 200; ++round)
            ValueMap(shared).Edit("50").EditList().append(round);
    };
    {
        // Both threads join at the end of this block, so the check below runs after their last
        // edit.
        const std::jthread first(change), second(change);
    }
    EXPECT_EQ(shared["50"], ValueList{50});
}

TEST(ValueVariant, SurvivesTheWayToQmlAndBack) {
    // The byte array starts with a zero byte, hence its explicit length; reading it as a C string
    // would leave it empty.
    const Value tree = ValueMap{
        {"list", ValueList{Value(), nullptr, true, 1, 1LL << 40, 2.5, "text", QByteArray("\0x", 2)}},
        {"when", DateTime::Parse(u"2024-03-02T09:05:07.123+01:00")},
        {"uri", QUrl("https://example.com/a?b=c")},
        {"empty", ValueMap()},
        {"handle", std::make_shared<FakeHandle>()},
    };
    EXPECT_EQ(FromVariant(ToVariant(tree)), tree);
    EXPECT_EQ(FromVariant(QStringList{"a", "b"}), (ValueList{"a", "b"}));
    EXPECT_THROWS(FromVariant(QLocale()), InvalidCastException, "QLocale");
}

TEST(ValueVariant, ReadsTheObjectsThatQmlPasses) {
    QJSEngine engine;
    const auto read = [&](const char* script) { return FromVariant(QVariant::fromValue(engine.evaluate(script))); };
    EXPECT_EQ(read("({a: [1, null], b: {}})"), (ValueMap{{"a", ValueList{1, nullptr}}, {"b", ValueMap()}}));
    EXPECT_THROW(read("(function () {})"), InvalidCastException);
}

} // namespace
} // namespace Korvid
