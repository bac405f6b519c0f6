#pragma once

#include "ui/edits/selection/SingleSelectionEditModel.h"

namespace Korvid {

/// One level of a multi-level dropdown edit: a dropdown whose options are the children of the option chosen one level
/// up. It is active while it has options, and reset (read-only, empty, saying so) while the level above offers it
/// none. It commits to its parent only, which cascades a choice down the levels. Belongs to the UI thread.
class EmbeddedDropdownEditModel : public SingleSelectionEditModel {
    STORED_VALUE(QString, Id)

public:
    explicit EmbeddedDropdownEditModel(EditModelBase* parent);

    /// Takes the level's `{caption, assistiveText, isNullAllowed, id}`.
    void InternalUpdate(const IJsObject& level, bool isCaptionEmphasized);

    /// Selects the option as the script's value: as the initial value when `initial`, else as a commit from
    /// `updateData`. Tells whether the level's value changed.
    bool SetSelectionWithoutTrigger(SelectionOptionPtr option, bool initial);
    /// The level shows these options; activated unless the whole edit is read-only.
    void AssignOptions(SelectionOptions options, bool readOnly);
    /// Active with these options, keeping its selection.
    void ParentActivate(SelectionOptions options);
    /// Read-only without options or selection; with `noOptionsText`, it says "No options available".
    void ParentReset(bool noOptionsText);
    /// Puts the nothing-selected option at the top of a list for this level, where the level allows null.
    void ExtendListWithNullOptionIfNeeded(SelectionOptions& options) { HandleIsNullAllowed(IsNullAllowed(), options); }
    void Validate() { ValidateCurrentValueNative(false); }

    QString ChildEditId() const override { return Id(); }
    EditModelBase* ParentEdit() const override { return parent_; }

protected:
    ValidationResult PreValidation(const Korvid::Value& value) override;
    ValidationResult GetReadOnlyValidationResult() const override;

private:
    EditModelBase* const parent_;
    bool noOptionsText_ = false;
};

} // namespace Korvid
