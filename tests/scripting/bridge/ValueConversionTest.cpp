/*
 * Checks how values cross between native code and scripts in both directions: as call arguments,
 * evaluated results, records turned into script objects in bulk, and copies read back. The tests
 * push values through a TestEngine of their own and judge them by a script condition or by
 * comparing native values. Hand-picked cases cover special types and awkward keys, and a seeded
 * generator covers combinations. Damaged copies, relative addresses and excessive nesting must end
 * in an exception.
 */
#include "foundation/values/Json.h"
#include "support/core/ExpectThrows.h"
#include "support/scripting/TestEngine.h"

#include <random>

namespace Korvid {
namespace {

// Ends in a NUL, which would cut a C string short, and a lone high surrogate, which has no valid
// UTF-8 form. A conversion that relies on either encoding would lose part of this text.
const QString AwkwardText = u"\"\\\n\u00e4\u6f22\U0001F527"_s + QChar(0) + QChar(0xD800);

TEST(ValueConversion, NativeValuesReachScriptsAloneAndInsideTrees) {
    TestEngine js;
    // The text beside a value is a script condition on x. Strict comparison cannot tell -0 from 0
    // or match NaN, hence Object.is and Number.isNaN. Text that looks like a date must stay text.
    const std::pair<Value, const char*> cases[] = {
        {Value(), "x === undefined"},
        {nullptr, "x === null"},
        {true, "x === true"},
        {-7, "x === -7"},
        {qint64(5'000'000'000), "x === 5e9"},
        {0.1, "x === 0.1"},
        {-0.0, "Object.is(x, -0)"},
        {1e300, "x === 1e300"},
        {qQNaN(), "Number.isNaN(x)"},
        {-qInf(), "x === -Infinity"},
        {Decimal::Parse(u"12.50"), "x === 12.5"},
        {QString(), "x === ''"},
        {AwkwardText, R"(x === '"\\\n\u00e4\u6f22\u{1F527}\0\ud800')"},
        {ValueList{"a\"", "\\bcdefghi", "abcd\nfghi", "abcdefgh\"", "abc\x1f", u"\u00e4\u6f22\uff01 plain"_s},
         R"(x.join('|') === 'a"|\\bcdefghi|abcd\nfghi|abcdefgh"|abc\x1f|\u00e4\u6f22\uff01 plain')"},
        {"2024-01-01T00:00:00Z", "typeof x === 'string'"},
        {QByteArray("hi"), "x === 'aGk='"},
        {DateTime::Parse(u"2024-01-01T00:00+02:00"),
         "moment.isMoment(x) && x.toISOString() === '2023-12-31T22:00:00.000Z'"},
        {QUrl("https://example.com/a b?q=%26"), "x instanceof URL && x.href === 'https://example.com/a%20b?q=%26'"},
        {ValueMap{{"b", Value()}, {"a", 1}}, "Object.keys(x).join() === 'b,a' && x.b === undefined"},
        {CachedJsObject::FromMap({{"a", ValueList{1}}}), "x.a[0] === 1"},
        {js.Live("Math"), "x === Math"},
    };
    for (const auto& [value, holds] : cases) {
        // The condition replaces {} and is applied to the bare argument and to element 1 of the
        // list under "in". For -7 the arguments are -7 and {in: [0, -7]}, so it runs on [-7, -7].
        const JsObjectPtr check = js.Live(Format("(x, tree) => [x, tree.in[1]].every(x => {})", holds));
        EXPECT_EQ(Await(check->CallAsyncThisAsync({value, ValueMap{{"in", ValueList{0, value}}}})), true) << holds;
    }
}

TEST(ValueConversion, ScriptValuesReachNativeCode) {
    TestEngine js;
    const DateTime instant = DateTime::Parse(u"2023-12-31T22:00:00.123Z");
    // The hole in the array literal must arrive as an undefined Value, and the plain object with
    // url._href must stay a map.
    const std::pair<const char*, Value> cases[] = {
        {"undefined", Value()},
        {"null", nullptr},
        {"2.5", 2.5},
        {R"('"\\\n\u00e4\u6f22\u{1F527}\0\ud800')", AwkwardText},
        {"new Date('2023-12-31T22:00:00.123Z')", instant},
        {"moment('2024-01-01T00:00:00.123+02:00')", instant},
        {"new URL('https://example.com/a%20b?q=%26')", QUrl("https://example.com/a b?q=%26")},
        {"[1, , { url: { _href: 'x' } }]", ValueList{1, Value(), ParseJson(R"({"url": {"_href": "x"}})")}},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(js.Eval(expression), expected) << expression;
    // QString compares a null and an empty string as equal, so the table above could not tell them
    // apart.
    EXPECT_FALSE(js.Eval("''").AsString().isNull());
    EXPECT_TRUE(js.Live("{ toISOString: () => 1 }"));
    EXPECT_THROWS(js.Eval("{ toISOString: () => 'soon' }"), Exception, "");
}

TEST(ValueConversion, ARecordsFieldsNeverPassForMarkers) {
    TestEngine js;
    const DateTime due = DateTime::FromUnixMilliseconds(1000);
    // These keys and values look like type tags, references or prototype access, but they are a
    // record's own data and must come back unchanged.
    const std::vector<ValueMap> records{
        {{"valueType", "datetime"}, {"iso", "2024-01-01T00:00:00Z"}},
        {{"valueType", "pressure"}, {"nested", ValueMap{{"valueType", "uri"}, {"value", "nonsense"}}}},
        {{"$id", "1"}, {"other", ValueMap{{"$ref", "1"}}}, {"$$$function$$$", 0}},
        {{"__proto__", ValueMap{{"polluted", due}}}, {"constructor", due}},
    };
    const std::vector<JsObjectPtr> objects = Await(js->CreateJsObjectsAsync(records));
    ASSERT_EQ(objects.size(), records.size());
    for (size_t index = 0; index < records.size(); ++index)
        EXPECT_EQ(Await(objects[index]->GetAsCachedObjectAsync())->ToPlainValue(), Value(records[index]));
    // The in operator follows the prototype chain, so this would be true if the "__proto__" record
    // had written to Object.prototype.
    EXPECT_EQ(js.Eval("'polluted' in {}"), false);
}

TEST(ValueConversion, RecordsShareWhatOccursTwiceAndOmitUndefined) {
    TestEngine js;
    const ValueMap site{{"since", DateTime::FromUnixMilliseconds(0)}};
    // The repeated site must become one script object within a record, while the two empty maps
    // stay separate. The undefined "gone" loses its key, whereas a map passed as a call's argument
    // keeps such a key.
    const ValueMap record{{"a", site}, {"gone", Value()}, {"list", ValueList{site, ValueMap(), ValueMap()}}};
    js.SetGlobal("records", ToScript(Await(js->CreateJsObjectsAsync({record, record}))));
    EXPECT_EQ(js.Eval(R"(records.every(r => r.a === r.list[0] && moment.isMoment(r.list[0].since) &&
                                            r.list[1] !== r.list[2] && Object.keys(r).join() === 'a,list') &&
                         records[0].a !== records[1].a)"),
              true);
    EXPECT_TRUE(Await(js->CreateJsArrayAsync({}))->IsArray());
    EXPECT_EQ(Await(Await(js->CreateJsObjectAsync({{"a", 1}}))->GetPropertyAsync("a")), 1);
}

TEST(ValueConversion, ManyRecordsKeepTheirOrderAndOneBadRecordFailsThemAll) {
    TestEngine js;
    std::vector<ValueMap> records;
    for (int number = 0; number < 1000; ++number)
        records.push_back({{"number", number}});
    js.SetGlobal("records", ToScript(Await(js->CreateJsObjectsAsync(records))));
    EXPECT_EQ(js.Eval("records.length === 1000 && records.every((record, index) => record.number === index)"), true);

    // 750 good records come before this one, yet the call must throw rather than return a partial
    // result.
    records[750].Set(u"site"_s, QUrl(u"a/b"_s));
    EXPECT_THROWS(Await(js->CreateJsObjectsAsync(records)), ArgumentException, "Only an absolute URI");
    EXPECT_TRUE(Await(js->CreateJsObjectsAsync({})).empty());
}

Value RandomTree(std::mt19937& random, int depth) {
    // With depth left, 0 to 3 give leaves, 4 and 5 a list, 6 and 7 a map. At depth 0 only leaves
    // remain, which ends the recursion.
    switch (random() % (depth > 0 ? 8 : 4)) {
    case 0:
        return int(random() % 100);
    case 1:
        // Digits as text, so that a "42" returning as the number 42 would show.
        return QString::number(random() % 100);
    case 2:
        return DateTime::FromUnixMilliseconds(random());
    case 3:
        return nullptr;
    case 4:
    case 5: {
        ValueList items;
        for (int count = random() % 5; count > 0; --count)
            items.append(RandomTree(random, depth - 1));
        return items;
    }
    default:
        ValueMap members;
        for (int count = random() % 5; count > 0; --count)
            members.Set(QString(QChar(u'a' + int(random() % 6))), RandomTree(random, depth - 1));
        return members;
    }
}

TEST(ValueConversion, ACopyThatAPackagesBuiltInsDamagedIsRefused) {
    // The copy is written by script code, which calls built-ins that a package can replace.
    const char* tampering[] = {
        "Array.prototype.join = () => ''",
        "const map = Array.prototype.map; Array.prototype.map = function(f) { return map.call(this, () => 1e9); }",
        "const map = Array.prototype.map; Array.prototype.map = function(f) { return map.call(this, () => -1); }",
        // An array's count that is larger than what follows it on the tape.
        "const push = Array.prototype.push; Array.prototype.push = function(...a) {"
        "  if (a.length === 3 && a[0] === 8) a[2] = 2e9; return push.apply(this, a); }",
        // An object's count, and a text that was never written.
        "const push = Array.prototype.push; Array.prototype.push = function(...a) {"
        "  if (a.length === 3 && a[0] === 9) a[2] = 1e6; return push.apply(this, a); }",
        "const push = Array.prototype.push; Array.prototype.push = function(...a) {"
        "  if (a.length === 2 && a[0] === 4) a[1] = 1e6; return push.apply(this, a); }",
    };
    // A fresh engine for each change, since a replaced built-in would stay in place for the next
    // one.
    for (const char* change : tampering) {
        TestEngine js;
        js.Load(QString::fromUtf8(change));
        // Holds an array and texts inside an object, so the changed push has something to hit: the
        // array's count of 2, for instance, becomes 2e9.
        const JsObjectPtr object = js.Live("({list: ['a', 'b'], name: 'c'})");
        EXPECT_THROWS(Await(object->GetAsCachedObjectAsync()), InvalidOperationException,
                      "The copy of the script object is damaged.")
            << change;
    }
}

TEST(ValueConversion, RandomTreesSurviveTheRoundTrip) {
    TestEngine js;
    // The fixed seed yields the same numbers in each run, so a failure can be repeated with the
    // same build.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const ValueList tree{RandomTree(random, 5), RandomTree(random, 5)};
        const JsObjectPtr live = Await(js->CreateJsArrayAsync(tree));
        // Reads the live array directly, which is done on the script thread, and then through a
        // cached copy; both must equal the input.
        ASSERT_EQ(js.OnScriptThread([&] { return live->ToPlainValue(); }), Value(tree));
        ASSERT_EQ(Await(live->GetAsCachedObjectAsync())->ToPlainValue(), Value(tree));
    }
}

TEST(ValueConversion, RefusesATreeThatIsTooDeep) {
    TestEngine js;
    Value tree;
    for (int depth = 0; depth < 300; ++depth)
        tree = ValueList{tree};
    EXPECT_THROWS(js.SetGlobal("tree", tree), ArgumentException, "nested too deeply");
}

} // namespace
} // namespace Korvid
