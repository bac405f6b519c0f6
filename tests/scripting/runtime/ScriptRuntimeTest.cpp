#include "scripting/runtime/ScriptRuntime.h"

#include "framework/errors/Exception.h"

namespace Korvid {
namespace {

TEST(ScriptRuntime, ANativeFunctionThatThrowsFailsOnlyTheScriptThatCalledIt) {
    ScriptRuntime runtime([] { return false; });
    const JSObjectRef failing = runtime.MakeFunction([](std::span<const JSValueRef>, JSValueRef&) -> JSValueRef {
        throw InvalidOperationException(u"The order is locked."_s);
    });
    const JSValueRef caller = runtime.RunScript(
        u"f => { try { f(); return 'returned'; } catch (e) { return (e instanceof Error) + ': ' + e.message; } }"_s,
        u"caller.js"_s);
    EXPECT_EQ(runtime.ToText(runtime.Call(caller, {failing})), "true: The order is locked.");
    EXPECT_EQ(runtime.ToText(runtime.RunScript(u"1 + 1"_s, u"after.js"_s)), "2") << "the runtime goes on";
}

} // namespace
} // namespace Korvid
