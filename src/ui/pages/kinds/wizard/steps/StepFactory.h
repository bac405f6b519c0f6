#pragma once

#include "scripting/objects/IJsObject.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/kinds/wizard/steps/IIntermediateStepModel.h"

namespace Korvid {

/// Makes a wizard's form and report steps from the page script's step definitions, each with its first content
/// applied; the welcome and the closing step make themselves (`FirstStepModel::CreateAsync`,
/// `FinalStepModel::CreateAsync`). `pageId` is the wizard page's id, `context` its "context"; `data` the records of the
/// steps so far, which the step keeps as they are now; the elements of the step's tab update once `pageInitialized`
/// ends. UI thread.
class StepFactory {
public:
    /// A report step for the `type` "htmlReport", a form for any other; either is skipped when its condition says so.
    /// Fails when the step's set-up does.
    static Task<std::shared_ptr<IIntermediateStepModel>> CreateIntermediateAsync(QString pageId, JsObjectPtr definition,
                                                                                 Value context, WizardPageDataList data,
                                                                                 PageServices services,
                                                                                 Task<> pageInitialized);
};

} // namespace Korvid
