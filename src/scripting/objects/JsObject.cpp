#include "scripting/objects/JsObject.h"

#include "foundation/logging/Log.h"
#include "scripting/bridge/EngineLink.h"
#include "scripting/bridge/JsCustomizingEngine.h"
#include "scripting/errors/ScriptOptionException.h"

namespace Korvid {

std::shared_ptr<JsObject> JsObject::Attach(std::shared_ptr<EngineLink> link, JSValueRef object, QString place) {
    ScriptRuntime& runtime = link->Engine().Runtime();
    JsObjectType type = JsObjectType::Object;
    if (JSObjectIsFunction(runtime.Context(), runtime.AsObject(object)))
        type = JsObjectType::NotSupported;
    else if (JSValueIsArray(runtime.Context(), object))
        type = JsObjectType::Array;
    JSValueProtect(runtime.Context(), object);
    return std::make_shared<JsObject>(std::move(link), type, object, std::move(place));
}

JsObject::JsObject(std::shared_ptr<EngineLink> link, JsObjectType type, JSValueRef protectedObject, QString place)
    : IJsObject(std::move(link), type), object_(protectedObject), place_(std::move(place)) {}

JsCustomizingEngine& JsObject::ReadableEngine() const {
    if (IsFunction() && !Link()->IsOnScriptThread())
        throw ScriptOptionException(place_, u"an object"_s, u"a function"_s);
    return Link()->Engine();
}

JsObject::~JsObject() {
    Link()->Release(object_);
}

bool JsObject::IsSameObject(const IScriptHandle& other) const {
    // The collector never moves an object, so its address is its identity.
    const auto* live = dynamic_cast<const JsObject*>(&other);
    return live && live->Link() == Link() && live->object_ == object_;
}

Value JsObject::GetProperty(QAnyStringView name) const {
    JsCustomizingEngine& engine = ReadableEngine();
    return engine.Values().ToNative(engine.Runtime().GetProperty(object_, name.toString()));
}

bool JsObject::HasMember(QAnyStringView name) const {
    ScriptRuntime& runtime = ReadableEngine().Runtime();
    return runtime.HasProperty(runtime.AsObject(object_), name.toString());
}

ValueList JsObject::ToArray(const CancellationToken& token) const {
    ValueConverter& values = ReadableEngine().Values();
    if (!IsArray())
        throw InvalidOperationException(u"js value is not an array"_s);
    return values.ToList(object_, token);
}

ValueMap JsObject::ToDictionary() const {
    return ReadableEngine().Values().ToMap(object_);
}

QString JsObject::ToJson() const {
    ValueConverter& values = ReadableEngine().Values();
    try {
        return values.ToJson(object_);
    } catch (const Exception& error) {
        Log::LogWarn("Caught error serializing JsrtObject to JSON: {}", error.Message());
        return {};
    }
}

JsObjectPtr JsObject::GetAsCachedObject() const {
    ValueConverter& values = Link()->Engine().Values();
    const JsObjectPtr snapshot = IsFunction() ? nullptr : AsJsObject(values.TakeSnapshot(object_));
    return snapshot ? snapshot : Self();
}

} // namespace Korvid
