#include "ui/edits/utils/EditUtils.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/TaskCombinators.h"
#include "scripting/objects/CallbackAnswer.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/focus/FocusKeeper.h"

#include <QQuickItem>

#include <limits>

namespace Korvid::EditUtils {
namespace {

Task<Value> CallValidateInputAsync(JsObjectPtr validateInput, Value value) {
    // An async validator answers with a promise, which this awaits.
    const Value answer = co_await validateInput->CallAsyncThisAsync({std::move(value)});
    co_return answer.IsUndefined() ? Value::Null() : co_await SnapshotAsync(answer);
}

/// The script names the status exactly, blanks around it aside; the decimal number of one, such as "1" or "+02", is
/// accepted too.
ValidationResultOption ParseResultOption(const std::optional<QString>& text) {
    const QString keyword = text.value_or(QString()).trimmed();
    if (keyword == u"valid"_s)
        return ValidationResultOption::Valid;
    if (keyword == u"notYetValid"_s)
        return ValidationResultOption::NotYetValid;
    if (keyword == u"invalid"_s)
        return ValidationResultOption::Invalid;
    bool isNumber = false;
    const int number = keyword.toInt(&isNumber, 10);
    if (isNumber && number >= int(ValidationResultOption::Valid) && number <= int(ValidationResultOption::Invalid))
        return ValidationResultOption(number);
    throw JsApiInvalidUsageException(
        u"The validation function returned the unknown result '%1'"_s.arg(Excerpt(keyword)));
}

ValidationResult ReadAnswer(const Value& answer) {
    if (answer.IsNullOrUndefined())
        throw JsApiInvalidUsageException(u"The validation function did not return a result"_s);
    const JsObjectPtr object = AsJsObject(answer);
    if (!object || object->IsArray() || object->IsFunction())
        throw CallbackAnswer::Refusing(u"validateInput"_s, {}, u"an object"_s, answer);
    std::optional<QString> result, message, leaveEditMessage;
    object->GetProperties("result", result, "message", message, "leaveEditMessage", leaveEditMessage);
    return {.Status = ParseResultOption(result),
            .AssistiveText = message.value_or(QString()),
            .LeaveEditText = leaveEditMessage.value_or(QString())};
}

/// The result's own text where it has one, else the edit's initial text.
QString TextOf(const QString& text, const QString& initialAssistiveText) {
    return text.isEmpty() ? initialAssistiveText : text;
}

ValidationResult BrokenValidation() {
    return {.Status = ValidationResultOption::Invalid, .AssistiveText = Texts::General(u"ValidationFunctionBroken"_s)};
}

/// The script's verdict, however long it takes; a failure is logged and becomes the broken validation's result.
Task<ValidationResult> AskAsync(ValidateInputFunction function, Value value) {
    try {
        co_return ReadAnswer(co_await function(std::move(value)));
    } catch (const Quillmark::ObjectDisposedException&) {
        // The engine has gone, as at the end of the session, with the question still open: no script is at fault.
        co_return BrokenValidation();
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"ValidateInputFunc thrown an Exception:"_s);
    }
    co_return BrokenValidation();
}

/// The longest that the script may take to judge a value. Leaving the edit, Done and the page's save wait for the
/// verdict, so one that never comes would hold them for good.
constexpr std::chrono::seconds ValidationLimit{10};

} // namespace

ValidateInputFunction GetValidateInputFunction(JsObjectPtr validateInput) {
    if (!validateInput)
        return {};
    return [validateInput](Value value) { return CallValidateInputAsync(validateInput, std::move(value)); };
}

Task<JsValidationVerdict> GetJsValidationResultAsync(ValidateInputFunction function, Value value) {
    // Started at once, and awaited past the limit by whoever takes a late verdict.
    const Task<ValidationResult> answer = AskAsync(std::move(function), std::move(value));
    const Quillmark::CancellationSource limit;
    limit.CancelAfter(ValidationLimit);
    try {
        co_return JsValidationVerdict{.Result = co_await Quillmark::WithCancellation(answer, limit.Token())};
    } catch (const Quillmark::OperationCanceledException&) {
        // AskAsync never fails, so only the limit ends the wait.
    }
    Log::LogWarn("ValidateInputFunc has not answered within {} seconds.", ValidationLimit.count());
    co_return JsValidationVerdict{.Result = BrokenValidation(), .Late = answer};
}

std::pair<QString, VisualState>
VisualStateValidationBasedOnValues(bool shallEditAdaptAppearance, const QString& initialAssistiveText, bool isFocused,
                                   std::optional<bool> isHovered, const std::optional<QString>& pageValidationResult,
                                   const std::optional<ValidationResult>& lastValidationResult) {
    auto [text, state] = shallEditAdaptAppearance
                             ? VisualStateValidationBasedOnValuesHelper(initialAssistiveText, isFocused,
                                                                        pageValidationResult, lastValidationResult)
                             : std::pair(initialAssistiveText, ValidationStateInternal::Valid);
    if (text.isEmpty())
        text = u" "_s;
    return {text, GetVisualState(state, isFocused, isHovered)};
}

std::pair<QString, ValidationStateInternal>
VisualStateValidationBasedOnValuesHelper(const QString& initialAssistiveText, bool isFocused,
                                         const std::optional<QString>& pageValidationResult,
                                         const std::optional<ValidationResult>& lastValidationResult) {
    using enum ValidationStateInternal;
    const auto& result = lastValidationResult;
    if (pageValidationResult && (!result || result->Status == ValidationResultOption::Valid))
        return {*pageValidationResult, Invalid};
    if (!result)
        return {initialAssistiveText, Valid};
    const bool changed = !result->CurrentValueEqualsInitialValue;
    switch (result->Status) {
    case ValidationResultOption::Valid:
        return {TextOf(result->AssistiveText, initialAssistiveText), Valid};
    case ValidationResultOption::NotYetValid:
        if (isFocused)
            return {TextOf(result->AssistiveText, initialAssistiveText), Valid};
        if (changed)
            return {result->LeaveEditText.isEmpty() ? result->AssistiveText : result->LeaveEditText, Invalid};
        return {initialAssistiveText, Valid};
    case ValidationResultOption::Invalid:
        if (changed)
            return {result->AssistiveText, Invalid};
        if (isFocused)
            return {result->AssistiveText, InvalidDb};
        return {initialAssistiveText, Valid};
    }
    return {initialAssistiveText, Valid};
}

VisualState GetVisualState(ValidationStateInternal state, bool isFocused, std::optional<bool> isHovered) {
    switch (state) {
    case ValidationStateInternal::Invalid:
        return VisualState::Invalid;
    case ValidationStateInternal::InvalidDb:
        return VisualState::InvalidDb;
    case ValidationStateInternal::Valid:
        break;
    }
    if (isFocused)
        return VisualState::ValidFocused;
    return isHovered.value_or(false) ? VisualState::ValidHovered : VisualState::ValidUnfocused;
}

QString GetCharCounterText(std::optional<double> maximumNumberOfChars, int numberOfChars) {
    const double maximum = maximumNumberOfChars.value_or(std::numeric_limits<double>::max());
    // In the language that texts are shown in, as every number of the application: its minus sign, Latin digits and
    // no group separator.
    const Culture language = Texts::Language();
    const auto text = [&language](double count) { return language.FormatNumber(Decimal(qint64(count))); };
    if (maximum < 65)
        return u"%1/%2"_s.arg(text(numberOfChars), text(maximum));
    // No maximum at all would leave a tenth of the largest double, more than anyone types.
    if (maximum > 65 && maximum * 0.1 >= maximum - numberOfChars)
        return text(maximum - numberOfChars);
    return {};
}

ScriptOptionException RefusingValue(const QString& option, const QString& accepted, const Value& value) {
    QString actual = DescribeScriptValue(value);
    if (value.IsNumber())
        actual = u"the number "_s + Excerpt(value);
    else if (value.IsString())
        actual = u"the text '"_s + Excerpt(value.AsString()) + u'\'';
    return {option, accepted, actual};
}

bool EqualValues(const Value& a, const Value& b) {
    if (a.IsNullOrUndefined() || b.IsNullOrUndefined())
        return a.IsNullOrUndefined() && b.IsNullOrUndefined();
    return a == b;
}

void HandleFocusRequested(QQuickItem* input, bool readOnly) {
    if (!input || readOnly)
        return;
    QMetaObject::invokeMethod(input, [input] { input->forceActiveFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

void HandleUnfocusRequested(QQuickItem* input) {
    if (!input)
        return;
    QMetaObject::invokeMethod(
        input,
        [input] {
            // The edit has ended: the focus stays at its input, where a screen reader still finds it, rather than
            // falling to nothing.
            if (FocusKeeper* const keeper = FocusKeeper::Of(input->window()); keeper && input->hasActiveFocus())
                keeper->Rest(*input);
            else
                input->setFocus(false, Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

void SelectAll(QQuickItem* entry, bool skip) {
    if (!entry || skip)
        return;
    QMetaObject::invokeMethod(
        entry,
        [entry] {
            const int length = int(entry->property("text").toString().size());
            // From the end to the start, so that the cursor stands at 0.
            QMetaObject::invokeMethod(entry, "select", Q_ARG(int, length), Q_ARG(int, 0));
        },
        Qt::QueuedConnection);
}

} // namespace Korvid::EditUtils
