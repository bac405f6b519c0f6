/*
 * Bridges the time between the definition, which gives the initial value as a mere text, and the
 * load that brings the options. HandleInitialValue parks the text as TempValue, with which the
 * variants answer meanwhile. The next load lets the variant turn it into an option or text and
 * drops it; later loads only restore the current selection.
 */
#include "ui/edits/autocomplete/variants/OptionsBasedAutoCompleteEditModel.h"

#include "scripting/errors/ScriptOptionException.h"

namespace Korvid {

void OptionsBasedAutoCompleteEditModel::UpdateOptionsBased(const IJsObject& props, bool takesTextRules) {
    const Definition definition = ApplyDefinition(props, takesTextRules);
    // Precedes BaseInit, which sets up the loading, so that the parked text is in place before
    // options arrive.
    FirstUpdateInitialValueHandling(props.GetPropertyAsGiven(NameOfJsValueProperty()));
    BaseInit(definition.GetOptionsAsync, definition.SupportShowDetails, definition.DependsOn);
    if (!takesTextRules)
        SetInputChangedFunction(definition.InputChanged);
}

void OptionsBasedAutoCompleteEditModel::HandleInitialValue(const Korvid::Value& value) {
    if (value.IsString() || value.IsNull()) {
        // Null is parked as a null string, which is still a parked value and differs from an empty
        // text; undefined parks nothing.
        const QString text = value.IsString() ? value.AsString() : QString();
        SetTempValue(text);
        AssignInitialValue(UserInputValue(text));
    } else {
        // A value of another kind would leave the field empty without a word.
        if (!value.IsUndefined())
            throw ScriptOptionException::Refusing(NameOfJsValueProperty(), u"a text"_s, value);
        SetTempValue(std::nullopt);
        AssignInitialValue(NoInitialValue());
    }
}

void OptionsBasedAutoCompleteEditModel::UpdateValueFromParentInlineEditElement(const IJsObject& props) {
    // Makes the next load settle the parent's value as an initial one instead of restoring the old
    // selection.
    initialUpdate_ = true;
    AutoCompleteEditModel::UpdateValueFromParentInlineEditElement(props);
}

Task<> OptionsBasedAutoCompleteEditModel::OnOptionsInitializedAsync() {
    const auto self = Shared(this);
    if (initialUpdate_) {
        HandleInitialValueAfterOptionsLoaded();
        // Dropped only after the variant has taken the initial value, so that the edit does not
        // seem empty in between.
        SetTempValue(std::nullopt);
        initialUpdate_ = false;
    } else if (SelectedOption() || !Text().isEmpty()) {
        co_await TryRestoreCurrentSelectionAsync();
    }
}

void OptionsBasedAutoCompleteEditModel::TakeInitialOption(const OptionPtr& option) {
    // Id and caption are kept so that the option can be made up again when a later list lacks it.
    InitialOption = {option->Id(), option->Caption()};
    // A snapshot, equal to the value that the selection gives, so that leaving the untouched edit commits nothing.
    AssignLastCommittedValue(option->ToScriptValue());
    AssignSelectedOption(option);
}

} // namespace Korvid
