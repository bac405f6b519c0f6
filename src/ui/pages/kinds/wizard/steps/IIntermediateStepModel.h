#pragma once

#include "scripting/objects/IJsObject.h"
#include "ui/pages/kinds/wizard/steps/IStepModel.h"
#include "ui/pages/kinds/wizard/steps/IStepWithSave.h"

namespace Korvid {

/// A step of the script's list, between the welcome and the closing step: a form or a report. UI thread.
class IIntermediateStepModel : public virtual IBaseStepModel, public IStepWithSave {
public:
    /// Done by the step factory: decides whether the step is skipped and, unless it is, applies its first content.
    /// The content's elements update once `pageInitialized` ends, which the wizard settles when it has shown or
    /// skipped the step.
    virtual Task<> InitAsync(Task<> pageInitialized) = 0;
    /// The script's verdict `{result, message, editMessages}` on the step, as a snapshot; null when it gave none.
    /// With `isValid` false (an edit is invalid) the script is not asked and the answer is null.
    virtual Task<JsObjectPtr> CustomValidateFuncAsync(Value context, WizardPageDataList data, bool isValid) = 0;
    /// The hint under the Next button; null for none.
    virtual QString NextButtonHint() const = 0;
    /// Set by InitAsync when the step's condition says so; a skipped step has no content.
    virtual bool ShouldSkip() const = 0;
};

} // namespace Korvid
