#pragma once

#include "scripting/objects/IJsObject.h"

namespace Korvid {

/// The live handle: keeps one script object from being collected, and reads it on the script thread.
class JsObject final : public IJsObject {
public:
    /// Script thread.
    static std::shared_ptr<JsObject> Attach(std::shared_ptr<EngineLink> link, const OpaqueJSValue* object);

    JsObject(std::shared_ptr<EngineLink> link, JsObjectType type, const OpaqueJSValue* protectedObject);
    JsObject(const JsObject&) = delete;
    JsObject& operator=(const JsObject&) = delete;
    ~JsObject() override;

    bool IsSameObject(const IScriptHandle& other) const override;

    Value GetProperty(QAnyStringView name) const override;
    bool HasMember(QAnyStringView name) const override;
    ValueList ToArray(const CancellationToken& token = {}) const override;
    ValueMap ToDictionary() const override;
    QString ToJson() const override;
    JsObjectPtr GetAsCachedObject() const override;
    const OpaqueJSValue* Unwrap() const override { return object_; }

private:
    bool IsSnapshot() const override { return false; }

    const OpaqueJSValue* object_;
};

} // namespace Korvid
