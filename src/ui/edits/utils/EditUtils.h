#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "navigation/IEditService.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/FromScript.h"
#include "ui/edits/utils/VisualState.h"

#include <functional>
#include <optional>

class QQuickItem;

namespace Korvid {

/// A page script's `validateInput`, wrapped: given a value, it answers what the script returned, null for undefined.
using ValidateInputFunction = std::function<Task<Value>(Value)>;

/// What every edit shares for validating, showing its state and handling the focus.
namespace EditUtils {

/// Empty without a function.
ValidateInputFunction GetValidateInputFunction(JsObjectPtr validateInput);

/// The script's verdict on a value, as far as it has come within the time limit.
struct JsValidationVerdict {
    /// The script's verdict, or, past the limit, an invalid result that asks the user to contact the administrator.
    ValidationResult Result;
    /// Only past the limit: the script's verdict, should it still answer. A timeout is no verdict on the value.
    std::optional<Task<ValidationResult>> Late;
};

/// Asks the function about the value. Never fails: whatever goes wrong (a throw, no answer in time, an unknown
/// `result`) is logged and becomes an invalid result that asks the user to contact the administrator.
Task<JsValidationVerdict> GetJsValidationResultAsync(ValidateInputFunction function, Value value);

enum class ValidationStateInternal { Valid, Invalid, InvalidDb };

/// The text under the input and the frame's state for what the edit knows. While it does not adapt its appearance it
/// shows its initial text as valid. A page's message wins only over a missing or valid result of the edit's own, and
/// an empty text becomes one blank so that the line keeps its height.
std::pair<QString, VisualState>
VisualStateValidationBasedOnValues(bool shallEditAdaptAppearance, const QString& initialAssistiveText, bool isFocused,
                                   std::optional<bool> isHovered, const std::optional<QString>& pageValidationResult,
                                   const std::optional<ValidationResult>& lastValidationResult);

std::pair<QString, ValidationStateInternal>
VisualStateValidationBasedOnValuesHelper(const QString& initialAssistiveText, bool isFocused,
                                         const std::optional<QString>& pageValidationResult,
                                         const std::optional<ValidationResult>& lastValidationResult);

VisualState GetVisualState(ValidationStateInternal state, bool isFocused, std::optional<bool> isHovered);

/// "12/50" below a maximum of 65; above it the characters left, once no more than a tenth is left; else a null text.
QString GetCharCounterText(std::optional<double> maximumNumberOfChars, int numberOfChars);

/// Refuses a script's value of another kind than the edit takes: "The option 'value' must be a Date or an ISO 8601
/// text; it is the number 1715328000000." A number or a text is quoted, as its kind alone does not tell the author
/// which value went wrong. An empty `option` is a value that `updateData` pushed; the page names its edit's id.
ScriptOptionException RefusingValue(const QString& option, const QString& accepted, const Value& value);

/// Equality of edit values: both null (or undefined) are equal, numbers by value, instants whatever their offset.
bool EqualValues(const Value& a, const Value& b);

/// Focuses the input at the event loop's next turn, unless the edit is read-only.
void HandleFocusRequested(QQuickItem* input, bool readOnly);
/// Takes the focus from the input at the event loop's next turn.
void HandleUnfocusRequested(QQuickItem* input);
/// Selects the entry's whole text at the event loop's next turn, after the focus handling that asked for it.
void SelectAll(QQuickItem* entry, bool skip = false);

} // namespace EditUtils

} // namespace Korvid
