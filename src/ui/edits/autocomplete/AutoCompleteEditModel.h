#pragma once

#include "framework/collections/ObjectList.h"
#include "framework/tasks/NewestWins.h"
#include "ui/edits/autocomplete/options/AutoCompleteEditOption.h"
#include "ui/edits/input/TextualInputEditModel.h"

namespace Korvid {

/// What the three auto-complete edits share: options that a function of the page script delivers, the matches of the
/// typed text among them, the selected option, and the search list page. The variants decide what the value is.
/// Belongs to the UI thread; loads await the script thread and read one snapshot of the options.
///
/// Loads may overlap. Each one overtakes the one before, which ends where it is: only the newest replaces the list,
/// shows its error and ends the loading state, so a slow answer that a later load overtook never stands in for it.
class AutoCompleteEditModel : public TextualInputEditModel<Korvid::Value> {
    /// Null until a load has delivered, and after a failed one.
    STORED_VALUE(std::optional<ObjectList<AutoCompleteEditOption>>, Options)
    /// The matches of the last search text, in the list's order; the whole list while the text is empty.
    STORED_VALUE(ObjectList<AutoCompleteEditOption>, AllMatches)
    STORED_VALUE(std::shared_ptr<AutoCompleteEditOption>, SelectedOption)
    /// True from the start of a load until the latest load has ended.
    STORED_VALUE(bool, IsLoadingOptionsInProgress, false)
    /// A value that the script set (or the initial one) that the options have not resolved yet; a null text inside
    /// stands for null.
    STORED_VALUE(std::optional<QString>, TempValue)

public:
    using OptionPtr = std::shared_ptr<AutoCompleteEditOption>;

    /// Whether typed text that no option has is a value.
    virtual bool SupportsFreeTextInput() const { return false; }
    /// Whether a value the script sets is resolved against the options.
    virtual bool IsOptionsBased() const { return false; }
    bool SupportShowDetails() const { return supportShowDetails_; }

    /// The longest that the script's function may take to give the options. The entry is greyed while a load runs,
    /// so an answer that never comes would leave it unusable without a word; after this the load fails as any other.
    static constexpr std::chrono::seconds OptionsLoadLimit{20};

    /// The load in progress, if any.
    const std::optional<Task<>>& InitializeOptionsTask() const { return initializeOptionsTask_; }
    /// Ends when no load runs any more.
    Task<> WaitForOptionsLoadingAsync();

    /// Starts a load of the options from the script's function.
    void InitOptionsFromJs();
    /// The page that showed the edit closed: a load that still runs ends where it is, and no error page of its own
    /// shows over the page that the user has gone on to.
    void EndLoads();

    /// The option of the list with this value (null equals null); with `createIfMissing` one made up and appended.
    /// `useInitialOptionContent` makes it up with the id and caption of the option that the initial value had.
    OptionPtr FindOption(const QString& value, bool createIfMissing, bool useInitialOptionContent);

    /// A listed edit committed: the options may depend on its value.
    void NotifyAboutChangedValueOfEdit(const QString& editId) override;

    /// The option becomes the selection and the text its caption; validated, not committed.
    Task<> AssignSelectedOptionAndAssignNewTextAsync(OptionPtr option);
    /// The option of the current list that a row shown before the last load chooses now, or none (see
    /// OfferedOption).
    OptionPtr OfferedOptionFor(const OptionPtr& option);
    /// The user chose the option in the menu or on the search list page: as AssignSelectedOptionAndAssignNewTextAsync
    /// with the option of the current list that has its value. A load may have replaced the list that showed it; an
    /// option whose value the new list lacks is not taken. True when it was.
    Task<bool> AssignChosenOptionAsync(OptionPtr option);
    /// A choice on the search list page, or the typed text without an option: committed at once. False when the
    /// option is no longer offered and nothing was chosen.
    Task<bool> HandleResultFromSearchPageAsync(OptionPtr option);
    /// Leaves the edit without a commit and shows the search list page; ends when the page has closed.
    Task<> OpenSearchPageAsync();

    Task<> AssignNewTextAsync(QString text) override;
    Task<> AssignNewValueAsync(Korvid::Value value, bool validate, bool triggerValueChanged, bool executeValueCommitted,
                               bool assignNewText) override;
    /// Text and selection are this model's: a value never rewrites the text.
    void AssignNewValueWithoutValidation(Korvid::Value value, bool triggerValueChanged,
                                         bool executeValueCommitted) override;

    /// The matches of a text in a list, and the option that the text uniquely names, ignoring case.
    static std::pair<OptionPtr, ObjectList<AutoCompleteEditOption>>
    ComputeMatchesInList(const ObjectList<AutoCompleteEditOption>& options, const QString& searchString);
    /// The only option whose caption is exactly this text.
    static OptionPtr FindFullMatchOptionByCaption(const QString& caption,
                                                  const std::optional<ObjectList<AutoCompleteEditOption>>& options);

protected:
    /// A scanned label names the option by its value, as a value that the script sets does: the option becomes the
    /// selection and the field shows it as a pick would. Any other code goes in as typed text.
    Task<> AssignScannedTextAsync(QString text) override;
    /// A label names an option, so there is nothing to scan until a load has delivered the list.
    bool IsReadyToScan() const override { return Options().has_value(); }
    /// What a definition gives beyond the keys that ApplyDefinition applies.
    struct Definition {
        JsObjectPtr GetOptionsAsync;
        bool SupportShowDetails = false;
        Korvid::Value DependsOn;
        bool ReadOnly = false;
        JsObjectPtr InputChanged;
    };

    /// Reads the variant's keys in one request and applies those of every textual edit; only `takesTextRules`
    /// variants take `validateInput` and the character limits.
    Definition ApplyDefinition(const IJsObject& props, bool takesTextRules);
    /// The keys of every auto-complete edit, read on each definition: each starts a load.
    void BaseInit(JsObjectPtr getOptionsAsync, bool supportShowDetails, const Korvid::Value& dependsOn);

    /// Runs in each load once the new list is in place.
    virtual Task<> OnOptionsInitializedAsync() = 0;
    /// Whether the edit holds this value already.
    virtual bool IsValueEqualsCurrentSelection(const QString& value) = 0;

    /// What the combo and dropdown edits do with a value that the script sets.
    Task<> UpdateValueForOptionsBasedVariantsAsync(Korvid::Value value);
    /// After a reload: the option of the same value, else the one the text names, becomes the selection.
    Task<> TryRestoreCurrentSelectionAsync();

    void ComputeMatchesInListIfNeededAndHandleResult(const QString& searchString, bool resetIfNoFullMatch);
    void ResetLastComputationForSearchString() { lastComputationForSearchString_.reset(); }
    void AssignOptionOrReset(const OptionPtr& option);
    void ResetSelectedOption() { AssignOptionOrReset(nullptr); }
    void AssignSelectedOption(const OptionPtr& option);

    /// Options and values alone compare as SameOptionValue says, so that an option that an initial value found is
    /// that value, and an option whose search values alone changed in a reload is the one that was committed.
    bool Equal(const Korvid::Value& a, const Korvid::Value& b) const override {
        return a.IsMap() && b.IsMap() ? SameOptionValue(a.AsMap(), b.AsMap()) : TextualInputEditModel::Equal(a, b);
    }
    Korvid::Value GetValueFromText(const QString& text) override;
    Task<> OnFocusedPostProcessingAsync() override;
    ValidationResult PreValidation(const Korvid::Value& value) override;
    Task<ValidationResult> GetValidationResultAsync(Korvid::Value value) override;

    /// Id and caption of the option that the initial value found.
    std::pair<QString, QString> InitialOption;

private:
    Task<> InitOptionsFromJsAsync(NewestWins::Ticket load);
    /// The option that stands for a value that the list lacks; not native, so that a later list may replace it.
    OptionPtr CreateOptionForMissingValue(const QString& value, bool useInitialOptionContent) const;
    /// The script's answer, read into one snapshot of an array; `element` names the edit in a refusal.
    static Task<JsObjectPtr> AnswerOfAsync(JsObjectPtr function, QString element);
    Task<> ResolvePushedValueAsync(QString value);
    void AdditionalOptionHandling();
    void InitDependsOnArray(const Korvid::Value& dependsOn);
    ValidationResult SelectedOptionResult() const;

    JsObjectPtr getOptionsFunction_;
    /// The page and the element that the edit belongs to, to name them where the options that come later are read.
    QString page_;
    QString element_;
    std::optional<QStringList> dependsOn_;
    bool supportShowDetails_ = false;
    /// The search text of the last computation; none when the next one must compute anew.
    std::optional<QString> lastComputationForSearchString_;
    OptionPtr additionalOption_;
    std::optional<Task<>> initializeOptionsTask_;
    NewestWins optionLoads_;
    /// Values that the script sets; only the last one is resolved once the list is there.
    NewestWins valuePushes_;
    /// A value that the script set while there was no list, for the next load that succeeds.
    bool pushedValuePending_ = false;
};

} // namespace Korvid
