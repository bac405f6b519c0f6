#pragma once

#include "ui/pages/kinds/wizard/placeholder/IStepWithPlaceholder.h"
#include "ui/pages/kinds/wizard/steps/IStepModel.h"

namespace Korvid {

/// The closing step of a wizard that has one: its one button closes. UI thread.
class IFinalStepModel : public virtual IBaseStepModel, public IStepWithPlaceholder {
public:
    /// The content's `closeCaption`, or "Close".
    virtual QString NextButtonCaption() const = 0;
    /// Runs the content's `closeActionAsync` with user input blocked; its failure goes to the error page, so the task
    /// does not fail.
    virtual Task<> ActionAsync() = 0;
};

} // namespace Korvid
