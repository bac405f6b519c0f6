/*
 * Tests how native modules appear to scripts, from registration and `require` to calls, results
 * and errors. Workshop offers methods of many shapes, and ModuleTest registers it and loads its
 * module into the global `api`. A script's call passes through the global `__callNativeFunction`,
 * which finds the method by module, version and name, converts the arguments and returns a value
 * or settles a promise. The tests look at both ends: what the script gets back, and what arrived
 * in the workshop's Notes and Kept. Further tests cover the life of a provider, wrapper scripts,
 * add-ons and the logging of failures that no script handles.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/values/Json.h"
#include "scripting/errors/JavaScriptException.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"

#include <QTemporaryFile>

namespace Korvid {
namespace {

enum class Priority { High };

// Gives the text under which ToScript hands a Priority to scripts, so an order's `urgency` arrives
// as "High".
QString NameOf(Priority) {
    return u"High"_s;
}

struct Order {
    qint64 Number;
    Priority Urgency;

    Value ToValue() const { return ValueMap{{"number", Number}, {"urgency", ToScript(Urgency)}}; }
};

// A provider with methods bound in different ways: members and lambdas, synchronous and
// asynchronous, with and without an executor. Scripts see each name with a small first letter, so
// "Repeat" is called as `api.repeat`, while the bridge itself knows it only as "Repeat".
class Workshop final : public ICustomizationInterfaceProvider {
public:
    // ThrowAsync is not a coroutine, so it throws before there is a task, whereas FailAsync
    // returns a task that fails. Record compiles and registers, but its return type is refused
    // when a script calls it.
    std::vector<ScriptModule> ProvidedInterfaces() override {
        return {
            {.Name = "workshop",
             .Versions = {"v1", "vExperimental"},
             .Methods = {
                 {"Repeat", this, &Workshop::Repeat},
                 {"Count", [](const JsSnapshot& tree) { return int(tree->ToDictionary().Size()); }},
                 {"Plain", [](const JsObjectPtr& tree) { tree->ToPlainValue(); }},
                 {"Sum", [](std::vector<double> terms) { return std::accumulate(terms.begin(), terms.end(), 0.0); }},
                 {"Record", [] { return ValueMap(); }},
                 {"Refuse", []() -> bool { throw JsApiInvalidUsageException("not like this"); }},
                 {"CallBack", [](JsObjectPtr function) { function->CallSynchronousThisAsync().Result(); }},
                 {"NoteAsync", this, &Workshop::NoteAsync},
                 {"OrdersAsync", this, &Workshop::OrdersAsync},
                 {"FailAsync", this, &Workshop::FailAsync},
                 {"ThrowAsync", []() -> Task<> { throw IOException("at once"); }},
                 {"RelativeUriAsync", [] { return TaskFromResult(QUrl("a/b")); }},
                 {"Show", this, &Workshop::Show, Executor::Ui()},
                 {"Keep", this, &Workshop::Keep},
             }}};
    }

    QStringList Notes;
    ValueList Kept;

private:
    QStringList Repeat(const QString& text, int count) const { return QStringList(count, text); }

    Task<> NoteAsync(QString note) {
        // Noted before the first suspension, so Notes shows the order in which the calls started,
        // whatever order they finish in.
        Notes.append(note);
        co_await Yield();
    }

    Task<std::vector<std::optional<Order>>> OrdersAsync() {
        co_await Executor::Pool()->RunAsync([] {});
        // The number does not fit into 32 bits, whose largest value is 4,294,967,295, so a
        // narrowing on the way would show. The empty optional reaches the script as null.
        co_return {Order{5'000'000'000, Priority::High}, std::nullopt};
    }

    Task<> FailAsync() {
        // The exception is thrown on a pool thread and leaves through the await, so the script
        // sees a rejected promise.
        co_await Executor::Pool()->RunAsync([] { throw IOException("disk is full"); });
    }

    // Takes any value in each place, so a test can see exactly what crossed. Places that the
    // script leaves out arrive as undefined.
    void Keep(const Value& a, const Value& b, const Value& c, const Value& d, const Value& e, const Value& f,
              const Value& g, const Value& h, const Value& i) {
        Kept = {a, b, c, d, e, f, g, h, i};
    }

    bool Show(const JsSnapshot& options) {
        Notes.append(options->Get<QString>("title"));
        // Tells the script whether the method ran on the executor it was registered with.
        return Executor::Ui()->IsCurrent();
    }
};

class ModuleTest : public testing::Test {
protected:
    ModuleTest() {
        js.Register(workshop);
        js.Load("var api = require('workshop/v1');");
    }

    // Owned by the fixture because registering does not keep a provider alive; without an owner
    // each call would say that it no longer exists. Declared before the engine, it is also
    // destroyed after it.
    std::shared_ptr<Workshop> workshop = std::make_shared<Workshop>();
    TestEngine js;
};

TEST_F(ModuleTest, ACancellationOrAGoneObjectThatAScriptLetsPassStaysOneForTheCaller) {
    // No versions are given, so the module is found under v1.
    js.Register({.Name = "ends",
                 .Methods = {{"Cancel", []() -> bool { throw OperationCanceledException(); }},
                             {"Gone", []() -> bool { throw ObjectDisposedException("gone"); }},
                             {"GoneInside",
                              []() -> bool {
                                  throw IOException("queued", std::make_exception_ptr(ObjectDisposedException("gone")));
                              }},
                             {"Fail", []() -> bool { throw IOException("disk"); }}}});
    // Runs the call after `await 0`, in a later promise job, so its failure comes back as a
    // rejection and not as an exception of the first run. Returns what C++ caught, for checks of
    // its type.
    const auto failureOf = [&](const QString& call) -> std::exception_ptr {
        try {
            js.Run(Format("async function through() {{ await 0; {}; }} await through();", call));
        } catch (...) {
            return std::current_exception();
        }
        ADD_FAILURE() << "nothing thrown by " << call;
        return nullptr;
    };
    // Gives null both for a failure that is no JavaScriptException and for one without an inner
    // exception.
    const auto innerOf = [&](const QString& call) -> std::exception_ptr {
        const std::exception_ptr failure = failureOf(call);
        const auto* error = ExceptionAs<JavaScriptException>(failure);
        return error ? error->InnerException() : nullptr;
    };
    // A cancellation is one for every check of it, thrown or rejected, however many scripts it passed through.
    const struct {
        const char* Script;
        bool Cancelled;
    } cancellations[] = {
        {"require('ends/v1').cancel()", true},
        {"try { require('ends/v1').cancel(); } catch (e) { throw e; }", true},
        {"await (async () => require('ends/v1').cancel())()", true},
        {"try { require('ends/v1').cancel(); } catch (e) { throw new Error('Order is locked'); }", false},
        {"try { require('ends/v1').cancel(); } catch (e) { throw 'no'; }", false},
        {"require('ends/v1').fail()", false},
    };
    // Rethrowing the caught error keeps the cancellation, as in the second row. Throwing an error
    // or a text of the script's own replaces it, as in the fourth and fifth.
    for (const auto& c : cancellations) {
        const std::exception_ptr failure = failureOf(QString::fromLatin1(c.Script));
        EXPECT_EQ(IsCancellation(failure), c.Cancelled) << c.Script << ": " << Describe(failure);
        // The type has to agree with IsCancellation, so that a caller may use either a check or a
        // catch clause.
        EXPECT_EQ(ExceptionAs<OperationCanceledException>(failure) != nullptr, c.Cancelled) << c.Script;
    }
    EXPECT_THROW(js.Load("require('ends/v1').cancel();"), OperationCanceledException) << "thrown at once";
    // Handed on into a script again, it keeps the stack of the script that it passed.
    const QString stack = js.Run(R"(
        function passesItOn() { require('ends/v1').cancel(); }
        try { api.callBack(passesItOn); } catch (e) { return e.stack; })")
                              .ToString();
    EXPECT_TRUE(stack.contains(u"passesItOn"_s)) << stack;
    EXPECT_TRUE(stack.contains(u"(Quillmark.OperationCanceledException)"_s)) << stack;
    EXPECT_THROWS(js.Load("try { require('ends/v1').cancel(); } catch (e) { throw new Error('mine'); }"),
                  JavaScriptException, "mine");
    // A gone object can be found whether the native method threw it directly or wrapped it in an
    // IOException. A plain IOException gives null here.
    EXPECT_TRUE(ExceptionAs<ObjectDisposedException>(innerOf(u"require('ends/v1').gone()"_s)));
    EXPECT_TRUE(ExceptionAs<ObjectDisposedException>(innerOf(u"require('ends/v1').goneInside()"_s)));
    EXPECT_EQ(innerOf(u"require('ends/v1').fail()"_s), nullptr);
}

TEST_F(ModuleTest, IsOneObjectUnderAllItsNames) {
    // Both versions, with and without the package path, and the entries of `apiregistry` lead to
    // the very same object, so a change that a script makes to one is seen under all.
    EXPECT_EQ(js.Eval(R"(['workshop/vExperimental', '@tambrel/mobile-api/api/workshop/v1',
                          '@tambrel/mobile-api/api/workshop/vExperimental']
                             .every(name => require(name) === api && apiregistry[name] === api))"),
              true);
    EXPECT_THROWS(js.Register({.Name = "workshop"}), ArgumentException, "already registered");
    // The methods of one module need distinct names; the message says which one came twice.
    EXPECT_THROWS(js.Register({.Name = "twice", .Methods = {{"A", [] {}}, {"A", [] {}}}}), ArgumentException, "'A'");
    // A surplus argument is dropped before any conversion, so even a symbol, which could not
    // cross, does no harm there.
    EXPECT_EQ(js.Eval("require('workshop/v1').repeat('a', 2, Symbol('ignored'))"), (QStringList{"a", "a"}));
}

TEST_F(ModuleTest, CallsGoThroughTheGlobalBridgeFunction) {
    // The module looks the global function up at each call, so a replacement put in later sees the
    // call. The record names "v1" although vExperimental was required, since both are one object,
    // and `c` is null because a synchronous method has no continuation.
    EXPECT_EQ(js.Run(R"(
        const bridge = __callNativeFunction;
        let record;
        __callNativeFunction = seen => bridge(record = seen);
        require('workshop/vExperimental').repeat('a', 1);
        return record;)"),
              ParseJson(R"({"n": "workshop", "v": "v1", "f": "Repeat", "a": ["a", 1], "c": null})"));
}

TEST_F(ModuleTest, ArgumentsOfEveryKindArriveInTheirPlaces) {
    // Reading the first argument runs its getter, which makes a call of its own in the middle of this one.
    js.Load(R"(
        var nested = { get toISOString() { api.repeat('nested', 3); } };
        api.keep(nested, undefined, null, false, true, -2.5, '', 'text', 7);)");
    // Stops the test here if the count is wrong, because the lines below index into the list.
    ASSERT_EQ(workshop->Kept.size(), 9);
    EXPECT_TRUE(AsJsObject(workshop->Kept[0]));
    // The nested call had three arguments of its own, and none of them may have slipped into these
    // places.
    EXPECT_EQ(workshop->Kept.sliced(1), (ValueList{Value(), nullptr, false, true, -2.5, u""_s, u"text"_s, 7}));
    // Qt compares a null and an empty QString as equal, so the comparison above cannot tell
    // whether '' arrived as a null text.
    EXPECT_FALSE(workshop->Kept[6].AsString().isNull());

    // A shorter call after a longer one: the five places left out have to be undefined and must
    // not keep values of the call before.
    js.Load("api.keep(7, 'text', true, false)");
    EXPECT_EQ(workshop->Kept, (ValueList{7, u"text"_s, true, false, Value(), Value(), Value(), Value(), Value()}));
}

TEST_F(ModuleTest, AsynchronousMethodsStartInCallOrderAndResolve) {
    // A task without a result resolves to undefined. The three calls are made in one go, before
    // any of them is awaited.
    EXPECT_EQ(js.Eval("(await Promise.all(['a', 'b', 'c'].map(n => api.noteAsync(n)))).every(r => r === undefined)"),
              true);
    EXPECT_EQ(workshop->Notes, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(js.Eval("await api.ordersAsync()"), ParseJson(R"([{"number": 5000000000, "urgency": "High"}, null])"));
}

TEST_F(ModuleTest, AMethodForAnotherThreadSeesItsArgumentsAsTheyWereAtTheCall) {
    // The UI executor runs `show` only after the script has gone on and changed the title. Each
    // call therefore needs a copy made when it was called; with a live object both notes would be
    // "second".
    EXPECT_EQ(js.Run(R"(
        const options = { title: 'first' };
        const first = api.show(options);
        options.title = 'second';
        return Promise.all([first, api.show(options)]);)"),
              (ValueList{true, true}));
    EXPECT_EQ(workshop->Notes, (QStringList{"first", "second"}));
}

TEST_F(ModuleTest, FailuresAndBadArgumentsBecomeScriptErrors) {
    // `call` goes to the bridge directly, so it can send versions, names and continuations that
    // the module's own functions would not. `deep` is nested 100,000 levels. `wide` consists of
    // just 61 arrays, but each holds the previous one twice, so a full copy would have 2^60 arrays
    // at its lowest level. `recurse` goes from script to native code and back until a limit stops
    // it.
    js.Load(R"(
        var call = (n, v, f, c = null) => __callNativeFunction({ n, v, f, a: [], c });
        var cyclic = { list: [] };
        cyclic.list.push(cyclic);
        var deep = {}, wide = [];
        for (let i = 0; i < 100000; ++i) deep = { deep };
        for (let i = 0; i < 60; ++i) wide = [wide, wide];
        var recurse = () => api.callBack(recurse);)");
    // In the messages arguments count from 1 and array elements from 0, so the 2n in `api.sum([1,
    // 2n])` is "Argument 1[1]". The 1e10 is refused because an int ends at 2,147,483,647.
    // NoteAsync called without a continuation fails like a method whose result type is not
    // supported.
    const std::pair<const char*, const char*> cases[] = {
        {"api.refuse()", "not like this"},
        {"await api.failAsync()", "disk is full"},
        {"await api.throwAsync().catch(e => { throw new Error('rejected ' + e.message); })", "rejected at once"},
        {"await api.relativeUriAsync()", "Only an absolute URI"},
        {"api.record()", "The return parameters of the called function are not supported."},
        {"call('workshop', 'v1', 'NoteAsync')", "The return parameters of the called function are not supported."},
        {"call('workshop', 'v2', 'Repeat')", "The api 'workshop/v2' is not supported"},
        {"call('workshop', 'v1', 'repeat')", "The function 'repeat' does not exist on 'workshop/v1'"},
        {"call('workshop', 1, 'Repeat')", "Invalid argument."},
        {"call('workshop', 'v1', 'NoteAsync', 5)", "Argument is not an object."},
        {"api.repeat('a')", "unsupported type for 'undefined' value in legacy handling for 'undefined->null': 'Int32'"},
        {"api.repeat(1, 1)",
         "Type mismatch of 'argument 1': Value type 'Double' is not assignable to targetType:String, in a call of "
         "'repeat'"},
        {"api.repeat('a', 1e10)", "Type mismatch of 'argument 2'"},
        {"await api.noteAsync({})", "Type mismatch of 'argument 1'"},
        {"api.sum([1, '2'])", "the source array contains values that are not of type Double"},
        {"api.sum([1, 2n])", "Argument 1[1] of 'sum' must be a number; it is a BigInt."},
        {"api.sum({ length: 1 })", "cannot be converted to targetType:Double[]"},
        {"api.sum(new Array(4e9))", "The value is too large."},
        {"api.sum(new Float64Array(2))", "unsupported type"},
        {"api.repeat(Symbol(), 1)", "Argument 1 of 'repeat' must be a text; it is a symbol."},
        {"api.repeat(1n, 1)", "Argument 1 of 'repeat' must be a text; it is a BigInt."},
        {"api.repeat(new Date(NaN), 1)", "Argument 1 of 'repeat' must be a text; it is an invalid Date."},
        {"api.repeat(moment.invalid(), 1)", "Argument 1 of 'repeat' must be a text; it is an invalid Date."},
        {"api.repeat(new Date('+010000-01-01'), 1)",
         "Argument 1 of 'repeat' must be a text; it is a date outside the years 1 to 9999."},
        {"api.sum([1, new Date(NaN)])", "Argument 1[1] of 'sum' must be a number; it is an invalid Date."},
        {"api.sum([1, moment('0000-12-31T23:59:59Z')])",
         "Argument 1[1] of 'sum' must be a number; it is a date outside the years 1 to 9999."},
        {"api.count(new Date(NaN))", "Argument 1 of 'count' must be an object; it is an invalid Date."},
        {"api.count(wide)", "The value is too large."},
        {"api.count({ get a() { throw new Error('getter'); } })", "getter"},
        {"api.plain(cyclic)", "contains itself or is nested too deeply"},
        {"api.plain(deep)", "contains itself or is nested too deeply"},
        {"api.callBack({})", "The value is not a function."},
        {"recurse()", "nested too deeply"},
    };
    for (const auto& [body, message] : cases)
        EXPECT_THAT(js.ErrorOf(body).toStdString(), testing::HasSubstr(message)) << body;
    // The bad calls of NoteAsync have to be refused before the method starts, so none of them may
    // leave a note.
    EXPECT_TRUE(workshop->Notes.isEmpty());
    // A copy keeps a cycle or too deep a part as a marker that fails only the reader of that part.
    EXPECT_EQ(js.Eval("api.count(cyclic) + api.count(deep)"), 2);

    // A native error has no stack of its own, so the script's begins with the transition, never with "null".
    for (const char* call : {"api.refuse()", "await api.throwAsync()"}) {
        // If the caught value is no Error, the script returns false, and the check below fails on
        // its text.
        const QString stack =
            js.Run(Format("try {{ {}; }} catch (e) {{ return e instanceof Error && e.stack; }}", call)).ToString();
        EXPECT_TRUE(stack.startsWith("\n--- Native to JS transition (")) << call << ": " << stack;
    }
    EXPECT_THAT(js.Run("try { api.refuse(); } catch (e) { return e.stack; }").ToString().toStdString(),
                testing::HasSubstr("(Korvid.JsApiInvalidUsageException)---\n"));
}

TEST_F(ModuleTest, PromiseJobsWaitForTheScriptThatIsInANativeCall) {
    // The callback runs inside the native call, within the outer script. Jobs queued by either
    // wait until the outer script has ended; running them when the callback returns would put
    // "job" before "end".
    js.Load(R"(
        var steps = [];
        Promise.resolve().then(() => steps.push('job'));
        api.noteAsync('a').then(() => steps.push('resolved'));
        api.callBack(() => {
            Promise.resolve().then(() => steps.push('inner job'));
            steps.push('callback');
        });
        steps.push('end');)");
    // The note's task finishes only after a yield, so "resolved" comes in a later turn and has to
    // be waited for.
    WaitUntil([&] { return js.Eval("steps.includes('resolved')") == true; });
    // First the synchronous steps, "callback" and "end", then the jobs in the order they were
    // queued, and last the promise that native code settles.
    EXPECT_EQ(js.Eval("steps"), (QStringList{"callback", "end", "job", "inner job", "resolved"}));
}

TEST_F(ModuleTest, ANativeCallAtTheEndOfTheStackFailsCleanly) {
    // Recurses until the stack is used up. The innermost `catch` then makes a native call with
    // hardly any stack left, and so may each outer one if that call throws in turn.
    js.Load("function dive() { try { dive(); } catch { api.count({ a: [1] }); } } dive();");
    // The engine has to be usable afterwards. The null counts as 0, so the sum is 1 + 0 + 2 = 3.
    EXPECT_EQ(js.Eval("api.sum([1, null, 2])"), 3);
}

TEST_F(ModuleTest, AContinuationThatCannotBeCalledIsLogged) {
    const LogCapture log;
    // `c` is an object, so the bridge accepts the call, but it has nothing that could be called
    // once FailAsync fails. Neither the result nor the error can be delivered, which leaves the
    // log as the only place for them.
    js.Load("__callNativeFunction({ n: 'workshop', v: 'v1', f: 'FailAsync', a: [], c: {} })");
    WaitUntil([&] { return log.Contains("Original error that triggered JS continuation fallback"); });
    // Checked without a wait of its own, so this message has to be in the log by the time the one
    // above is.
    EXPECT_TRUE(log.Contains("JS continuation could not be triggered (even as exception fallback)"));
}

TEST_F(ModuleTest, ARejectionThatNoScriptHandlesIsLoggedWithWhatItSaid) {
    const LogCapture log(LogLevel::Warn);
    // Collects the first line of each report, leaving out whatever follows it, such as a stack.
    const auto reported = [&] {
        QStringList lines;
        for (const LogEntry& entry : log.Entries()) {
            if (entry.Message.contains(u"nothing handled it"_s))
                lines.append(entry.Message.section(u'\n', 0, 0));
        }
        return lines;
    };
    // A handled one sets `done`; a rejection reported after that comes before the sentinel's.
    const std::pair<const char*, const char*> cases[] = {
        {"api.failAsync();", "disk is full"},
        {"Promise.reject(new Error('own'));", "own"},
        {"(async () => { throw 'thrown text'; })();", "thrown text"},
        {"api.failAsync().catch(() => { done = true; });", nullptr},
        {"(async () => { try { await api.failAsync(); } catch { done = true; } })();", nullptr},
        // Rejected before the call that gives it to its native caller returns, and handled by that caller.
        {"native", nullptr},
    };
    for (const auto& [body, message] : cases) {
        // Reports add up over the cases, so each case compares only those that came after this
        // count.
        const qsizetype before = reported().size();
        if (std::string_view(body) == "native") {
            // Nothing asynchronous is left to finish in this case, so the wait for `done` below
            // may pass at once.
            js.Load(u"var done = true;"_s);
            EXPECT_THROW(js.Run(u"throw new Error('at once');"_s), JavaScriptException);
        } else {
            js.Load(Format("var done = false; {}", body));
        }
        // A row with a message expects exactly one new report. A row without one expects none,
        // which cannot be waited for, so it goes on to the sentinel.
        if (message) {
            WaitUntil([&] { return reported().size() > before; });
            EXPECT_EQ(reported().sliced(before),
                      QStringList{u"A script's promise was rejected and nothing handled it: "_s + message})
                << body;
            continue;
        }
        WaitUntil([&] { return js.Eval(u"done"_s) == true; });
        js.Load(u"Promise.reject(new Error('sentinel'));"_s);
        WaitUntil([&] { return reported().size() > before; });
        // A wrongly reported rejection would stand before the sentinel and make the list too long.
        EXPECT_EQ(reported().sliced(before),
                  QStringList{u"A script's promise was rejected and nothing handled it: sentinel"_s})
            << body;
    }
}

TEST(Module, IsNotCalledOnceItsProviderIsGone) {
    TestEngine js;
    // The engine does not keep the provider, so the workshop is gone once this statement ends,
    // while its module can still be required.
    Await(js->RegisterInterfacesAsync(std::make_shared<Workshop>()));
    // One synchronous method, one asynchronous and one for another thread; the `await` lets a
    // thrown error and a rejection look the same.
    for (const char* call : {"repeat('a', 1)", "noteAsync('a')", "show({})"})
        EXPECT_TRUE(js.ErrorOf(u"await require('workshop/v1')."_s + call).contains("no longer exists")) << call;
}

TEST(Module, ItsOwnScriptShapesItAndGetsTheOptionsUnchanged) {
    TestEngine js;
    QTemporaryFile script;
    ASSERT_TRUE(script.open());
    // The wrapper's result replaces the native interface as the module. The text ends in a comment
    // without a line break, so anything put behind it on the same line would be swallowed by that
    // comment.
    script.write(R"(
        exports.wrapNativeInterface = (nativeInterface, global, options) =>
            ({ options, twice: () => 2 * nativeInterface.one(), isGlobal: global === globalThis });
        exports.added = 3; // A comment on the last line.)");
    // Closing writes the text out, so that it can be read by file name; the file itself stays
    // until the object is destroyed.
    script.close();

    // Holds quotes, a backslash and line separators. Pasted into a script's source without
    // escaping, it would end the literal and run `throw 1`.
    const ValueMap options{{"text", "');throw 1;('\\ \"\r\n\u2028"}};
    js.Register(
        {.Name = "a", .Wrapper = script.fileName(), .Options = options, .Methods = {{"One", [] { return 1; }}}});
    // `twice` gives 2 * 1 through the native interface, and 'one' is missing because the wrapper
    // did not pass it on.
    EXPECT_EQ(js.Run("const a = require('a/v1'); return [a.options, a.twice(), a.isGlobal, 'one' in a];"),
              (ValueList{options, 2, true, false}));

    // The same file as an add-on leaves the native methods in place and adds its exports to them,
    // so the sum is 1 + 3 = 4.
    js.Register({.Name = "b", .AddOn = script.fileName(), .Methods = {{"One", [] { return 1; }}}});
    EXPECT_EQ(js.Eval("require('b/v1').one() + require('b/v1').added"), 4);

    EXPECT_THROWS(js.Register({.Name = "c", .Wrapper = ":/missing.js"}), IOException, "missing.js");
    // The failed registration above must not have taken the name, or this one would be refused as
    // already registered.
    js.Register({.Name = "c"});
}

} // namespace
} // namespace Korvid
