#pragma once

#include "ui/pages/kinds/wizard/steps/BaseStepModel.h"
#include "ui/pages/kinds/wizard/steps/IFinalStepModel.h"
#include "ui/pages/kinds/wizard/steps/PlaceholderTexts.h"
#include "ui/pages/kinds/wizard/steps/WizardPageData.h"

namespace Korvid {

/// The closing step from the page's "getFinalContent"(context, data): the placeholder with the content's icon,
/// subtitles and what comes next, and one button that runs `closeActionAsync`. It has no title. UI thread.
class FinalStepModel : public BaseStepModel, public IFinalStepModel {
public:
    FinalStepModel(JsObjectPtr getFinalContent, Value context, WizardPageDataList data, const PageServices& services);

    /// The closing step from "getFinalContent", with its content applied and its placeholder on the tab; `data` are
    /// the records of the steps, which the step keeps as they are now. Fails as the welcome step does, except for a
    /// cancellation of the content, which leaves the step without it.
    static Task<std::shared_ptr<FinalStepModel>> CreateAsync(QString pageId, JsObjectPtr getFinalContent, Value context,
                                                             WizardPageDataList data, PageServices services,
                                                             Task<> pageInitialized);

    WizardStepType StepType() const override { return WizardStepType::FinalStep; }
    QString Icon() const override { return texts_.Icon.Get(); }
    QString Subtitle1() const override { return texts_.Subtitle1.Get(); }
    QString Subtitle2() const override { return texts_.Subtitle2.Get(); }
    QString WhatsNextText() const override { return texts_.WhatsNextText.Get(); }

    QString NextButtonCaption() const override { return closeCaption_; }
    Task<> ActionAsync() override;

protected:
    Task<JsObjectPtr> GetContentAsync() override;
    void DoUpdate(const JsObjectPtr& structure, Task<> pageInitialized) override;

private:
    const JsObjectPtr getFinalContent_;
    const Value context_;
    const WizardPageDataList data_;
    PlaceholderTexts texts_{this};
    QString closeCaption_;
    JsObjectPtr closeAction_;
};

} // namespace Korvid
