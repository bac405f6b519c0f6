/*
 * Picks the class of an intermediate step from the `type` in its definition, then sets the page id
 * and awaits the step's own set-up before handing it out.
 */
#include "ui/pages/kinds/wizard/steps/StepFactory.h"

#include "ui/pages/kinds/wizard/steps/HtmlStepModel.h"
#include "ui/pages/kinds/wizard/steps/StepModel.h"

namespace Korvid {

Task<std::shared_ptr<IIntermediateStepModel>>
StepFactory::CreateIntermediateAsync(QString pageId, JsObjectPtr definition, Value context, WizardPageDataList data,
                                     PageServices services, Task<> pageInitialized) {
    // The kind is read from a snapshot, and the step gets that same snapshot as its definition.
    const JsObjectPtr snapshot = co_await definition->GetAsCachedObjectAsync();
    std::shared_ptr<StepModel> step;
    // The kind's name is compared exactly.
    if (snapshot->GetProperty("type") == Value(u"htmlReport"_s))
        step = Make<HtmlStepModel>(snapshot, std::move(context), std::move(data), services);
    else
        step = Make<StepModel>(snapshot, std::move(context), std::move(data), services);
    step->SetPageId(std::move(pageId));
    co_await step->InitAsync(std::move(pageInitialized));
    co_return step;
}

} // namespace Korvid
