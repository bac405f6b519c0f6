/*
 * Calls a step's script functions and checks both ends: Require tests the function before the
 * call, and where a kind of result is expected, the answer is tested after it. Objects go through
 * ObjectAsync, which returns them as snapshots, while a wrong kind ends in Mismatch. StepAction
 * holds optional functions instead, so there a missing one is no error and its calls go without
 * Require.
 */
#include "ui/pages/kinds/wizard/steps/StepScripts.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/objects/CallbackAnswer.h"

namespace Korvid {

namespace {

// The reference points into the object that `function` holds, so the caller must keep that pointer
// over its await; the coroutines here do so by taking it by value.
const IJsObject& Require(const JsObjectPtr& function, const QString& stepId, const QString& key) {
    if (!function || !function->IsFunction())
        throw JsApiInvalidUsageException(u"The wizard step '%1' has no function '%2'."_s.arg(stepId, key));
    return *function;
}

[[noreturn]] void Mismatch(const QString& stepId, const QString& key, const QString& expected, const Value& result) {
    throw CallbackAnswer::Refusing(key, u"the wizard step '"_s + stepId + u'\'', expected, result);
}

Task<JsObjectPtr> ObjectAsync(Value result, QString stepId, QString key) {
    if (result.IsNullOrUndefined())
        co_return nullptr;
    // A function is an object to scripts as well, so it is ruled out separately: a callback that
    // returns another function is refused.
    const JsObjectPtr object = AsJsObject(result);
    if (!object || object->IsFunction())
        Mismatch(stepId, key, u"an object"_s, result);
    co_return co_await object->GetAsCachedObjectAsync();
}

} // namespace

namespace StepScripts {

Task<JsObjectPtr> ContentAsync(JsObjectPtr function, QString stepId, QString key, ValueList arguments) {
    Value result = co_await Require(function, stepId, key).CallAsyncThisAsync(std::move(arguments));
    co_return co_await ObjectAsync(std::move(result), std::move(stepId), std::move(key));
}

Task<bool> ConditionAsync(JsObjectPtr function, QString stepId, QString key, ValueList arguments, bool awaitPromise) {
    const IJsObject& condition = Require(function, stepId, key);
    Value result;
    if (awaitPromise)
        result = co_await condition.CallAsyncThisAsync(std::move(arguments));
    else
        result = co_await condition.CallSynchronousThisAsync(std::move(arguments));
    if (result.IsNullOrUndefined())
        co_return false;
    // No truthiness is applied: 1 or "true" is refused, while undefined has already counted as
    // false, so the step is not skipped.
    if (!result.IsBool())
        Mismatch(stepId, key, u"true or false"_s, result);
    co_return result.AsBool();
}

Task<JsObjectPtr> ValidateAsync(JsObjectPtr function, QString stepId, ValueList arguments) {
    const QString key = u"validate"_s;
    Value result = co_await Require(function, stepId, key).CallSynchronousThisAsync(std::move(arguments));
    co_return co_await ObjectAsync(std::move(result), std::move(stepId), key);
}

Task<> CallAsync(JsObjectPtr function, QString stepId, QString key, ValueList arguments) {
    co_await Require(function, stepId, key).CallAsyncThisAsync(std::move(arguments));
}

Task<QString> TextAsync(JsObjectPtr function, QString stepId, QString key, ValueList arguments) {
    const Value result = co_await Require(function, stepId, key).CallAsyncThisAsync(std::move(arguments));
    if (result.IsNullOrUndefined())
        co_return QString();
    if (!result.IsString())
        Mismatch(stepId, key, u"a text"_s, result);
    co_return result.AsString();
}

} // namespace StepScripts

void StepAction::Read(const IJsObject& props) {
    props.GetProperties("actionAsync", actionAsync_, "saveAsync", saveAsync_);
}

Task<ActionResult> StepAction::RunAsync(QString stepId, ValueList arguments) const {
    // With both functions present only `actionAsync` runs. Its null or undefined answer reaches
    // FromScript as a null pointer; a function as the answer is refused.
    if (actionAsync_) {
        Value answer = co_await actionAsync_->CallAsyncThisAsync(std::move(arguments));
        const JsObjectPtr object = co_await ObjectAsync(std::move(answer), std::move(stepId), u"actionAsync"_s);
        co_return ActionResult::FromScript(object.get());
    }
    if (saveAsync_)
        co_await saveAsync_->CallAsyncThisAsync(std::move(arguments));
    co_return ActionResult::Valid();
}

} // namespace Korvid
