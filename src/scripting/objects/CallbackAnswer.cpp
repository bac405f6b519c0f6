/*
 * Checks a callback's answer in two steps: what is no script object, or is a function, is refused
 * before anything is copied, and arrays are told from other objects on the snapshot.
 */
#include "scripting/objects/CallbackAnswer.h"

#include "scripting/errors/ScriptOptionException.h"

namespace Korvid::CallbackAnswer {

JsApiInvalidUsageException Refusing(const QString& callback, const QString& owner, const QString& expected,
                                    const Value& answer) {
    const QString of = owner.isEmpty() ? QString() : u" of "_s + owner;
    return JsApiInvalidUsageException(u"The answer of '"_s + callback + u'\'' + of + u" must be "_s + expected +
                                      u"; it is "_s + DescribeScriptValue(answer) + u'.');
}

// The texts are taken by value because the coroutine still needs them after its suspension, when
// the caller's own may be gone.
Task<JsObjectPtr> ReadAsync(Value answer, Kind kind, QString callback, QString owner) {
    if (answer.IsNullOrUndefined())
        co_return nullptr;
    const QString expected = kind == Kind::Array ? u"an array"_s : u"an object"_s;
    const JsObjectPtr object = AsJsObject(answer);
    // A function is a script object too, so without this test it could pass for Kind::Object.
    if (!object || object->IsFunction())
        throw Refusing(callback, owner, expected, answer);
    JsObjectPtr snapshot = co_await object->GetAsCachedObjectAsync();
    if (snapshot->IsArray() != (kind == Kind::Array))
        throw Refusing(callback, owner, expected, Value(snapshot));
    co_return snapshot;
}

} // namespace Korvid::CallbackAnswer
