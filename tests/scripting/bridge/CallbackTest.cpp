/*
 * Tests the crossing between native code and scripts in both directions. The NativeFunction tests
 * hand C++ functions to a script and check their arguments, their threads and what a call says
 * once the owner is gone. The PromiseWait tests call script functions from C++ and check how the
 * promise's outcome ends the native task, as a value or as a JavaScriptException. Each test has an
 * engine of its own, so globals do not leak from one to the next.
 */
#include "foundation/logging/Log.h"
#include "scripting/errors/JavaScriptException.h"
#include "scripting/objects/UnrepresentableValue.h"
#include "support/core/ExpectThrows.h"
#include "support/scripting/TestEngine.h"

namespace Korvid {
namespace {

TEST(NativeFunction, IsCallableForAsLongAsItsOwnerKeepsIt) {
    TestEngine js;
    // A Value parameter accepts a missing argument as undefined, so join('a') gives "a?" where
    // join('a', 1) gives "a1".
    auto join = NativeFunction::Create([](QString a, Value b) { return a + (b.IsUndefined() ? "?" : b.ToString()); });
    // With an executor the script gets a promise instead of the result, which is why the calls
    // below use `then` and `await`.
    const auto twice = NativeFunction::Create([](double number) { return 2 * number; }, Executor::Pool());
    js.SetGlobal("given", ValueMap{{"join", join}, {"twice", twice}});

    EXPECT_EQ(js.Eval("[given.join('a', 1), given.join('a'), await given.twice(4).then(x => x)]"),
              (ValueList{"a1", "a?", 8}));
    // A surplus argument is an error here, while the methods of a module ignore it.
    EXPECT_EQ(js.ErrorOf("given.join(1, 2, 3)"), "The function takes 2 argument(s), but got 3.");
    EXPECT_TRUE(js.ErrorOf("await given.twice('4')").startsWith("Type mismatch"));

    // A call once the owner let it go, also after the registry forgot it, says so to the script's author.
    join.reset();
    for (int call = 0; call < 2; ++call) {
        EXPECT_TRUE(js.ErrorOf("given.join()")
                        .startsWith("This function of the client can no longer be called: what it belonged to, such "
                                    "as the page that handed it out, is gone"))
            << call;
    }
    // Letting go of one function does not touch the other, whose owner still holds it.
    EXPECT_EQ(js.Eval("await given.twice(1)"), 2);
}

TEST(NativeFunction, IsNotCalledOnAnOwnerThatDiedWhileTheCallWasOnItsWay) {
    // The function below is made from a plain pointer; this base is what lets it notice that the
    // page has died.
    struct Page : LifetimeBound {
        void Close() { ADD_FAILURE(); }
    };
    TestEngine js;
    auto page = std::make_unique<Page>();
    // Kept alive to the end of the test, so the failure comes from the dead page and not from a
    // released function, which has another message.
    const auto close = NativeFunction::Create(page.get(), &Page::Close, Executor::Ui());
    js.SetGlobal("close", close);

    // Blocking, so that the call stays in this thread's queue.
    ASSERT_TRUE(js->LoadCodeAsync("var closing = close();").WaitFor(TestPatience));
    // The call is queued for this thread but has not run yet, so the page dies between the call
    // and its execution.
    page.reset();
    // Awaiting lets the queued call have its turn. It has to reject the promise without entering
    // Close, which would fail the test.
    EXPECT_TRUE(js.ErrorOf("await closing").contains("no longer exists"));
}

TEST(PromiseWait, EndsWithWhatThePromiseGives) {
    TestEngine js;
    // A plain result needs no promise, and undefined and null stay distinct as Value() and
    // nullptr. The hand-made `then` settles three times, but the first one counts, so "first" is
    // the result.
    const std::pair<const char*, Value> cases[] = {
        {"() => 5", 5},
        {"async () => {}", Value()},
        {"async () => null", nullptr},
        {"() => ({ then(resolve, reject) { resolve('first'); resolve('second'); reject('third'); } })", "first"},
        {"async () => new Date(0)", DateTime::FromUnixMilliseconds(0)},
    };
    for (const auto& [function, expected] : cases)
        EXPECT_EQ(Await(js.Live(function)->CallAsyncThisAsync()), expected) << function;

    const Task<Value> later =
        js.Live("() => new Promise(resolve => globalThis.finish = resolve)")->CallAsyncThisAsync();
    js.Load("");
    // Another script has run in the meantime, yet the task stays open because nothing has called
    // `resolve`.
    EXPECT_FALSE(later.IsCompleted());
    js.Load("finish('done')");
    EXPECT_EQ(Await(later), "done");
    // This kind of call does not wait for the promise: it returns a handle to it, not the 1 that
    // it resolves to.
    EXPECT_TRUE(Await(js.Live("async () => 1")->CallSynchronousThisAsync()).IsHandle());
}

TEST(PromiseWait, FailsWithARejectionOrAValueThatCannotCross) {
    TestEngine js;
    const struct {
        const char* Body;
        const char* Message;
        // An empty text is contained in every stack, so such a row leaves the stack open.
        const char* Stack;
    } cases[] = {
        {"(function explode() { throw new Error('boom'); })()", "boom", "explode"},
        {"throw { message: 'plain' }", "plain", ""},
        {"throw 'text'", "text", "<unavailable>"},
        {"throw [1]", "[1]", "<unavailable>"},
        {"throw null", "<null>", "<unavailable>"},
        {"throw { get message() { throw new Error('getter'); } }", "getter", "<unavailable>"},
        {"throw Symbol()", "<a symbol>", "<unavailable>"},
        {"throw 1n", "<a BigInt>", "<unavailable>"},
        // Without a message it says what it holds, or what it is.
        {"throw { code: 5 }", R"({"code":5})", "<unavailable>"},
        {"throw () => 1", "<a function>", "<unavailable>"},
        {"throw { toJSON() {} }", "<an object>", "<unavailable>"},
        {"return new Uint8Array(1)", "unsupported type", ""},
    };
    for (const auto& [body, message, stack] : cases) {
        // The doubled braces are escapes of Format: "throw null" becomes "async () => { throw null
        // }".
        const Task<Value> call = js.Live(Format("async () => {{ {} }}", body))->CallAsyncThisAsync();
        // Waits without throwing, so that the error can be taken from the task and looked at.
        AwaitCompletion(call);
        const auto* error = ExceptionAs<JavaScriptException>(call.Error());
        ASSERT_TRUE(error) << body;
        EXPECT_TRUE(error->Message().contains(message)) << body << ": " << error->Message();
        EXPECT_TRUE(error->Stack().contains(stack)) << body << ": " << error->Stack();
        EXPECT_TRUE(Log::ToStringIncludingInnerExceptions(call.Error()).contains(stack)) << body;
    }
    // An invalid Date crosses as the marker that its reader refuses by name, as a BigInt does.
    const auto invalid = UnrepresentableValue::Of(Await(js.Live("async () => new Date(NaN)")->CallAsyncThisAsync()));
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->Kind(), UnrepresentableValue::What::InvalidDate);
}

} // namespace
} // namespace Korvid
