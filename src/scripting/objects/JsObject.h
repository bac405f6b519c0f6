#pragma once

#include "scripting/objects/IJsObject.h"

namespace Korvid {

class JsCustomizingEngine;

/// The live handle: keeps one script object from being collected, and reads it on the script thread.
class JsObject final : public IJsObject {
public:
    /// Script thread. `place` names where a function was found, such as the option of a copied tree, for the refusal
    /// of whoever reads it as an object.
    static std::shared_ptr<JsObject> Attach(std::shared_ptr<EngineLink> link, const OpaqueJSValue* object,
                                            QString place = {});

    JsObject(std::shared_ptr<EngineLink> link, JsObjectType type, const OpaqueJSValue* protectedObject,
             QString place = {});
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
    /// The engine, to read this as an object. Off the script thread a function is an object of the wrong kind where
    /// an object was expected, and is refused as such.
    JsCustomizingEngine& ReadableEngine() const;

    const OpaqueJSValue* object_;
    const QString place_;
};

} // namespace Korvid
