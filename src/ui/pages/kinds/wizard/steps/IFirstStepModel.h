#pragma once

#include "scripting/objects/IJsObject.h"
#include "ui/pages/kinds/wizard/placeholder/IStepWithPlaceholder.h"
#include "ui/pages/kinds/wizard/steps/IStepModel.h"
#include "ui/pages/kinds/wizard/steps/IStepWithSave.h"

namespace Korvid {

/// The welcome step of a wizard that has one. UI thread.
class IFirstStepModel : public virtual IBaseStepModel, public IStepWithPlaceholder, public IStepWithSave {
public:
    /// The script's verdict on the step, as a snapshot; null when it gave none. Always asks the script, and fails
    /// when the content has no `validate`.
    virtual Task<JsObjectPtr> CustomValidateFuncAsync(WizardPageDataList data) = 0;
};

} // namespace Korvid
