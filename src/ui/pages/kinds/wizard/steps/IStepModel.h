#pragma once

#include "foundation/records/IIdentifiable.h"
#include "navigation/views/IViewEvents.h"
#include "ui/pages/kinds/wizard/steps/WizardStepType.h"

#include <memory>

namespace Korvid {

class TabModel;

/// One step of a wizard, which shows its content on its own tab. The step is told when the wizard shows it and when
/// it leaves it; while it is hidden, changes of what its content read only wait for it to come back. Getters are
/// observable. UI thread.
class IStepModel : public IIdentifiable, public IViewEvents {
public:
    virtual WizardStepType StepType() const = 0;
    /// The header's title while the step is on screen; null for none.
    virtual QString Title() const = 0;
    /// Never null once the step is created, and the same object for the step's life.
    virtual std::shared_ptr<Korvid::TabModel> TabModel() const = 0;
    /// The wizard has left the step, or is about to run its action.
    virtual void NotifyStepGetHidden() = 0;
};

class IBaseStepModel : public IStepModel {
public:
    /// Asks the script for the content again: now in the background when the step is on screen and no refresh runs,
    /// otherwise once it can. Returns at once.
    virtual void UpdateStep() = 0;
};

} // namespace Korvid
