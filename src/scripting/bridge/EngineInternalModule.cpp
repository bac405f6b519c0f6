/*
 * Serves what scripts send back by id: the end of a promise that native code awaits, or a call of
 * a native function that a script holds. A completion takes its wait out of the callback registry
 * and settles it, so each wait ends at most once. A call looks its function up, checks the
 * argument count and then either invokes it directly or passes it to the bridge with a
 * continuation. Rejection reasons may be any script value, so they are first turned into an
 * exception with a readable text.
 */
#include "scripting/bridge/EngineInternalModule.h"

#include "scripting/bridge/CallbackRegistry.h"
#include "scripting/bridge/NativeCallBridge.h"
#include "scripting/errors/JavaScriptException.h"
#include "scripting/errors/NativeEnd.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/UnrepresentableValue.h"

namespace Korvid {
namespace {

JavaScriptException ConvertRejectionToException(const Value& reason) {
    const JsObjectPtr object = AsJsObject(reason);
    // An object of another type goes on to the cases below, even if it has a message.
    if (object && object->Type() == JsObjectType::Object) {
        if (const Value message = object->GetProperty("message"); !message.IsNullOrUndefined()) {
            QString stack = object->GetProperty("stack").StringOr();
            // Must come before the return, which moves the stack away.
            std::exception_ptr inner = NativeEndIn(stack);
            return {message.ToString(), std::move(stack), std::move(inner)};
        }
    }
    if (reason.IsNullOrUndefined())
        return {reason.IsNull() ? u"<null>"_s : u"<undefined>"_s, u"<unavailable>"_s};
    if (const auto marker = UnrepresentableValue::Of(reason))
        return {Format("<{}>", marker->Description()), u"<unavailable>"_s};
    if (!object)
        return {reason.ToString(), u"<unavailable>"_s};
    // Without a message it says what it holds, and what has no JSON form, such as a function, at least what it is:
    // the user must never read an empty error.
    const QString json = object->IsFunction() ? QString() : object->ToJson();
    return {json.isNull() ? Format("<{}>", DescribeScriptValue(reason)) : json, u"<unavailable>"_s};
}

} // namespace

ScriptModule EngineInternalModule::Table() {
    using Self = EngineInternalModule;
    return {.Name = "engine_internal",
            .Methods = {
                {"RegisterJavaScriptTaskCompletion", this, &Self::RegisterJavaScriptTaskCompletion},
                {"RegisterJavaScriptFailedTaskCompletion", this, &Self::RegisterJavaScriptFailedTaskCompletion},
                {"CallCallbackAsync", this, &Self::CallCallbackAsync},
                {"CallCallback", this, &Self::CallCallback},
            }};
}

void EngineInternalModule::RegisterJavaScriptTaskCompletion(const QString& uniqueId, const Value& result) {
    // An id whose wait has already ended, for instance because the run limit failed all waits,
    // finds nothing here, and the late report is dropped.
    if (const auto wait = callbacks_.TakeWait(uniqueId))
        wait->SetResult(result);
}

void EngineInternalModule::RegisterJavaScriptFailedTaskCompletion(const QString& uniqueId, const Value& error) {
    const auto wait = callbacks_.TakeWait(uniqueId);
    if (!wait)
        return;
    // The wait has left the registry, so nothing else could end it: if reading the reason throws,
    // that failure must settle it instead, or the native caller would wait for ever.
    try {
        wait->SetException(ForNativeCaller(ConvertRejectionToException(error)));
    } catch (const Exception& unreadable) {
        wait->SetException(std::make_exception_ptr(JavaScriptException(unreadable.Message(), u"<unavailable>"_s)));
    }
}

void EngineInternalModule::CallCallbackAsync(const QString& id, const JsObjectPtr& continuation,
                                             const ValueList& arguments) {
    if (!continuation)
        throw ArgumentException(u"Argument is not an object."_s);
    // The registry holds functions only weakly; the returned pointer keeps this one alive until
    // the call returns.
    bridge_.CallNativeMethodAsync(*FindCallback(id, arguments), arguments, continuation);
}

Value EngineInternalModule::CallCallback(const QString& id, const ValueList& arguments) {
    return FindCallback(id, arguments)->Invoke(arguments);
}

std::shared_ptr<NativeFunction> EngineInternalModule::FindCallback(const QString& id, const ValueList& arguments) {
    std::shared_ptr<NativeFunction> function = callbacks_.GetCallback(id);
    // Only a surplus is refused here: with two parameters, none to two arguments pass and three
    // throw.
    if (std::cmp_greater(arguments.size(), function->ParameterCount())) {
        throw ArgumentException(
            Format("The function takes {} argument(s), but got {}.", function->ParameterCount(), arguments.size()));
    }
    return function;
}

} // namespace Korvid
