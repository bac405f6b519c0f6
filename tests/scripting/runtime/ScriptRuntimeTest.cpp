/*
 * Calls between C++ and scripts on a bare ScriptRuntime: a C++ exception must reach the calling
 * script as an error it can catch, and too many arguments must be refused in C++.
 */
#include "scripting/runtime/ScriptRuntime.h"

#include "framework/errors/Exception.h"
#include "support/core/ExpectThrows.h"

namespace Korvid {
namespace {

TEST(ScriptRuntime, ANativeFunctionThatThrowsFailsOnlyTheScriptThatCalledIt) {
    ScriptRuntime runtime([] { return false; });
    const JSObjectRef failing = runtime.MakeFunction([](std::span<const JSValueRef>, JSValueRef&) -> JSValueRef {
        throw InvalidOperationException(u"The order is locked."_s);
    });
    // The script catches the error itself, so the text shows both that it is a real Error and that
    // the message survived the crossing.
    const JSValueRef caller = runtime.RunScript(
        u"f => { try { f(); return 'returned'; } catch (e) { return (e instanceof Error) + ': ' + e.message; } }"_s,
        u"caller.js"_s);
    EXPECT_EQ(runtime.ToText(runtime.Call(caller, {failing})), "true: The order is locked.");
    EXPECT_EQ(runtime.ToText(runtime.RunScript(u"1 + 1"_s, u"after.js"_s)), "2") << "the runtime goes on";
}

TEST(ScriptRuntime, CallsAFunctionWithAtMost65535Arguments) {
    ScriptRuntime runtime([] { return false; });
    const JSValueRef count = runtime.RunScript(u"(...all) => all.length"_s, {});
    std::vector<JSValueRef> arguments(65535, JSValueMakeNumber(runtime.Context(), 1));
    EXPECT_EQ(runtime.ToText(runtime.Call(count, nullptr, arguments)), "65535");
    // One more argument makes 65,536, which is refused with an exception instead of being passed
    // to the engine.
    arguments.push_back(arguments.back());
    EXPECT_THROWS(runtime.Call(count, nullptr, arguments), ArgumentOutOfRangeException, "at most 65535 arguments");
}

} // namespace
} // namespace Korvid
