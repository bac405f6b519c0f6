#pragma once

#include "ui/edits/selection/SelectionStyleRules.h"
#include "ui/edits/typed/EditModel.h"

namespace Korvid {

/// The model of an edit with which the user picks one of the options that the page script gives: `singleSelectionEdit`
/// shows them as chips, radio buttons, a checkbox or a dropdown, whichever suits them; `dropdownEdit` always as a
/// dropdown; `checkboxEdit` as a checkbox of its own two options. Its value is the selected option's value, null for
/// an empty selection where one is allowed, and undefined for none otherwise. Belongs to the UI thread.
class SingleSelectionEditModel : public EditModel<Value> {
    STORED_VALUE(SelectionOptions, Options)
    /// One of Options, the additional option, or null.
    STORED_VALUE(SelectionOptionPtr, Selection)
    STORED_VALUE(SingleSelectionStyle, Style, SingleSelectionStyle::Checkbox)
    STORED_VALUE(bool, IsEmptySelectionAllowed)
    /// The placeholder of a dropdown without selection; null for none.
    STORED_VALUE(QString, WaterMarkText)
    /// The option for a value that the script pushed and no option carries; shown after the options, never among them.
    STORED_VALUE(SelectionOptionPtr, AdditionalOption)

public:
    /// The ids of the options that the edit makes itself.
    static inline const QString NothingSelectedOptionId = u"nothingSelectedOption"_s;
    static inline const QString MissingValueOptionId = u"[-]"_s;

    /// Neither flag for `singleSelectionEdit`, the first for `dropdownEdit`, the second for `checkboxEdit`.
    explicit SingleSelectionEditModel(bool isFallbackForDropdown = false, bool checkboxEnforced = false);

    void Update(const IJsObject& props, const IJsObject& children) override;
    /// A value pushed by the page script is selected and committed with `updateData`; a value that no option carries
    /// gets an additional option. A checkbox takes a flag, or null for false, and refuses anything else.
    Task<> UpdateValueAsync(Korvid::Value value) override;

    /// Selects the option and commits it; the selected option again changes nothing.
    void AssignNewSelectionAndTriggerEvents(SelectionOptionPtr option, ValueChangedSource source);
    /// The user chose the option in a view: as AssignNewSelectionAndTriggerEvents, but ignored while the edit is
    /// read-only, as a render may have made it while its list was open. An option that a render replaced meanwhile
    /// chooses the one that carries its value now; false when none does, and nothing was chosen.
    bool ChooseAsUser(const SelectionOptionPtr& option);
    /// A chip or radio button was tapped: the chosen option again clears the choice where it may be empty and is
    /// ignored otherwise; any other is chosen as by ChooseAsUser.
    void HandleChipSelection(const SelectionOptionPtr& option);
    /// The option that a row of a list shown before the last render chooses now, or none (see OfferedOption).
    SelectionOptionPtr OfferedOptionFor(const SelectionOptionPtr& option);
    /// The checkbox was ticked or cleared: the true option, or the other one (or none) is selected and committed.
    /// Ignored while the edit is read-only.
    void HandleCheckboxChange(bool isChecked);
    /// The dropdown opened or closed; from then on the frame shows the validation result.
    void OnFocusChanged(bool hasFocus);
    /// Clears the selection. Chips and a checkbox commit that at once; a dropdown does not.
    void ResetSelection();

    /// The option that carries the value, else, if asked, a new one appended to Options.
    SelectionOptionPtr FindOrAddOptionToOptionsList(const Korvid::Value& value, bool addIfNotFound,
                                                    bool isValueInitial);
    /// The option that carries the value, else, if asked, a new additional option.
    SelectionOptionPtr FindOrAssignAdditionalOption(const Korvid::Value& value, bool assignIfNotFound);
    void ResetAdditionalOption() { SetAdditionalOption(nullptr); }

protected:
    enum class MissingOptionHandling { OptionsList, AdditionalOption };

    /// What every variant's definition sets; a missing no-selection text is the general one.
    void SetSelectionValues(std::optional<bool> readOnly, const QString& caption, const QString& assistiveText,
                            const QString& noSelectionAssistiveText, JsObjectPtr inputChanged,
                            std::optional<bool> isNullAllowed);
    /// Puts the nothing-selected option at the top of the list, unless it has an option without value already.
    void HandleIsNullAllowed(bool isNullAllowed, SelectionOptions& options);
    /// Selects without committing.
    void AssignSelection(SelectionOptionPtr option);
    SelectionOptionPtr FindAndHandleOption(const Korvid::Value& value, bool handleIfNotFound,
                                           MissingOptionHandling handling, bool isValueInitial);

    void HandleInitialValue(const Korvid::Value& value) override;
    ValidationResult PreValidation(const Korvid::Value& value) override;
    /// A choice still to make is never excused as the value that the edit started with, so a page cannot be saved
    /// without it; it is no change of the user's either, so leaving the page untouched asks nothing.
    bool IsExcusedAsUnchanged() const override { return !Value().IsUndefined() && IsCurrentValueEqualsInitialValue(); }

private:
    void UpdateCheckboxVariant(const IJsObject& props);
    void UpdateDropdownVariant(const IJsObject& props);
    void UpdateGeneralVariant(const IJsObject& props);
    SelectionOptions MergedOptions(const Korvid::Value& array);

    void HandleInitialOrPostUpdate(const Korvid::Value& value);
    void SelectInitialValue(const Korvid::Value& value);
    void SelectForCheckbox(const Korvid::Value& value);
    /// After a re-render: the selected value is looked for among the new options, and the user told if it is gone.
    void HandleCurrentValue();
    void AssignOrResetSelectionAndTriggerEvents(SelectionOptionPtr option, ValueChangedSource source);
    void HandleUpdateValueForDropdownFallback(const Korvid::Value& value);
    void AssignWaterMarkText(bool isCaptionEmphasized, const QString& caption);
    Korvid::Value ValueToAssign(const SelectionOptionPtr& option) const;
    SelectionOptionPtr CreateOptionForMissingValue(const Korvid::Value& value, bool isValueInitial);

    const bool isFallbackForDropdown_;
    const bool checkboxEnforced_;
    QString noSelectionAssistiveText_;
    /// The id and caption of the option that the initial value selected, for an option that stands in for it later.
    std::pair<QString, QString> initialOption_;
    /// The script gave no value to start with, so the initial value is what the untouched selection gives.
    bool startedWithoutValue_ = false;
    bool isCaptionEmphasized_ = false;
};

} // namespace Korvid
