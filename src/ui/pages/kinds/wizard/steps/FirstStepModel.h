#pragma once

#include "ui/pages/kinds/wizard/steps/BaseStepModel.h"
#include "ui/pages/kinds/wizard/steps/IFirstStepModel.h"
#include "ui/pages/kinds/wizard/steps/PlaceholderTexts.h"
#include "ui/pages/kinds/wizard/steps/StepScripts.h"

namespace Korvid {

/// The welcome step from the page's "getFirstContent"(context, options): the placeholder with the content's icon and
/// subtitles ahead of the content's elements, and optionally a `validate` and an action like a form step's. UI
/// thread.
class FirstStepModel : public BaseStepModel, public IFirstStepModel {
public:
    FirstStepModel(JsObjectPtr getFirstContent, Value context, const PageServices& services);

    /// The welcome step from "getFirstContent", with its first content applied; the elements of its tab update once
    /// `pageInitialized` ends. `pageId` is the wizard's, for the log. Fails when the script fails, gives nothing or
    /// gives content that cannot be shown.
    static Task<std::shared_ptr<FirstStepModel>> CreateAsync(QString pageId, JsObjectPtr getFirstContent, Value context,
                                                             PageServices services, Task<> pageInitialized);

    WizardStepType StepType() const override { return WizardStepType::FirstStep; }
    QString Icon() const override { return texts_.Icon.Get(); }
    QString Subtitle1() const override { return texts_.Subtitle1.Get(); }
    QString Subtitle2() const override { return texts_.Subtitle2.Get(); }
    QString WhatsNextText() const override { return u""_s; }

    Task<JsObjectPtr> CustomValidateFuncAsync(WizardPageDataList data) override;
    bool HasActionAsyncFuncAsync() const override { return action_.HasAction(); }
    Task<ActionResult> ActionAsyncFuncAsync(Value context, WizardPageDataList data, SaveContext why) override;

protected:
    Task<JsObjectPtr> GetContentAsync() override;
    void DoUpdate(const JsObjectPtr& structure, Task<> pageInitialized) override;

private:
    const JsObjectPtr getFirstContent_;
    const Value context_;
    PlaceholderTexts texts_{this};
    JsObjectPtr validate_;
    StepAction action_;
};

} // namespace Korvid
