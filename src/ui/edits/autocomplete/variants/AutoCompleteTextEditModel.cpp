/*
 * Handles a value that is plain text or null, not a map as in the option-based variants. Text is
 * the single source: initial and updated values are written into it, and the value is read back
 * from it.
 */
#include "ui/edits/autocomplete/variants/AutoCompleteTextEditModel.h"

namespace Korvid {

void AutoCompleteTextEditModel::Update(const IJsObject& props, const IJsObject&) {
    const Definition definition = ApplyDefinition(props, true);
    // The order towards the initial value is free here, since arriving options do not touch the
    // text.
    if (!definition.ReadOnly)
        BaseInit(definition.GetOptionsAsync, definition.SupportShowDetails, definition.DependsOn);
    FirstUpdateInitialValueHandling(props.GetPropertyAsGiven(NameOfJsValueProperty()));
}

Korvid::Value AutoCompleteTextEditModel::GetValueInternal(Korvid::Value) const {
    const QString text = GetValueInternalForStringValue(Text());
    return text.isNull() ? Korvid::Value::Null() : Korvid::Value(text);
}

Korvid::Value AutoCompleteTextEditModel::GetInitialValue(const Korvid::Value& value) const {
    TextOfDefinition(value);
    if (value.IsString() || value.IsNull())
        return value;
    // An undefined value becomes null where null is allowed, else an empty text.
    return IsNullAllowed() ? Korvid::Value::Null() : Korvid::Value(u""_s);
}

void AutoCompleteTextEditModel::HandleInitialValue(const Korvid::Value& value) {
    // While the user is typing, the text is left alone and only the recorded initial value
    // changes.
    if (!IsFocused()) {
        const Korvid::Value initial = GetInitialValue(value);
        AssignTextDirectly(initial.IsString() ? initial.AsString() : u""_s);
    }
    AssignInitialValue(value);
}

Task<> AutoCompleteTextEditModel::UpdateValueAsync(Korvid::Value value) {
    const auto self = Shared(this);
    CompareValueAndIsNullAllowed(value, IsNullAllowed());
    // Checked before the text is assigned, so that a refused value leaves the edit's text as it
    // was. Null shows as an empty text.
    if (!value.IsString() && !value.IsNullOrUndefined())
        throw EditUtils::RefusingValue({}, u"a text"_s, value);
    co_await AssignNewTextAsync(value.IsString() ? value.AsString() : u""_s);
    // Follows the assignment because the committed value is read from the text.
    CommitValidValue(ValueChangedSource::UpdateData);
}

} // namespace Korvid
