#include "scripting/objects/JsObject.h"

#include "foundation/logging/Log.h"
#include "scripting/bridge/EngineLink.h"
#include "scripting/bridge/JsCustomizingEngine.h"

namespace Korvid {

std::shared_ptr<JsObject> JsObject::Attach(std::shared_ptr<EngineLink> link, JSValueRef object) {
    ScriptRuntime& runtime = link->Engine().Runtime();
    JsObjectType type = JsObjectType::Object;
    if (JSObjectIsFunction(runtime.Context(), runtime.AsObject(object)))
        type = JsObjectType::NotSupported;
    else if (JSValueIsArray(runtime.Context(), object))
        type = JsObjectType::Array;
    JSValueProtect(runtime.Context(), object);
    return std::make_shared<JsObject>(std::move(link), type, object);
}

JsObject::JsObject(std::shared_ptr<EngineLink> link, JsObjectType type, JSValueRef protectedObject)
    : IJsObject(std::move(link), type), object_(protectedObject) {}

JsObject::~JsObject() {
    Link()->Release(object_);
}

bool JsObject::IsSameObject(const IScriptHandle& other) const {
    // The collector never moves an object, so its address is its identity.
    const auto* live = dynamic_cast<const JsObject*>(&other);
    return live && live->Link() == Link() && live->object_ == object_;
}

Value JsObject::GetProperty(QAnyStringView name) const {
    JsCustomizingEngine& engine = Link()->Engine();
    return engine.Values().ToNative(engine.Runtime().GetProperty(object_, name.toString()));
}

bool JsObject::HasMember(QAnyStringView name) const {
    ScriptRuntime& runtime = Link()->Engine().Runtime();
    return runtime.HasProperty(runtime.AsObject(object_), name.toString());
}

ValueList JsObject::ToArray(const CancellationToken& token) const {
    ValueConverter& values = Link()->Engine().Values();
    if (!IsArray())
        throw InvalidOperationException(u"js value is not an array"_s);
    return values.ToList(object_, token);
}

ValueMap JsObject::ToDictionary() const {
    return Link()->Engine().Values().ToMap(object_);
}

QString JsObject::ToJson() const {
    ValueConverter& values = Link()->Engine().Values();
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
