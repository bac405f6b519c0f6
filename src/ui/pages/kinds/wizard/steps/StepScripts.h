#pragma once

#include "scripting/objects/IJsObject.h"
#include "ui/pages/kinds/wizard/steps/ActionResult.h"

namespace Korvid {

/// The calls into a step's script functions and the checks of what they give. `stepId` and the function's key name the
/// function in errors. A missing function throws JsApiInvalidUsageException, as does a result of the wrong kind; a
/// script's own error comes through as it is. Any thread.
namespace StepScripts {

/// A content structure `{props, children}` as a snapshot, awaiting a promise; null for undefined and null.
Task<JsObjectPtr> ContentAsync(JsObjectPtr function, QString stepId, QString key, ValueList arguments);
/// A condition, awaiting a promise when `awaitPromise`; undefined and null count as false.
Task<bool> ConditionAsync(JsObjectPtr function, QString stepId, QString key, ValueList arguments, bool awaitPromise);
/// A verdict `{result, message, editMessages}` of a plain function, as a snapshot; null for undefined and null.
Task<JsObjectPtr> ValidateAsync(JsObjectPtr function, QString stepId, ValueList arguments);
/// Awaits what the function gives, whatever it is.
Task<> CallAsync(JsObjectPtr function, QString stepId, QString key, ValueList arguments);
/// A text, awaiting a promise; null for undefined and null.
Task<QString> TextAsync(JsObjectPtr function, QString stepId, QString key, ValueList arguments);

} // namespace StepScripts

/// The functions that a step's content gives for leaving it: `actionAsync`, whose answer counts, or else `saveAsync`,
/// whose answer does not. Read anew with every content. Any thread.
class StepAction {
public:
    /// From the props of a content.
    void Read(const IJsObject& props);
    bool HasAction() const { return actionAsync_ || saveAsync_; }
    /// Valid without either function, or when `actionAsync` answers nothing.
    Task<ActionResult> RunAsync(QString stepId, ValueList arguments) const;

private:
    JsFunctionPtr actionAsync_;
    JsFunctionPtr saveAsync_;
};

} // namespace Korvid
