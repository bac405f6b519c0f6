#pragma once

#include "ui/edits/autocomplete/AutoCompleteEditModel.h"

namespace Korvid {

/// "autoCompleteTextEdit": the value is the typed text, and the options only suggest texts. A read-only one loads
/// none. Belongs to the UI thread.
class AutoCompleteTextEditModel : public AutoCompleteEditModel {
public:
    void Update(const IJsObject& props, const IJsObject& children) override;
    bool SupportsFreeTextInput() const override { return true; }
    /// Takes a text, or null where null is allowed; refuses any other value.
    Task<> UpdateValueAsync(Korvid::Value value) override;

protected:
    Task<> OnOptionsInitializedAsync() override { return {}; }
    Korvid::Value GetValueInternal(Korvid::Value value) const override;
    void HandleInitialValue(const Korvid::Value& value) override;
    Korvid::Value GetInitialValue(const Korvid::Value& value) const override;
    bool IsValueEqualsCurrentSelection(const QString& value) override { return Text() == value; }
};

} // namespace Korvid
