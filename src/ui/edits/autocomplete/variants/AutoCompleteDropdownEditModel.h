#pragma once

#include "ui/edits/autocomplete/variants/OptionsBasedAutoCompleteEditModel.h"

namespace Korvid {

/// "autoCompleteDropdownEdit": the value is an option of the list, undefined while there is none. It takes no free
/// text and ignores `validateInput` and the character limits; it reports `inputChanged`. Belongs to the UI thread.
class AutoCompleteDropdownEditModel : public OptionsBasedAutoCompleteEditModel {
public:
    AutoCompleteDropdownEditModel() { SetShallEditAdaptAppearance(false); }

    void Update(const IJsObject& props, const IJsObject& children) override;

protected:
    Task<> OnOptionsInitializedAsync() override;
    void HandleInitialValueAfterOptionsLoaded() override;
    Korvid::Value NoInitialValue() const override { return Korvid::Value::Undefined(); }
    Korvid::Value GetValueInternal(Korvid::Value value) const override;
    bool IsValueEqualsCurrentSelection(const QString& value) override;
    ValidationResult PreValidation(const Korvid::Value& value) override;
    /// An option still to choose, or one chosen where the script gave none, is never excused as the value that the
    /// edit started with; an edit left as it was is no change of the user's all the same.
    bool IsExcusedAsUnchanged() const override;

private:
    /// The option of the initial value, made up from the initial option where the list lacks it.
    OptionPtr initialValueOption_;
};

} // namespace Korvid
