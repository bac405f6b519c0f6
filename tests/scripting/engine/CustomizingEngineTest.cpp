/*
 * Exercises a script engine's whole life: the globals it offers, loading code from text, files and
 * a development server, reporting errors, logging, resetting, time limits, garbage collection and
 * destruction. Scripts reach native code through modules registered on the engine, and native code
 * reaches scripts through handles and tasks. Much of the file concerns what becomes of those
 * handles, tasks and registrations once a reset or the engine's end removes the context they came
 * from. A script that exceeds its time limit, by contrast, is ended while its context lives on.
 */
#include "platform/http/HttpClientProvider.h"
#include "platform/http/HttpExceptions.h"
#include "scripting/bridge/EngineLink.h"
#include "scripting/errors/JavaScriptException.h"
#include "scripting/errors/ScriptCompileException.h"
#include "support/core/ExpectThrows.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"

#include <QTemporaryDir>

#include <malloc.h>

namespace Korvid {
namespace {

// Returns a copy of the error, so a test can inspect its parts after the catch block. Code that
// throws nothing raises a different exception, which fails the test instead of passing unnoticed.
JavaScriptException ThrownBy(TestEngine& js, const QString& code) {
    try {
        js.Load(code);
    } catch (const JavaScriptException& error) {
        return error;
    }
    throw InvalidOperationException("Nothing was thrown.");
}

TEST(CustomizingEngine, OffersTheLibrariesAndGlobals) {
    TestEngine js;
    // The conditions share one engine and run in order, so what one sets remains for the next. The
    // locale checks end with the unknown 'xx', which falls back to 'en', the locale the engine
    // started with.
    for (const char* holds : {
             "window === globalThis && global === globalThis && document.cookie.length === 0",
             "require('../node_modules/moment') === moment && moment.locale() === 'en'",
             "moment.utc('2024-03-01').locale('de').format('MMMM') === 'März'",
             // As the localization module sets a region: one that moment lacks falls back to its language.
             "moment.locale('de-at') === 'de-at' && moment.utc('2024-01-01').format('MMMM') === 'Jänner' && "
             "moment.locale('fr-xx') === 'fr' && moment.locale('en-us') === 'en' && moment.locale('xx') === 'en'",
             "moment.utc('2024-03-01').twix(moment.utc('2024-03-04')).count('days') === 4",
             "require('i18n-js') === I18n",
             "(I18n.translations.en = { hi: 'Hi %{name}' }, I18n.t('hi', { name: 'Ada' })) === 'Hi Ada'",
             "new URL('../c?x=a b', 'https://example.com/a/b/').href === 'https://example.com/a/c?x=a%20b'",
             "new URL('tambrel://Page/Orders?id=1').searchParams.get('id') === '1'",
             "['twix', './configuration.json', 'core/v1'].every(name => Object.keys(require(name)).length === 0)",
         }) {
        EXPECT_EQ(js.Eval(holds), true) << holds;
    }
    EXPECT_EQ(js.ErrorOf("require('x/v9')"), "API 'x/v9' is not supported");
    // Plain objects inherit toString, so looking the name up in one without checking for own
    // properties would find a function instead of reporting an unknown module.
    EXPECT_EQ(js.ErrorOf("require('toString')"), "API 'toString' is not supported");
    EXPECT_EQ(js.ErrorOf("require()"), "require needs a module's name as a text, such as 'views/v1'; it was given "
                                       "undefined.");
    EXPECT_EQ(js.ErrorOf("require({ name: 'views/v1' })"),
              "require needs a module's name as a text, such as 'views/v1'; it was given an object.");
}

// The user reads what the script said; where it threw is for the log, in the stack trace.
TEST(CustomizingEngine, ReportsWhatAScriptThrowsAndWhereItThrewApart) {
    TestEngine js;
    const JavaScriptException error = ThrownBy(js, "function explode() {\n throw new Error('boom'); } explode();");
    EXPECT_EQ(error.Message(), "boom");
    EXPECT_TRUE(error.Stack().startsWith("explode")) << error.Stack();
    EXPECT_TRUE(error.StackTrace().startsWith("line:2\r\ncolumn:")) << error.StackTrace();
    EXPECT_TRUE(error.StackTrace().endsWith(error.Stack() + "\n--- JS to native transition ---\n"));
    EXPECT_EQ(error.ToString(), error.Message() + "\n" + error.StackTrace());

    // A thrown object without a message is described property by property: 42.9 is cut to 42, a
    // flag or an array is named by its type, and the getter that throws is left out. Its stack is
    // an array rather than text, so Stack() stays null.
    const JavaScriptException object =
        ThrownBy(js, "throw { n: 42.9, flag: true, none: null, get bad() { throw 1; }, stack: [] }");
    EXPECT_EQ(object.Message(),
              "n:42\r\nflag:<unsupported type: Boolean>\r\nnone:null\r\nstack:<unsupported type: Array>\r\n");
    EXPECT_TRUE(object.Stack().isNull());
    EXPECT_EQ(ThrownBy(js, "throw 'text'").Message(), "text");
    EXPECT_EQ(ThrownBy(js, "throw 42").Message(), "42");

    try {
        // The second line does not parse. Its position belongs in the stack trace only, so the
        // message must not contain "line:".
        js.Load("let a = 1;\nlet = = 1");
        ADD_FAILURE() << "Compiled.";
    } catch (const ScriptCompileException& error) {
        EXPECT_TRUE(error.Message().startsWith("Script exception Compile error.: ")) << error.Message();
        EXPECT_FALSE(error.Message().contains("line:")) << error.Message();
        EXPECT_TRUE(error.StackTrace().startsWith("line:2")) << error.StackTrace();
    }
    EXPECT_THROWS(js.Load("JSON.parse('{')"), JavaScriptException, "JSON Parse error");
    EXPECT_THROWS(js.Load("(function f() { f(); f(); })()"), JavaScriptException, "Maximum call stack size");
}

TEST(CustomizingEngine, LoadsFilesUnderTheirName) {
    TestEngine js;
    const QTemporaryDir folder;
    QFile file(folder.filePath("index.js"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Starts with the three bytes of a UTF-8 byte order mark, which must not disturb the script.
    // The umlaut shows that the rest is read as UTF-8, and the error made on the second line shows
    // that the stack names the file.
    file.write("\xEF\xBB\xBFvar greeting = 'Grüße';\nvar where = new Error().stack;");
    file.close();

    Await(js->LoadCodeFromFileAsync(file.fileName()));
    EXPECT_EQ(js.Eval("greeting"), "Grüße");
    EXPECT_TRUE(js.Eval("where").AsString().contains("index.js:2"));
    // A missing file, a folder and an "https:" address are all treated as paths that cannot be
    // read, and the error must name the path.
    for (const QString& path : {folder.filePath("missing.js"), folder.path(), u"https://localhost/index.js"_s})
        EXPECT_THROWS(Await(js->LoadCodeFromFileAsync(path)), IOException, path);
    // Only plain "http:" goes to a development server, for which this engine was given no client.
    EXPECT_THROWS(Await(js->LoadCodeFromFileAsync(u"http://localhost/index.js"_s)), InvalidOperationException,
                  "Service.httpClient is not set! Make sure it is initialized in the Service class before it is used.");
}

TEST(CustomizingEngine, LoadsFromADevelopmentServerIntoTheGenerationThatAsked) {
    StubHttpServer server;
    TestEngine js(std::make_shared<HttpClientProvider>());
    const auto load = [&](const QString& target) { return js->LoadCodeFromFileAsync(server.Url(target).toString()); };
    const QByteArray answer = StubHttpServer::Answer(200, "var greeting = 'Grüße';");

    server.On("/index.js", answer);
    Await(load("/index.js"));
    EXPECT_EQ(js.Eval("greeting"), "Grüße");
    EXPECT_THROW(Await(load("/missing.js")), HttpRequestException);

    QTcpSocket* waiting = nullptr;
    // Keeps the connection without answering, so the load stays pending until the test writes the
    // answer itself.
    server.On("/slow.js", [&](const StubHttpServer::Request&, QTcpSocket& connection) { waiting = &connection; });
    const Task<> overtaken = load("/slow.js");
    // The request must have arrived before the reset; otherwise there would be no load under way
    // to overtake and no connection to write to.
    WaitUntil([&] { return waiting != nullptr; });
    Await(js->ResetEngineAsync());
    waiting->write(answer);
    EXPECT_THROWS(Await(overtaken), ObjectDisposedException, "Js engine was shut down");
    // Covers two things: the reset removed the greeting of the first load, and the late answer did
    // not define it again in the new context.
    EXPECT_EQ(js.Eval("typeof greeting"), "undefined");
}

TEST(CustomizingEngine, WritesTheConsoleToTheLog) {
    // Has to exist before the script runs to capture its output. At level Info the console.debug
    // line must not appear.
    const LogCapture log(LogLevel::Info);
    TestEngine js;
    // Lengths sit right at the limit of 1000 UTF-16 units for console.log. The third text has 999
    // + 2 + 1 = 1002 units, and a cut at 1000 would split the emoji's surrogate pair, so 999 are
    // kept and 3 dropped. The warning of 1001 characters stays whole.
    js.Load(R"(
        console.log('a'.repeat(1000));
        console.log('b'.repeat(1001), 5);
        console.log('e'.repeat(999) + '\u{1F600}!');
        console.warn('c'.repeat(1001));
        console.error({ id: 1 }, undefined);
        console.debug('hidden');
        const cyclic = {}; cyclic.self = cyclic;
        console.error(cyclic, Symbol('s'));)");
    // From here on console.log is not shortened either: the 1001 characters below arrive in full.
    js->SetAllowVerboseLogging(true);
    js.Load("console.log('d'.repeat(1001))");

    // Several arguments are joined with ": ", and the undefined one after { id: 1 } adds nothing.
    // The cyclic object has no JSON form and falls back to its plain text.
    EXPECT_EQ(log.Messages(), (QStringList{QString(1000, u'a'), QString(1000, u'b') + "<truncated 1 chars>: 5",
                                           // Never half a character.
                                           QString(999, u'e') + "<truncated 3 chars>", QString(1001, u'c'),
                                           R"({"id":1})", "[object Object]: Symbol(s)", QString(1001, u'd')}));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "ccc"));
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2);
}

TEST(CustomizingEngine, ResetEndsWhatIsPendingAndLeavesNothingBehind) {
    TestEngine js;
    const TaskCompletionSource<QString> nativeResult;
    // Scripts find the module as 'slow/v1' and its method as waitAsync, with a small first letter.
    // The method's task stays open until the test completes it.
    const ScriptModule slow{.Name = "slow", .Methods = {{"WaitAsync", [=] { return nativeResult.GetTask(); }}}};
    js.Register(slow);
    js.Load("var old = { name: 'old' }; require('slow/v1').waitAsync().then(() => globalThis.resumed = true);");
    JsObjectPtr live = js.Live("old");
    const JsSnapshot snapshot = js.Snapshot("old");
    // This script promise never settles, so the reset is the only thing that can end the task.
    const Task<Value> promise = js.Live("() => new Promise(() => {})")->CallAsyncThisAsync();

    bool wasAliveAtEvent = false;
    // Subscribers must still find the old handles alive, which means the event comes before the
    // old context is given up.
    const Subscription subscription = js->EngineResetOccurred.Subscribe([&] { wasAliveAtEvent = live->IsAlive(); });
    Await(js->ResetEngineAsync());
    // Completes the native task after the reset. The old script's then callback must not run, or
    // "resumed" would appear as a global below.
    nativeResult.SetResult("late");

    EXPECT_TRUE(wasAliveAtEvent);
    EXPECT_FALSE(live->IsAlive());
    EXPECT_THROWS(Await(promise), ObjectDisposedException, "Js engine was shut down");
    EXPECT_THROWS(Await(live->GetPropertyAsync("name")), ObjectDisposedException, "Js engine was shut down");
    EXPECT_THROWS(js.SetGlobal("back", live), ObjectDisposedException, "Js engine was shut down");
    // A snapshot taken from the old context cannot be passed into the new one, even inside a list,
    // though native code can still read its values.
    EXPECT_THROWS(js.SetGlobal("back", ValueList{snapshot}), ObjectDisposedException, "Js engine was shut down");
    EXPECT_EQ(snapshot->Get<QString>("name"), "old");
    live.reset();

    EXPECT_EQ(js.Eval("[typeof old, typeof resumed, typeof Uiv1.create].join()"), "undefined,undefined,function");
    EXPECT_EQ(js.ErrorOf("require('slow/v1')"), "API 'slow/v1' is not supported");
    EXPECT_TRUE(js->GetRegisteredInterfacesImplementations().empty());
    // A reset drops registrations, so the module has to be registered again. Its task is already
    // complete by now, and the await yields "late" at once.
    js.Register(slow);
    EXPECT_EQ(js.Eval("await require('slow/v1').waitAsync()"), "late");
    EXPECT_EQ(js->GetRegisteredInterfacesImplementations().size(), 1);
}

TEST(CustomizingEngine, RefusesAResetFromTheScriptThread) {
    TestEngine js;
    // No executor is given, so the method runs on the script thread, from which a reset must be
    // refused.
    js.Register({.Name = "app", .Methods = {{"ResetAsync", [&] { return js->ResetEngineAsync(); }}}});
    EXPECT_EQ(js.ErrorOf("await require('app/v1').resetAsync()"), "reset cannot be done from js thread");
}

TEST(CustomizingEngine, ResetTerminatesAScriptThatNeverEnds) {
    TestEngine js;
    // Blocks until the script function returns, which puts a script run inside a native call
    // inside another script run.
    const auto callBack = [](JsObjectPtr function) { function->CallSynchronousThisAsync().Result(); };
    // Ways to resist being ended: catching the termination and looping again, looping after an
    // await, looping inside a callback whose caller catches, and queueing a new promise job from
    // each job.
    for (const char* code : {
             "for (;;) try { for (;;) {} } catch {}",
             "(async () => { await 0; for (;;) {} })()",
             "for (;;) try { require('app/v1').callBack(() => { for (;;) {} }); } catch {}",
             "(function loop() { Promise.resolve().then(loop); })()",
         }) {
        SCOPED_TRACE(code);
        // Belongs inside the loop, because the reset at the end of each round removes the
        // registration.
        js.Register({.Name = "app", .Methods = {{"CallBack", callBack}}});
        const Task<> endless = js->LoadCodeAsync(code);
        // Waits behind a script that never finishes. The reset must not fail it along with that
        // script: it still gets its answer, 2.
        const Task<Value> queuedBehind = js->EvaluateAsync("Promise.resolve(2)");
        Await(js->ResetEngineAsync());
        EXPECT_THROWS(Await(endless), InvalidOperationException, "Script was terminated.");
        // The client ended it, so whoever waited for it ends quietly, as with any work of the old engine.
        EXPECT_TRUE(EngineLink::IsShutDownError(endless.Error()));
        EXPECT_EQ(Await(queuedBehind), 2);
    }
    EXPECT_EQ(js.Eval("1 + 1"), 2);
}

TEST(CustomizingEngine, EndsAScriptCallThatRunsPastItsLimitAndGoesOn) {
    TestEngine js(nullptr, 300ms);
    // PauseAsync goes through the thread pool, so a script that awaits it really leaves the script
    // thread and resumes in a later run.
    js.Register({.Name = "app",
                 .Methods = {{"CallBack", [](JsObjectPtr function) { function->CallSynchronousThisAsync().Result(); }},
                             {"PauseAsync", [] { return Executor::Pool()->RunAsync([] {}); }}}});
    // Reading this global after each timeout shows that only the call was ended; a new context
    // would not have it.
    js.Load("var kept = 'still here';");
    // Awaiting null never leaves the script thread, so an endless chain of such awaits counts as
    // one run and meets the limit just as a plain loop does.
    const std::pair<const char*, std::function<void()>> endless[] = {
        {"top level", [&] { Await(js->LoadCodeAsync("for (;;) {}")); }},
        {"promise job", [&] { Await(js->EvaluateAsync("(async () => { await 0; for (;;) {} })()")); }},
        {"endless chain of awaits", [&] { Await(js->EvaluateAsync("(async () => { for (;;) await null; })()")); }},
        {"endless chain of jobs",
         [&] { Await(js->LoadCodeAsync("(function loop() { Promise.resolve().then(loop); })()")); }},
        {"called back, its caller catching",
         [&] {
             Await(js->LoadCodeAsync("for (;;) try { require('app/v1').callBack(() => { for (;;) {} }); } catch {}"));
         }},
        {"getter", [&] { Await(js.Live("({ get total() { for (;;) {} } })")->GetPropertyAsync("total")); }},
        {"function", [&] { Await(js.Live("() => { for (;;) {} }")->CallAsyncThisAsync()); }},
        {"after a wait",
         [&] {
             Await(js.Live("async () => { await require('app/v1').pauseAsync(); for (;;) {} }")->CallAsyncThisAsync());
         }},
        {"chain of jobs after a wait",
         [&] {
             Await(js.Live("async () => { await require('app/v1').pauseAsync(); for (;;) await null; }")
                       ->CallAsyncThisAsync());
         }},
    };
    for (const auto& [where, call] : endless) {
        SCOPED_TRACE(where);
        EXPECT_THROWS(call(), InvalidOperationException,
                      "Script was terminated, as it ran for longer than the limit of 0.3 seconds.");
        EXPECT_EQ(js.Eval("kept"), "still here") << "the next call runs in the same context";
    }
}

TEST(CustomizingEngine, LetsALongRunFinishAndCountsNoWaitTowardsTheLimit) {
    // The script below is busy three times for 1.2 seconds, 3.6 in total, but each run between two
    // pauses stays under 2 seconds. A limit that added the runs up would end it during the second
    // one.
    TestEngine js(nullptr, 2s);
    js.Register({.Name = "app", .Methods = {{"PauseAsync", [] { return Executor::Pool()->RunAsync([] {}); }}}});
    // Each run passes a poll of the engine's watchdog; together they pass the limit.
    EXPECT_EQ(js.Run("const busy = () => { const end = Date.now() + 1200; while (Date.now() < end) {} };"
                     "busy(); await require('app/v1').pauseAsync(); busy(); await require('app/v1').pauseAsync();"
                     "busy(); return 'done';"),
              "done");
    // So do the jobs of a chain, which run as one.
    EXPECT_EQ(js.Run("const end = Date.now() + 1200; while (Date.now() < end) await null; return 'done';"), "done");
}

/// The collector's idle timer crashes when Qt's event loop drives it. It would fire after minutes; these options, which
/// only a new process reads, make it due at once.
[[noreturn]] void AllocateAndIdleWithAnEagerTimer() {
    qputenv("JSC_percentCPUPerMBForFullTimer", "1000000");
    qputenv("JSC_collectionTimerMaxPercentCPU", "1000000");
    TestEngine js;
    js.Load("var kept = [];");
    // Keeps 100 arrays of 10,000 objects reachable, a million objects in total, so the collector
    // has reason to schedule its timer.
    for (int round = 0; round < 100; ++round)
        js.Load("kept.push(Array.from({ length: 10000 }, (_, index) => ({ index })));");
    // Leaves at once, without running static destructors or exit handlers, so the exit code
    // reports just this check.
    std::_Exit(js.Eval("kept.length") == 100 ? 0 : 1);
}

TEST(CustomizingEngineDeathTest, SurvivesIdlingAfterItHasAllocated) {
    // In this style the child process starts the test program anew instead of continuing from a
    // fork, so it reads the options set above.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(AllocateAndIdleWithAnEagerTimer(), testing::ExitedWithCode(0), "");
}

// Each toLocaleDateString() makes a date formatter of some kilobytes outside the script heap, which only a collection
// frees; allocating on the script heap alone would start one much later.
TEST(CustomizingEngine, CollectingFreesWhatGarbageHoldsOutsideTheScriptHeap) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The address sanitizer's allocator serves malloc here, and the C library counts none of it.";
#endif
#endif
    TestEngine js;
    js.Load("var kept = new Date(0).toLocaleDateString('en-US', { month: 'long' });");
    // Bytes in use that the C library's malloc has handed out; script heap memory obtained in
    // other ways is not counted.
    const auto inUse = [] { return qint64(mallinfo2().uordblks); };
    js.Load("for (let day = 0; day < 2000; ++day) new Date(day * 86400000).toLocaleDateString('en-US');");
    const qint64 before = inUse();
    Await(js->CollectGarbageAsync());
    // 2,000,000 bytes over 2000 dates asks for an average of more than 1000 bytes freed per
    // formatter.
    EXPECT_GT(before - inUse(), 2'000'000);
    EXPECT_EQ(js.Eval("kept"), "January");
}

TEST(CustomizingEngine, HandlesAndCallsOutliveTheEngine) {
    // The optional lets the test destroy the engine midway while a handle and an unfinished call
    // remain.
    std::optional<TestEngine> js(std::in_place);
    const TaskCompletionSource<> nativeResult;
    js->Register({.Name = "slow", .Methods = {{"WaitAsync", [=] { return nativeResult.GetTask(); }}}});
    const JsObjectPtr function = js->Live("() => require('slow/v1').waitAsync()");
    const Task<Value> pending = function->CallAsyncThisAsync();
    js.reset();

    // The native result arrives when there is no script left to resume; the waiting call must
    // report the shutdown instead.
    nativeResult.SetCompleted();
    EXPECT_THROWS(Await(pending), ObjectDisposedException, "Js engine was shut down");
    EXPECT_THROW(Await(function->CallAsyncThisAsync()), Exception);
}

} // namespace
} // namespace Korvid
