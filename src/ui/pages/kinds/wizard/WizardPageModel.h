#pragma once

#include "foundation/records/DialogOption.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/NewestWins.h"
#include "navigation/views/IViewEvents.h"
#include "ui/pages/frame/BasePageModel.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/frame/IEditablePageModel.h"
#include "ui/pages/frame/validation/JsValidatePageResult.h"
#include "ui/pages/kinds/wizard/WizardStepDataStore.h"
#include "ui/pages/kinds/wizard/steps/ActionResult.h"
#include "ui/pages/kinds/wizard/steps/WizardStepType.h"

namespace Korvid {

class IFinalStepModel;
class IFirstStepModel;
class IIntermediateStepModel;
class IStepModel;
class IStepWithSave;
class IWizardHeaderModel;
class ImageButtonExModel;
class TabModel;

/// A page that leads the user through steps ("wizardPage"): an optional welcome step, the steps that the script's
/// `getSteps` lists (those whose condition skips them are passed over), and an optional closing step, one at a time,
/// with Next and Back in its footer and the progress of the steps in its header. Before the wizard leaves a step it
/// validates the step's edits and asks the script; what was entered on each step is kept in a store that every script
/// function of the wizard receives. Leaving the page may validate and save the step on screen first.
///
/// Every flow runs on the UI thread and awaits the script thread. Next, Back and closing keep the user's input away
/// while they run; validations run one at a time. UI thread.
class WizardPageModel : public BasePageModel, public IEditablePageModel, public IViewEvents {
    STORED_VALUE(Korvid::WizardStepType, CurrentWizardStepType, Korvid::WizardStepType::FirstStep)
    /// "(hint)" of the step on screen, or null.
    STORED_VALUE(QString, NextButtonHint)
    /// Whether the wizard has a welcome and a closing step. It is why Next has two actions: on the welcome,
    /// NextButtonCommandAsync runs the welcome's action and makes the first form; on a form, NextButtonStepAsync.
    /// Without a welcome the first form is made at once and rebinds Next, and the end of the steps closes the page.
    STORED_VALUE(bool, IsGeneralMode, false)

public:
    enum class WizardColorStyle { Neutral = 0, Positive = 1 };
    using Holder = WizardStepDataStore::Holder;

    /// Ids of the two choices of the question before closing with invalid input.
    static constexpr QStringView LeaveOptionId = u"leaveId";
    static constexpr QStringView CancelOptionId = u"cancelId";

    WizardPageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri);
    ~WizardPageModel() override;

    QString PageType() const override { return u"wizardPage"_s; }
    /// The wizard reads its structure once; its own buttons drive it from then on.
    bool ShouldSuppressUpdate() const override { return true; }

    const std::shared_ptr<ImageButtonExModel>& NextButtonModel() const { return nextButton_; }
    const std::shared_ptr<ImageButtonExModel>& BackButtonModel() const { return backButton_; }
    std::shared_ptr<IWizardHeaderModel> WizardHeader() const;
    WizardColorStyle WColorStyle() const { return colorStyle_; }
    bool DoSaveOnBackAndClose() const { return doSaveOnBackAndClose_; }

    /// The step on screen; null before the first update has shown one.
    std::shared_ptr<IStepModel> CurrentStep() const { return currentStep_.Get(); }
    /// The tab whose edits are validated: that of the last step with a form.
    std::shared_ptr<Korvid::TabModel> CurrentTab() const { return currentTab_.Get(); }
    /// The intermediate steps made so far, skipped ones included; the one on screen is the last.
    const QList<std::shared_ptr<IIntermediateStepModel>>& IntermediateSteps() const { return intermediateSteps_; }
    /// The slots of the current tab that show an edit, in order, observably.
    ObjectList<ICustomElementModel> ValidationElements() const;
    const WizardStepDataStore& StepData() const { return stepData_; }

    // IEditablePageModel: the edits of the step on screen.
    Task<Value> GetDataAsync() override;
    Task<> UpdateDataAsync(ValueMap values) override;
    bool IsAutoValidationOn() const override { return isAutoValidationOn_; }

    Task<bool> GetDoInputsHaveChangedAsync() override;

    void NotifyGetVisible() override;
    Task<> NotifyGetHiddenAsync(bool isClose) override;

    /// The three button actions.
    Task<> NextButtonCommandAsync();
    Task<> NextButtonStepAsync();
    Task<> BackButtonStepAsync();

    /// The close guard: with `saveOnBackAndClose`, validates and saves the step on screen with "close", or asks
    /// whether invalid input may be discarded. True lets the page close.
    Task<bool> ActionBeforeCloseAsync();

    /// Validates the step on screen: its edits, then the step's `validate`. `customValidationFailed` hears the
    /// script's verdict when it says invalid. True when the step may be left.
    Task<bool> ValidateStepElementsAsync(std::function<void(const JsValidatePageResult&)> customValidationFailed);

    /// Shows the failure on the error page and gives the user's input back.
    Task<> HandleCustomizingExceptionAsync(std::exception_ptr exception);

protected:
    Task<> DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) override;
    Task<Value> ExecuteOnCloseWithPendingDataInternalAsync(JsObjectPtr onCloseWithPendingData,
                                                           BusinessObjectMap affectedBusinessObjects) override;

private:
    /// While a move (Next, Back or closing) runs, it judges the step itself: a background verdict that comes
    /// meanwhile, or for a commit that ended during the move, changes nothing, since it could take away the entry
    /// that the move stored.
    class MoveScope {
    public:
        explicit MoveScope(WizardPageModel& page) : page_(page) { ++page_.movesRunning_; }
        ~MoveScope() {
            --page_.movesRunning_;
            page_.backgroundValidations_.End();
        }
        MoveScope(const MoveScope&) = delete;
        MoveScope& operator=(const MoveScope&) = delete;

    private:
        WizardPageModel& page_;
    };
    class InputBlock;

    // Set-up
    void Init(const IJsObject& props);
    Task<> ShowFirstStepAsync(Task<> pageInitialized);
    /// The array of step definitions that `getSteps` returns; anything else fails with what it was.
    Task<JsObjectPtr> GetWizardStepsAsync();
    /// False when the script's `saveAsync` failed; the failure is on the error page then.
    Task<bool> SaveAsync();
    void SetCurrentStep(std::shared_ptr<IStepModel> step);
    void SetNewTab(std::shared_ptr<Korvid::TabModel> tab);
    void DisposeValidationHandler();
    void ReleaseInputBlock() { inputBlocker_ = {}; }
    /// The host's managers, which the steps follow; none without a host.
    PageServices Services() const;

    // Navigation
    Task<> HandleIntermediateStepsAsync();
    /// Makes the next step that its condition does not skip; null after the last definition.
    Task<std::shared_ptr<IIntermediateStepModel>> GetNextStepAsync();
    std::shared_ptr<IIntermediateStepModel> GetPreviousStep();
    void SetNextStep(const std::shared_ptr<IIntermediateStepModel>& step);
    /// False when the wizard stays where it is: the page's save failed.
    Task<bool> GoToFinalStepAsync();
    void CreateNewProgressBar();
    static bool HandleActionResult(const ActionResult& result);
    /// Takes back what a failed Next made after `onScreen`: the skipped steps, their entries and their marks.
    void RollBackTo(const std::shared_ptr<IIntermediateStepModel>& onScreen);
    static void ShowSnackbar(const QString& message);
    static void ShowScriptVerdict(const JsValidatePageResult& verdict);

    // Validation
    Task<bool> RunValidationAsync(NewestWins::Ticket ticket,
                                  std::function<void(const JsValidatePageResult&)> customValidationFailed,
                                  bool isBackground);
    void OnValidFinalizeElement();
    Task<> RevalidateAsync(NewestWins::Ticket ticket, std::shared_ptr<IStepModel> step);

    // Inputs
    Task<> EnsureEditValidationElementsInitializedAsync();
    Task<> CollectEditsAsync();
    Task<WizardPageDataList> GetWizardPageDataAsArrayForAllStepsAsync();
    Task<ObjectList<ICustomElementModel>> GetEditValidationElementsAsync();
    /// An entry without values for the step on screen; on the welcome step the only one.
    void StoreUnchangedStep();
    Task<> RunStepActionAsync(IStepWithSave& step, SaveContext why);
    static QList<DialogOption> CloseDialogOptions();

    WizardStepDataStore stepData_;
    Observable<std::shared_ptr<Korvid::TabModel>> currentTab_{PropertyIdentity(this, "CurrentTab")};
    Observable<std::shared_ptr<IStepModel>> currentStep_{PropertyIdentity(this, "CurrentStep")};
    Observable<std::shared_ptr<PageElementsValidationHandler>> validationHandler_{
        PropertyIdentity(this, "PageElementsValidationHandler")};
    std::shared_ptr<IFirstStepModel> firstStepModel_;
    std::shared_ptr<IFinalStepModel> finalStepModel_;
    QList<std::shared_ptr<IIntermediateStepModel>> intermediateSteps_;
    ValueList wizardSteps_;
    Subscription inputBlocker_;
    Subscription validCommit_;
    std::shared_ptr<ImageButtonExModel> nextButton_;
    std::shared_ptr<ImageButtonExModel> backButton_;
    AsyncMutex updateMutex_;
    /// Background validations run one at a time; a newer one, or a move, makes an older one's verdict change nothing.
    AsyncMutex validationMutex_;
    NewestWins backgroundValidations_;
    /// Next, Back or closing running: they judge the step themselves.
    int movesRunning_ = 0;
    bool isAutoValidationOn_ = false;

    // Options
    WizardColorStyle colorStyle_ = WizardColorStyle::Positive;
    QString finishCaption_;
    bool doSaveOnBackAndClose_ = false;
    Value context_;
    JsObjectPtr saveAsync_;
    JsObjectPtr getSteps_;
    JsObjectPtr getFirstContent_;
    JsObjectPtr getFinalContent_;
};

} // namespace Korvid
