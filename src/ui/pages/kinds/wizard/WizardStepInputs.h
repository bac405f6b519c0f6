#pragma once

#include "foundation/values/Value.h"
#include "framework/collections/ObjectList.h"
#include "framework/tasks/Task.h"
#include "ui/pages/kinds/wizard/steps/WizardPageData.h"

namespace Korvid {

class ICustomElementModel;
class WizardPageModel;

/// What a wizard knows of its input: the edits of the step on screen, made before they are read, their values for
/// the script's getData and updateData, and the store's entry of that step. Part of the page model, which it reaches
/// by reference. UI thread.
class WizardStepInputs {
public:
    explicit WizardStepInputs(WizardPageModel& page) : page_(page) {}

    /// Makes the models of the slots on the current tab that are, or may be, edits.
    Task<> EnsureEditValidationElementsInitializedAsync();
    /// The store's records, with the values of the step on screen collected first unless the closing step is shown.
    Task<WizardPageDataList> GetWizardPageDataAsArrayForAllStepsAsync();
    Task<Value> GetDataAsync();
    Task<> UpdateDataAsync(ValueMap values);
    /// Stores an entry without values for the step on screen; on the welcome step the only one.
    void StoreUnchangedStep();

private:
    Task<> CollectEditsAsync();
    Task<ObjectList<ICustomElementModel>> GetEditValidationElementsAsync();

    WizardPageModel& page_;
};

} // namespace Korvid
