#pragma once

#include "ui/pages/kinds/wizard/steps/BaseStepModel.h"
#include "ui/pages/kinds/wizard/steps/IIntermediateStepModel.h"
#include "ui/pages/kinds/wizard/steps/StepScripts.h"

namespace Korvid {

/// A form step of the script's list (an entry of "getSteps"): its definition gives the id, the condition that skips
/// it and the content function; its content gives the caption, the hint under Next, `validate`, the action and the
/// elements. The tab's own caption, info bar and actions come from the definition. UI thread.
class StepModel : public BaseStepModel, public IIntermediateStepModel {
public:
    /// `data` are the records of the steps before this one, which the step's functions get as they are now.
    StepModel(JsObjectPtr definition, Value context, WizardPageDataList data, const PageServices& services);

    WizardStepType StepType() const override { return WizardStepType::IntermediateStep; }
    Task<> InitAsync(Task<> pageInitialized) override;
    Task<JsObjectPtr> CustomValidateFuncAsync(Value context, WizardPageDataList data, bool isValid) override;
    QString NextButtonHint() const override { return nextHint_.Get(); }
    bool ShouldSkip() const override { return shouldSkip_; }
    bool HasActionAsyncFuncAsync() const override { return action_.HasAction(); }
    Task<ActionResult> ActionAsyncFuncAsync(Value context, WizardPageDataList data, SaveContext why) override;

protected:
    Task<JsObjectPtr> GetContentAsync() override;
    void DoUpdate(const JsObjectPtr& structure, Task<> pageInitialized) override;

    // What another kind of form step does differently.
    virtual std::shared_ptr<Korvid::TabModel> CreateTab();
    /// Whether the definition's plain `condition` counts, beside `conditionAsync`.
    virtual bool ReadsPlainCondition() const { return true; }
    /// After the first content was applied in InitAsync.
    virtual void OnFirstContentApplied() {}

    const Value& Context() const { return context_; }
    const WizardPageDataList& EarlierData() const { return data_; }

private:
    Task<bool> InitConditionAsync();

    JsObjectPtr definition_;
    const Value context_;
    const WizardPageDataList data_;
    Quillmark::Observable<QString> nextHint_{{this, "NextButtonHint"}};
    bool shouldSkip_ = false;
    JsObjectPtr validate_;
    StepAction action_;
};

} // namespace Korvid
