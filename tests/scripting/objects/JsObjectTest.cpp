/*
 * Runs scripts in a TestEngine and reads the results from C++ in two ways. A live handle looks at
 * the script object at the moment of the read, so its synchronous members run inside
 * OnScriptThread, while its Async members are awaited from the test's thread. A snapshot copies
 * the values once and answers on any thread, but calls made through it still run on the script
 * object itself. What a snapshot cannot hold stays in it as a marker, and the later tests pin down
 * how typed reads refuse such a marker, with the option's name, its place in a list and what the
 * script gave.
 */
#include "foundation/values/Json.h"
#include "scripting/errors/JavaScriptException.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/runtime/ScriptLimits.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"

#include <cmath>

namespace Korvid {
namespace {

TEST(JsObject, ReadsTheObjectAsItIsNow) {
    TestEngine js;
    js.Load("var order = new class { a = 1; b = undefined; c = null; list = [10, 20]; get caption() { return 'n' + "
            "this.a; } };");
    const JsObjectPtr order = js.Live("order");
    // The change comes after the handle was taken, so "n2" below shows that the getter runs at the
    // time of the read.
    js.Load("order.a = 2");

    js.OnScriptThread([&] {
        EXPECT_EQ(order->Get<QString>("caption"), "n2");
        // Undefined members are left out, null ones stay, and the getter is missing because it
        // sits on the class's prototype and not on the object itself.
        EXPECT_EQ(order->ToDictionary().Keys(), (QStringList{"a", "c", "list"}));
        EXPECT_TRUE(order->HasMember("toString"));
        EXPECT_FALSE(order->HasMember("missing"));
        Value value;
        // A null member counts as found and an undefined one as not found.
        EXPECT_TRUE(order->TryGetValue("c", value));
        EXPECT_FALSE(order->TryGetValue("b", value));
        // Read as a map, an array gives its indexes as text keys and its length besides.
        EXPECT_EQ(order->Get<ValueMap>("list"), (ValueMap{{"0", 10}, {"1", 20}, {"length", 2}}));
        EXPECT_EQ(order->ToJson(), R"({"a":2,"c":null,"list":[10,20]})");
        EXPECT_THROWS(order->ToArray(), InvalidOperationException, "js value is not an array");
    });
    // The same kind of read outside OnScriptThread throws instead of touching the engine from a
    // foreign thread.
    EXPECT_THROWS(order->GetProperty("a"), InvalidOperationException, "script thread");

    const CancellationSource cancelled;
    cancelled.Cancel();
    EXPECT_THROW(Await(js.Live("[]")->ToArrayAsync(cancelled.Token())), OperationCanceledException);

    const LogCapture log;
    const JsObjectPtr global = js.Live("globalThis");
    // The global object cannot be written as JSON here. The failure comes back as a null string
    // and a log entry, not as an exception.
    EXPECT_TRUE(js.OnScriptThread([&] { return global->ToJson(); }).isNull());
    EXPECT_TRUE(log.Contains("Caught error serializing"));
}

TEST(JsObject, KnowsItsKindAndIdentityOnAnyThread) {
    TestEngine js;
    EXPECT_EQ(js.Live("new Error()")->Type(), JsObjectType::Object);
    EXPECT_EQ(js.Live("[]")->Type(), JsObjectType::Array);
    EXPECT_EQ(js.Live("() => {}")->Type(), JsObjectType::NotSupported);
    // Equality is that of the script object: two handles fetched separately for Math are equal,
    // while two literals with the same content are not.
    EXPECT_EQ(Value(js.Live("Math")), Value(js.Live("Math")));
    EXPECT_NE(Value(js.Live("{}")), Value(js.Live("{}")));
}

TEST(JsObject, WritesAndCalls) {
    TestEngine js;
    const JsObjectPtr counter = js.Live("{ n: 1, add(k) { return this.n + k; }, fail() { throw new Error('boom'); } }");
    // The write must reach the script object, because add reads this.n: 5 + 2 gives 7, where the
    // initial 1 would give 3.
    Await(counter->SetPropertyAsync("n", 5));
    EXPECT_EQ(Await(counter->CallSynchronousPropertyAsync("add", {2})), 7);
    // The result tells whether the member was there, so the second removal of the same name gives
    // false.
    EXPECT_TRUE(Await(counter->RemovePropertyAsync("add")));
    EXPECT_FALSE(Await(counter->RemovePropertyAsync("add")));
    // A missing function is an ArgumentException; an error thrown by the script itself arrives as
    // a JavaScriptException with its message.
    EXPECT_THROWS(Await(counter->CallAsyncPropertyAsync("add")), ArgumentException,
                  "property add is null or undefined");
    EXPECT_THROWS(Await(counter->CallAsyncPropertyAsync("fail")), JavaScriptException, "boom");
    // Plain script code outside strict mode would ignore a write to a frozen object silently; here
    // the caller is told.
    EXPECT_THROWS(Await(js.Live("Object.freeze({ a: 1 })")->SetPropertyAsync("a", 2)), JavaScriptException, "readonly");
}

TEST(JsObject, KeepsItsObjectAliveUntilItIsDropped) {
    TestEngine js;
    // The WeakRefs count the objects without keeping them alive, so what survives is held by
    // handles or by the collector's caution. The large arrays give the collector a reason to run.
    js.Load(R"(
        var watched = [];
        var watch = object => (watched.push(new WeakRef(object)), object);
        function survivorsOfGarbage() {
            for (let i = 0; i < 20; ++i)
                globalThis.garbage = new Array(200000).fill(i);
            return watched.filter(reference => reference.deref()).length;
        })");
    ValueList handles = Await(js.Live("Array.from({ length: 200 }, (_, i) => watch({ i }))")->ToArrayAsync());
    // This handle is taken before the list is cleared; from then on it alone holds object 7 from
    // the C++ side.
    const JsObjectPtr kept = AsJsObject(handles[7]);
    handles.clear();

    // The collector is conservative, so a few may stay.
    int rounds = 0;
    // A target that deref has returned stays alive until the running job ends, so the rounds are
    // separate evaluations. Up to 20 of the 200 objects may remain; if more are left after 500
    // rounds, handles are keeping their objects.
    while (js.Eval("survivorsOfGarbage()").AsInt32() > 20)
        ASSERT_LT(++rounds, 500);
    EXPECT_EQ(Await(kept->GetPropertyAsync("i")), 7);
}

TEST(CachedJsObject, IsAnUnchangingCopyThatAnyThreadReads) {
    TestEngine js;
    js.Load(R"(var page = {
        n: 1, gone: undefined, nan: NaN, empty: '', lone: '\ud800', f: k => 2 * k, self() { return this.n; },
        due: moment(1000), never: moment.invalid(), date: new Date(0), link: new URL('https://example.com/'),
        list: [1, undefined, null, {}], boxed: ['a', 2, false].map(Object),
    };)");
    const JsSnapshot page = js.Snapshot("page");
    // Both changes come after the copy was taken, so n must still read 1 and the list must still
    // have four entries.
    js.Load("page.n = 2; page.list.pop();");

    EXPECT_EQ(page->GetProperty("n"), 1);
    EXPECT_FALSE(page->HasMember("gone"));
    // NaN and an invalid moment read as null, as they would in JSON.
    EXPECT_TRUE(page->GetProperty("nan").IsNull());
    EXPECT_TRUE(page->GetProperty("never").IsNull());
    // Qt tells an empty text from a null one, and an empty script text must not turn into the null
    // that stands for a missing value.
    EXPECT_FALSE(page->Get<QString>("empty").isNull());
    // Half of a surrogate pair is a valid script text but has no UTF-8 form, so a copy that went
    // through UTF-8 would lose it.
    EXPECT_EQ(page->Get<QString>("lone"), QString(QChar(0xD800)));
    EXPECT_EQ(page->Get<DateTime>("due"), DateTime::FromUnixMilliseconds(1000));
    EXPECT_EQ(page->GetProperty("date"), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(page->Get<QUrl>("link"), QUrl("https://example.com/"));
    // The undefined entry keeps its place as an empty Value, apart from null, whereas JSON would
    // write both as null.
    EXPECT_EQ(page->Get<JsObjectPtr>("list")->ToPlainValue(), (ValueList{1, Value(), nullptr, ValueMap()}));
    // Object wrappers around a text, a number or a boolean come out as the plain value.
    EXPECT_EQ(page->Get<ValueList>("boxed"), (ValueList{"a", 2, false}));
    EXPECT_FALSE(page->GetOrEmpty("gone")->HasMember("x"));
    EXPECT_TRUE(page->GetPropertyAsync("n").IsCompleted());

    EXPECT_EQ(Await(page->Get<JsObjectPtr>("f")->CallAsyncThisAsync({4})), 8);
    // The call runs on the script's own page with its present n, hence 2, although the copy still
    // reads 1.
    EXPECT_EQ(Await(page->CallAsyncPropertyAsync("self")), 2);
    EXPECT_THROW(Await(page->SetPropertyAsync("n", 3)), NotSupportedException);
}

TEST(CachedJsObject, KeepsWhatItCannotHoldAsAMarkerThatItsReaderRefusesByName) {
    TestEngine js;
    // The loop wraps deep 3000 times, far beyond the limit. The date 8.64e15 is the last
    // millisecond that a script date can hold, so it is valid in the script but lies far past the
    // year 9999.
    js.Load(R"(
        var deep = {};
        for (let i = 0; i < 3000; ++i) deep = { deep };
        var page = { title: 'kept', big: 2n ** 70n, symbol: Symbol(), deep, list: [1, 2n], late: moment(8.64e15) };
        page.self = page;)");
    const JsSnapshot page = js.Snapshot("page");

    EXPECT_EQ(page->Get<QString>("title"), "kept");
    // A symbol counts as absent, as in JSON, while the BigInt in the list keeps its place, so that
    // the list still has two entries.
    EXPECT_FALSE(page->HasMember("symbol"));
    EXPECT_EQ(page->Get<ValueList>("list").size(), 2);
    const struct {
        const char* Name;
        const char* Message;
    } cases[] = {
        {"big", "The option 'big' must be a text; it is a BigInt."},
        {"self", "The option 'self' must be a text; it is an object that contains itself."},
        {"late", "The option 'late' must be a text; it is a date outside the years 1 to 9999."},
    };
    for (const auto& [name, message] : cases) {
        EXPECT_THROWS(page->Get<QString>(name), ScriptOptionException, message);
        // Reading into a variable refuses the marker as well, with the wording for the variable's
        // type.
        int number = 0;
        EXPECT_THROWS(page->GetProperties(name, number), ScriptOptionException, "must be a whole number");
    }
    // The page is level 1, so 255 steps down lead to level 256, the last one copied. The member
    // deep of that level is the marker.
    JsObjectPtr level = page;
    for (int depth = 0; depth < ScriptLimits::MaxDepth - 1; ++depth)
        level = level->Get<JsObjectPtr>("deep");
    EXPECT_THROWS(level->Get<JsObjectPtr>("deep"), ScriptOptionException,
                  "The option 'deep' must be an object; it is nested more than 256 levels deep.");
    // A marker stands for a value that was not copied, so handing it back to a script is refused
    // as well.
    EXPECT_THROWS(js.SetGlobal("back", page->GetProperty("big")), ArgumentException,
                  "A value that is a BigInt cannot be handed to a script.");
}

TEST(CachedJsObject, ATypedReadRefusesWhatJsonWritesAsNothingByWhatItWas) {
    TestEngine js;
    const QString given = u"({ nan: NaN, up: Infinity, down: -Infinity, symbol: Symbol('s'), date: new Date(NaN), "
                          u"when: moment(''), none: null })"_s;
    const JsSnapshot props = js.Snapshot(given);
    const std::pair<const char*, const char*> cases[] = {
        {"nan", "NaN"},         {"up", "Infinity"},          {"down", "-Infinity"},
        {"symbol", "a symbol"}, {"date", "an invalid Date"}, {"when", "an invalid Date"},
    };
    for (const auto& [name, what] : cases) {
        EXPECT_THROWS(props->Get<QString>(name), ScriptOptionException,
                      Format("The option '{}' must be a text; it is {}.", name, what));
        // The fallback covers a missing or null option. These values were given, so the 1 must not
        // replace them silently.
        EXPECT_THROWS(props->GetOr<double>(name, 1), ScriptOptionException,
                      Format("The option '{}' must be a number; it is {}.", name, what));
        // An optional could hold nothing, yet the marker is still refused rather than read as no
        // value.
        std::optional<bool> flag;
        EXPECT_THROWS(props->GetProperties(name, flag), ScriptOptionException,
                      Format("The option '{}' must be true or false; it is {}.", name, what));
        // A read of any value takes it as JSON does, and a plain null stays nothing.
        EXPECT_TRUE(props->Get<Value>(name).IsNullOrUndefined());
    }
    EXPECT_EQ(props->Get<QString>("none"), QString());
    EXPECT_FALSE(props->HasMember("symbol"));
    // A page that gives the same again renders nothing anew.
    EXPECT_TRUE(CachedJsObject::Alike(props, js.Snapshot(QString(given).replace(u"Symbol('s')"_s, u"Symbol('t')"_s))));
    // NaN and Infinity are both null in JSON, yet the two copies must differ, as a typed read
    // names them differently. The two symbols above are alike, since both are just "a symbol".
    EXPECT_FALSE(CachedJsObject::Alike(props, js.Snapshot(QString(given).replace(u"nan: NaN"_s, u"nan: Infinity"_s))));
}

TEST(CachedJsObject, AMarkerInsideAListIsRefusedByItsPlaceAndNotCalledAJsObject) {
    TestEngine js;
    // The list contains itself at index 1, which is the place that the last refusal of this test
    // names.
    js.Load("var tags = ['a']; tags.push(tags);");
    const JsSnapshot props =
        js.Snapshot("({ sizes: [1, 2n], grid: [[1], [2, 3n]], tags, widths: [1, NaN], names: ['a', -Infinity], "
                    "flags: [true, new Date(NaN)], kept: [NaN, null] })");
    EXPECT_THROWS(props->Get<std::vector<double>>("sizes"), ScriptOptionException,
                  "The option 'sizes[1]' must be a number; it is a BigInt.");
    // An item that JSON makes null is no null item, which a list of numbers would take as 0.
    EXPECT_THROWS(props->Get<std::vector<double>>("widths"), ScriptOptionException,
                  "The option 'widths[1]' must be a number; it is NaN.");
    EXPECT_THROWS(props->Get<QStringList>("names"), ScriptOptionException,
                  "The option 'names[1]' must be a text; it is -Infinity.");
    // The items may be null here, so this shows that an invalid date is not passed off as a null
    // item.
    EXPECT_THROWS(props->Get<std::vector<std::optional<bool>>>("flags"), ScriptOptionException,
                  "The option 'flags[1]' must be true or false; it is an invalid Date.");
    // A list of any values holds what JSON holds.
    EXPECT_EQ(props->Get<ValueList>("kept"), (ValueList{nullptr, nullptr}));
    // Both lists hold two nulls to a reader of plain values, but the first null on the left was
    // NaN, and Alike still tells them apart.
    EXPECT_FALSE(CachedJsObject::Alike(props->GetProperty("kept"), js.Snapshot("[null, null]")));
    // Indexes count from 0 and run from the outer list to the inner one: 3n is the second item of
    // the second row, hence grid[1][1].
    EXPECT_THROWS(props->Get<std::vector<std::vector<double>>>("grid"), ScriptOptionException,
                  "The option 'grid[1][1]' must be a number; it is a BigInt.");
    std::optional<QStringList> tags;
    EXPECT_THROWS(props->GetProperties("tags", tags), ScriptOptionException,
                  "The option 'tags[1]' must be a text; it is an object that contains itself.");
}

TEST(CachedJsObject, AFunctionOptionTakesAFunctionOrNothingAndSaysWhatItGotInstead) {
    TestEngine js;
    const JsSnapshot props =
        js.Snapshot("({ run: () => 3, none: null, object: {}, text: 'x', number: 42, list: [], big: 1n })");
    EXPECT_EQ(Await(props->Get<JsFunctionPtr>("run")->CallAsyncThisAsync()), 3);
    // Null gives an empty function pointer, which the caller must check before calling.
    EXPECT_FALSE(props->Get<JsFunctionPtr>("none"));
    EXPECT_FALSE(props->GetOr("missing", JsFunctionPtr()));
    const std::pair<const char*, const char*> cases[] = {
        {"object", "an object"}, {"text", "a text"}, {"number", "a number"}, {"list", "an array"}, {"big", "a BigInt"},
    };
    for (const auto& [name, what] : cases) {
        const QString message = Format("The option '{}' must be a function; it is {}.", name, what);
        EXPECT_THROWS(props->Get<JsFunctionPtr>(name), ScriptOptionException, message);
        // Get and GetProperties must refuse with the same words, so that the message does not
        // depend on how the option was read.
        JsFunctionPtr function;
        EXPECT_THROWS(props->GetProperties(name, function), ScriptOptionException, message);
    }
}

TEST(CachedJsObject, KeepsANumberThatJsonMakesNullBesideItForWhoAsks) {
    TestEngine js;
    const JsSnapshot props =
        js.Snapshot("({ nan: NaN, low: -Infinity, none: null, date: new Date(NaN), when: moment.invalid(), n: 2 })");
    // The ordinary read answers null for the script's own null and for the four values that JSON
    // turns into null.
    for (const char* name : {"nan", "low", "none", "date", "when"})
        EXPECT_TRUE(props->GetProperty(name).IsNull()) << name;
    EXPECT_TRUE(std::isnan(props->GetPropertyAsWritten("nan").AsDouble()));
    EXPECT_EQ(props->GetPropertyAsWritten("low"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(props->GetPropertyAsWritten("none").IsNull());
    // A date has no number to give back, so what is returned for an invalid one can merely be
    // described.
    for (const char* name : {"date", "when"})
        EXPECT_EQ(DescribeScriptValue(props->GetPropertyAsWritten(name)), "an invalid Date") << name;
    EXPECT_EQ(props->GetPropertyAsWritten("n"), 2);
    // A missing member stays undefined here and is not mixed up with a null one.
    EXPECT_TRUE(props->GetPropertyAsWritten("missing").IsUndefined());
}

TEST(CachedJsObject, RefusesAFunctionReadAsAnObjectByItsPlace) {
    TestEngine js;
    const JsSnapshot props = js.Snapshot("({ action: () => 1, header: { actions: [{}, () => 2] } })");
    // This read succeeds although the member is a function, because the handle can still be
    // called. The refusal comes with the first use as an object.
    const JsObjectPtr action = props->Get<JsObjectPtr>("action");
    // The handle keeps its place in the list that was read, so the message below says actions[1]
    // and leaves out header.
    const JsObjectPtr second =
        props->GetOrEmpty("header")->Get<JsObjectPtr>("actions")->ToArray()[1].AsHandle<IJsObject>();

    EXPECT_THROWS(action->Get<QString>("type"), ScriptOptionException,
                  "The option 'action' must be an object; it is a function.");
    EXPECT_THROWS(second->ToDictionary(), ScriptOptionException,
                  "The option 'actions[1]' must be an object; it is a function.");
    try {
        action->HasMember("type");
        ADD_FAILURE();
    } catch (const ScriptOptionException& error) {
        // The exception does not know whose option it is; code further out adds the owner through
        // Of.
        EXPECT_EQ(error.Of(u"divider"_s).Message(),
                  "The option 'action' of 'divider' must be an object; it is a function.");
    }
    // A map needs the members at once, so this read refuses right away and not at a later use.
    EXPECT_THROWS(props->Get<ValueMap>("action"), ScriptOptionException,
                  "The option 'action' must be an object; it is a function.");
    // The refusals above leave the handles usable for what they are, which is functions to call.
    EXPECT_EQ(Await(action->CallAsyncThisAsync()), 1);
    EXPECT_EQ(Await(second->CallAsyncThisAsync()), 2);
}

TEST(CachedJsObject, ARefusalSaysWhatTheScriptGaveInItsOwnWords) {
    TestEngine js;
    const JsSnapshot given = js.Snapshot(R"(({ text: 'x', number: 2, flag: true, list: [1], object: {},
        action: () => 1, when: moment(0), link: new URL('https://example.org'), none: null, big: 1n }))");
    const struct {
        const char* Name;
        const char* Description;
    } cases[] = {
        {"text", "a text"},      {"number", "a number"},   {"flag", "a boolean"}, {"list", "an array"},
        {"object", "an object"}, {"action", "a function"}, {"when", "a date"},    {"link", "a URL"},
        {"none", "null"},        {"missing", "undefined"}, {"big", "a BigInt"},
    };
    // The name missing is not among the given members, so it is described as undefined, while none
    // was given as null.
    for (const auto& [name, description] : cases)
        EXPECT_EQ(DescribeScriptValue(given->GetProperty(name)), description) << name;
    EXPECT_EQ(
        ScriptOptionException::Refusing(u"value"_s, u"true or false"_s, given->GetProperty("text"), u"checkboxEdit"_s)
            .Message(),
        "The option 'value' of 'checkboxEdit' must be true or false; it is a text.");
}

TEST(CachedJsObject, LeavesNoMarksAndGoesBackAsTheOriginal) {
    TestEngine js;
    // The same object stands in the list twice, which is a repetition and not a cycle. The props
    // are frozen, so a copy that left marks on the objects it visits could not do so there.
    js.Load(
        "var shared = {}, page = { props: Object.freeze({ rows: [shared, shared] }) }, before = JSON.stringify(page);");
    const JsSnapshot page = js.Snapshot("page");
    const JsObjectPtr rows = page->GetOrEmpty("props")->Get<JsObjectPtr>("rows");
    // The entry of rows at index 1 must come back as shared itself, although it was reached
    // through copies.
    js.SetGlobal("back", ValueList{page, rows, rows->ToArray()[1]});
    // The triple equals compares identity, so an equal copy would fail. Reflect.ownKeys also lists
    // hidden and symbol keys, which the JSON comparison would miss. The five checks must all be
    // true.
    EXPECT_EQ(js.Eval(R"([back[0] === page, back[1] === page.props.rows, back[2] === shared,
                          JSON.stringify(page) === before, Reflect.ownKeys(shared).length === 0])"),
              ValueList(5, true));
}

} // namespace
} // namespace Korvid
