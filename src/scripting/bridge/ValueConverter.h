#pragma once

#include "framework/tasks/Cancellation.h"
#include "scripting/objects/FromScript.h"
#include "scripting/runtime/ScriptRuntime.h"

namespace Korvid {

class CallbackRegistry;
class EngineLink;
struct EncodedValue;

/// Converts between Values and script values, and reads and writes script objects in those terms. Script thread.
class ValueConverter {
public:
    ValueConverter(ScriptRuntime& runtime, CallbackRegistry& callbacks, std::shared_ptr<EngineLink> link);

    /// Primitives are copied, dates and URLs recognized; other objects stay where they are, behind live handles.
    Value ToNative(JSValueRef value);
    /// Lists and maps are copied, instants become moments, URIs URLs, bytes Base64 text, and all numbers numbers.
    JSValueRef ToScript(const Value& value);
    /// An Error with the same message. Never fails.
    JSValueRef ToScriptError(const std::exception_ptr& error) noexcept;

    /// A new script object for each record.
    std::vector<JsObjectPtr> CreateObjects(const EncodedValue& records, size_t count);

    ValueList ToList(JSValueRef array, const CancellationToken& token = {});
    ValueMap ToMap(JSValueRef object);
    QString ToJson(JSValueRef object);
    Value TakeSnapshot(JSValueRef object);

    void SetProperty(JSValueRef object, const QString& name, const Value& value);
    bool RemoveProperty(JSValueRef object, const QString& name);

private:
    Value ObjectToNative(JSValueRef object);
    JSValueRef AttachedToScript(const Value& handleOrFunction);
    JSValueRef Decode(const EncodedValue& encoded);

    ScriptRuntime& runtime_;
    CallbackRegistry& callbacks_;
    const std::shared_ptr<EngineLink> link_;

    // The functions of values.js.
    JSValueRef classify_;
    JSValueRef decode_;
    JSValueRef deleteProperty_;
    JSValueRef objectToJson_;
    JSValueRef ownPropertyNames_;
    JSValueRef serializeObject_;
    JSValueRef setProperty_;
    JSValueRef wrapException_;
};

/// The address of a script's URL object as a URI; throws FormatException.
QUrl ParseScriptUri(const QString& address);

} // namespace Korvid
