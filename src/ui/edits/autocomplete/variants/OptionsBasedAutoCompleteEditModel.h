#pragma once

#include "ui/edits/autocomplete/AutoCompleteEditModel.h"

namespace Korvid {

/// The combo and dropdown edits, whose values are options: a value the script sets or gives at first is resolved
/// against the loaded options. Belongs to the UI thread.
class OptionsBasedAutoCompleteEditModel : public AutoCompleteEditModel {
public:
    bool IsOptionsBased() const override { return true; }
    Task<> UpdateValueAsync(Korvid::Value value) override { return UpdateValueForOptionsBasedVariantsAsync(value); }
    /// A parent's value is resolved by the next load as an initial value.
    void UpdateValueFromParentInlineEditElement(const IJsObject& props) override;

protected:
    /// Reads the keys, takes the first definition's value and starts a load, also for a read-only edit.
    void UpdateOptionsBased(const IJsObject& props, bool takesTextRules);
    /// The definition's text, kept as the value until the options resolve it.
    void HandleInitialValue(const Korvid::Value& value) override;
    /// After a load: the first resolves the initial value, later ones restore the selection.
    Task<> OnOptionsInitializedAsync() override;
    virtual void HandleInitialValueAfterOptionsLoaded() = 0;
    /// The initial value for a definition without a text.
    virtual Korvid::Value NoInitialValue() const = 0;

    /// The option the initial value found becomes the selection and the last committed value, without a commit.
    void TakeInitialOption(const OptionPtr& option);

    bool initialUpdate_ = true;
};

} // namespace Korvid
