#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "ui/pages/kinds/wizard/steps/ActionResult.h"
#include "ui/pages/kinds/wizard/steps/WizardPageData.h"
#include "ui/pages/kinds/wizard/steps/WizardStepType.h"

namespace Korvid {

/// A step whose content may give an action that runs when the user leaves it. UI thread.
class IStepWithSave {
public:
    virtual ~IStepWithSave() = default;

    /// Whether the content has `actionAsync` or `saveAsync`.
    virtual bool HasActionAsyncFuncAsync() const = 0;
    /// Runs `actionAsync`, or else `saveAsync`, with the wizard's context, the data of the steps and why; a script
    /// failure, or an answer that is neither valid nor invalid, fails the task.
    virtual Task<ActionResult> ActionAsyncFuncAsync(Value context, WizardPageDataList data, SaveContext why) = 0;
};

} // namespace Korvid
