#pragma once

#include "scripting/objects/IJsObject.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/kinds/wizard/steps/IFinalStepModel.h"
#include "ui/pages/kinds/wizard/steps/IFirstStepModel.h"
#include "ui/pages/kinds/wizard/steps/IIntermediateStepModel.h"

namespace Korvid {

/// Makes a wizard's steps from the page script's functions and step definitions, each with its first content
/// applied. `pageId` is the wizard page's id, `context` its "context"; `data` the records of the steps so far, which
/// the step keeps as they are now; the elements of the step's tab update once `pageInitialized` ends. UI thread.
class StepFactory {
public:
    /// The welcome step from "getFirstContent". Fails when the function fails, gives nothing or gives content
    /// that cannot be shown.
    static Task<std::shared_ptr<IFirstStepModel>> CreateFirstAsync(QString pageId, JsObjectPtr getFirstContent,
                                                                   Value context, PageServices services,
                                                                   Task<> pageInitialized);
    /// A report step for the `type` "htmlReport", a form for any other; either is skipped when its condition says so.
    /// Fails when the step's set-up does.
    static Task<std::shared_ptr<IIntermediateStepModel>> CreateIntermediateAsync(QString pageId, JsObjectPtr definition,
                                                                                 Value context, WizardPageDataList data,
                                                                                 PageServices services,
                                                                                 Task<> pageInitialized);
    /// The closing step from "getFinalContent", with its placeholder. Fails as the welcome step does.
    static Task<std::shared_ptr<IFinalStepModel>> CreateFinalAsync(QString pageId, JsObjectPtr getFinalContent,
                                                                   Value context, WizardPageDataList data,
                                                                   PageServices services, Task<> pageInitialized);
};

} // namespace Korvid
