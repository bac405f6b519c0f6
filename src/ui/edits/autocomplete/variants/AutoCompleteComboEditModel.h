#pragma once

#include "ui/edits/autocomplete/variants/OptionsBasedAutoCompleteEditModel.h"

namespace Korvid {

/// "autoCompleteComboEdit": the value is a selected option, or else the typed text as a value of its own. An initial
/// value that no option has stays typed text. Belongs to the UI thread.
class AutoCompleteComboEditModel : public OptionsBasedAutoCompleteEditModel {
public:
    void Update(const IJsObject& props, const IJsObject& children) override;
    bool SupportsFreeTextInput() const override { return true; }
    bool IsCurrentValueEqualsInitialValue() const override;

protected:
    Task<> OnOptionsInitializedAsync() override;
    void HandleInitialValueAfterOptionsLoaded() override;
    /// What an empty combo holds, so that leaving it empty commits nothing.
    Korvid::Value NoInitialValue() const override { return UserInputValue(EmptyText()); }
    Korvid::Value GetValueInternal(Korvid::Value value) const override;
    bool IsValueEqualsCurrentSelection(const QString& value) override;
    /// Typed text is judged afresh each time: only options, or two empty values, share a verdict.
    bool ValueEqualsLastValidationResult(const Korvid::Value& value) const override;

private:
    QString EmptyText() const { return IsNullAllowed() ? QString() : u""_s; }

    bool initialOptionFound_ = false;
};

} // namespace Korvid
