#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "navigation/views/IViewEvents.h"
#include "ui/pages/frame/BasePageModel.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/frame/IEditablePageModel.h"
#include "ui/pages/frame/validation/JsValidatePageResult.h"
#include "ui/pages/kinds/wizard/WizardCloseGuard.h"
#include "ui/pages/kinds/wizard/WizardNavigation.h"
#include "ui/pages/kinds/wizard/WizardStepDataStore.h"
#include "ui/pages/kinds/wizard/WizardStepInputs.h"
#include "ui/pages/kinds/wizard/WizardStepValidation.h"
#include "ui/pages/kinds/wizard/steps/WizardStepType.h"

namespace Korvid {

class IIntermediateStepModel;
class IStepModel;
class IWizardHeaderModel;
class ImageButtonExModel;
class TabModel;

/// A page that leads the user through steps ("wizardPage"): an optional welcome step, the steps that the script's
/// `getSteps` lists (those whose condition skips them are passed over), and an optional closing step, one at a time,
/// with Next and Back in its footer and the progress of the steps in its header. Before the wizard leaves a step it
/// validates the step's edits and asks the script; what was entered on each step is kept in a store that every script
/// function of the wizard receives. Leaving the page may validate and save the step on screen first.
///
/// The page reads its options and owns the step on screen, its tab and the store; its collaborators do the rest:
/// `WizardNavigation` moves between the steps and decides what the buttons show and do, `WizardStepValidation`
/// judges the step, `WizardStepInputs` reads its edits, `WizardCloseGuard` decides whether the page may close.
///
/// Every flow runs on the UI thread and awaits the script thread. Next, Back and closing keep the user's input away
/// while they run; validations run one at a time. UI thread.
class WizardPageModel : public BasePageModel, public IEditablePageModel, public IViewEvents {
    STORED_VALUE(Korvid::WizardStepType, CurrentWizardStepType, Korvid::WizardStepType::FirstStep)
    /// "(hint)" of the step on screen, or null.
    STORED_VALUE(QString, NextButtonHint)
    /// Whether the wizard has a welcome and a closing step. Next on the welcome fetches the steps; without a welcome
    /// the first form is made at once, and the end of the steps closes the page.
    STORED_VALUE(bool, IsGeneralMode, false)
    /// Counts the changes of the step on screen, and the closing step's actions, so that the view can tell a click on
    /// a step from one on the step before it, or on the closing action that has run.
    STORED_VALUE(int, StepChanges, 0)

public:
    enum class WizardColorStyle { Neutral = 0, Positive = 1 };
    using Holder = WizardStepDataStore::Holder;

    WizardPageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri);
    ~WizardPageModel() override;

    QString PageType() const override { return u"wizardPage"_s; }
    /// The wizard reads its structure once; its own buttons drive it from then on.
    bool ShouldSuppressUpdate() const override { return true; }

    /// Its caption and Back's visibility follow the navigation's state; pressed, it runs what that state's Next does.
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
    const QList<std::shared_ptr<IIntermediateStepModel>>& IntermediateSteps() const;
    /// The slots of the current tab that show an edit, in order, observably.
    ObjectList<ICustomElementModel> ValidationElements() const;
    const WizardStepDataStore& StepData() const { return stepData_; }

    // IEditablePageModel: the edits of the step on screen.
    Task<Value> GetDataAsync() override;
    Task<> UpdateDataAsync(ValueMap values) override;
    bool IsAutoValidationOn() const override;

    Task<bool> GetDoInputsHaveChangedAsync() override;

    void NotifyGetVisible() override;
    Task<> NotifyGetHiddenAsync(bool isClose) override;

    /// What pressing Next does: runs what the wizard's state says Next does on the step that is on screen, so that it
    /// never acts on a step it was not meant for.
    Task<> NextButtonCommandAsync();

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
    // The collaborators are the page's own parts and work on its state directly.
    friend class WizardNavigation;
    friend class WizardStepValidation;
    friend class WizardStepInputs;
    friend class WizardCloseGuard;

    void Init(const IJsObject& props);
    /// The array of step definitions that `getSteps` returns; anything else fails with what it was.
    Task<JsObjectPtr> GetWizardStepsAsync();
    /// False when the script's `saveAsync` failed; the failure is on the error page then.
    Task<bool> SaveAsync();
    void SetCurrentStep(std::shared_ptr<IStepModel> step);
    void SetNewTab(std::shared_ptr<Korvid::TabModel> tab);
    void DisposeValidationHandler();
    /// The host's managers, which the steps follow; none without a host.
    PageServices Services() const;

    WizardStepDataStore stepData_;
    Observable<std::shared_ptr<Korvid::TabModel>> currentTab_{PropertyIdentity(this, "CurrentTab")};
    Observable<std::shared_ptr<IStepModel>> currentStep_{PropertyIdentity(this, "CurrentStep")};
    Observable<std::shared_ptr<PageElementsValidationHandler>> validationHandler_{
        PropertyIdentity(this, "PageElementsValidationHandler")};
    Subscription validCommit_;
    std::shared_ptr<ImageButtonExModel> nextButton_;
    std::shared_ptr<ImageButtonExModel> backButton_;
    AsyncMutex updateMutex_;

    // Options
    WizardColorStyle colorStyle_ = WizardColorStyle::Positive;
    QString finishCaption_;
    bool doSaveOnBackAndClose_ = false;
    Value context_;
    JsObjectPtr saveAsync_;
    JsObjectPtr getSteps_;
    JsObjectPtr getFirstContent_;
    JsObjectPtr getFinalContent_;

    // Last, so that they go first.
    WizardStepInputs inputs_{*this};
    WizardStepValidation validation_{*this};
    WizardCloseGuard closeGuard_{*this};
    WizardNavigation navigation_{*this};
};

} // namespace Korvid
