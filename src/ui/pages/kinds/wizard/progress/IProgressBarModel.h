#pragma once

#include "framework/collections/ObjectList.h"
#include "ui/pages/kinds/wizard/progress/ProgressIndicatorModel.h"

namespace Korvid {

/// The marks of a wizard's intermediate steps, in step order. UI thread.
class IProgressBarModel {
public:
    virtual ~IProgressBarModel() = default;

    /// Fixed for the model's life: a new list of steps gets a new progress bar.
    virtual const ObjectList<ProgressIndicatorModel>& ProgressIndicators() const = 0;
    /// The active step becomes passed, then the step `id` active.
    virtual void SelectActive(const QString& id) = 0;
    virtual void SetSkipped(const QString& id) = 0;
    virtual void SetPassed(const QString& id) = 0;
    /// Back to not reached, for a step that a failed move had made.
    virtual void SetNew(const QString& id) = 0;
    /// The caption of step `id`, as it shows once the step is on screen.
    virtual void SetTitle(const QString& id, const QString& title) = 0;
};

} // namespace Korvid
