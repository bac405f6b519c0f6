#pragma once

#include "ui/edits/multilevel/EmbeddedDropdownEditModel.h"

namespace Korvid {

using DropdownLevels = ObjectList<EmbeddedDropdownEditModel>;

/// The model of `multiDropdownEdit`: a chain of dropdowns in which the option chosen at one level offers the options
/// of the next. Its value is an array with each level's value, undefined for a level without choice. A choice keeps
/// each deeper selection only where the new branch holds it, and then tells the script `inputChanged` before it
/// commits. Belongs to the UI thread.
class MultiDropdownEditModel : public EditModel<Value> {
    /// The first level's options.
    STORED_VALUE(SelectionOptions, Options)
    STORED_VALUE(DropdownLevels, DropdownModels)

public:
    void Update(const IJsObject& props, const IJsObject& children) override;
    /// An array of texts, null or undefined, one per level, committed with `updateData`; anything else resets all
    /// levels but the first.
    Task<> UpdateValueAsync(Korvid::Value value) override;

    std::optional<EditList> ChildEdits() const override;
    void NotifyAboutValidation() override;
    /// Whether every level is valid now, also after a render that opened a level still to choose: the page saves, and
    /// the edit commits, only then.
    bool IsValid() const override;

protected:
    Korvid::Value GetValueInternal(Korvid::Value value) const override;
    void HandleInitialValue(const Korvid::Value& value) override;
    QString NameOfJsValueProperty() const override { return u"values"_s; }
    ValidationResult PreValidation(const Korvid::Value& value) override;
    /// The edit is valid exactly where its levels are, each of which excuses itself where it may: a level still to
    /// choose is not excused by the edit as a whole.
    bool IsExcusedAsUnchanged() const override { return false; }
    void SetValidationFeedbackOnChildEdits(bool isError, const std::optional<QString>& message) override;

private:
    /// The given values, one per level, and how many the script gave.
    struct Values {
        ValueList Entries;
        qsizetype Given = 0;
    };

    void CreateLevels(const ValueList& definitions);
    void UpdateLevels(const ValueList& definitions);
    void ApplyReadOnly(bool readOnly);
    void ListenToLevels();

    void SetSelectedValues(const Korvid::Value& values, bool initial);
    Values ValidatedValues(const ValueList& given) const;
    void AssignValuesToLevels(const Values& values, bool initial);
    void EndWalkAt(qsizetype index);
    void HandleInvalidDatabaseValue(qsizetype index, const Korvid::Value& value);

    /// A user chose at this level: the next one gets the choice's children, and deeper choices stay where they can.
    void HandleSelection(const EmbeddedDropdownEditModel& level);
    /// What becomes of a choice that the level's options no longer carry.
    enum class Unmatched {
        /// It is cleared, with the levels below: the user chose another branch.
        Reset,
        /// It stays, shown by an option added for it as a stored value is: the script gave new options.
        Keep,
    };
    void KeepSelectionsFrom(qsizetype index, Unmatched unmatched);
    void ResetFrom(qsizetype index, bool noOptionsText);
    Task<> TriggerEventsAsync(bool commit, ValueChangedSource source);

    JsObjectPtr inputChanged_;
    bool isCaptionEmphasized_ = false;
    std::vector<Subscription> levelCommits_;
};

} // namespace Korvid
