/*
 * Builds the welcome step from script content and answers the wizard's later calls to validate it
 * and run its action. CreateAsync fetches and applies the first content, and DoUpdate replaces the
 * title, texts, validator and action that the two later calls use.
 */
#include "ui/pages/kinds/wizard/steps/FirstStepModel.h"

#include "framework/observables/ChangeBatch.h"
#include "framework/support/Format.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/pages/kinds/wizard/placeholder/PlaceholderModel.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

FirstStepModel::FirstStepModel(JsObjectPtr getFirstContent, Value context, const PageServices& services)
    : BaseStepModel(services), getFirstContent_(std::move(getFirstContent)), context_(std::move(context)) {}

// The parameters are taken by value because the coroutine still needs them after it suspends.
// Nothing is caught here, so even a cancellation fails the creation.
Task<std::shared_ptr<FirstStepModel>> FirstStepModel::CreateAsync(QString pageId, JsObjectPtr getFirstContent,
                                                                  Value context, PageServices services,
                                                                  Task<> pageInitialized) {
    const auto step = Make<FirstStepModel>(std::move(getFirstContent), std::move(context), services);
    step->SetPageId(std::move(pageId));
    const JsObjectPtr structure = co_await step->GetIntrinsicStepStructureAsync();
    step->DoUpdate(structure, std::move(pageInitialized));
    co_return step;
}

Task<JsObjectPtr> FirstStepModel::GetContentAsync() {
    // On the first call Id() is still empty, since the id comes with the content.
    return StepScripts::ContentAsync(getFirstContent_, Id(), u"getFirstContent"_s, {context_, UpdateOptions()});
}

void FirstStepModel::DoUpdate(const JsObjectPtr& structure, Task<> pageInitialized) {
    const IJsObject& props = PropsOf(structure, Id());
    // The tab takes the step's id; everything else is read first and shown once the tab has taken its content, so
    // that content it refuses leaves the step as it was.
    SetId(props.GetOr<QString>("id", u""_s));
    const QString caption = props.GetOr<QString>("caption", QString());
    PlaceholderTexts::Values texts;
    {
        // Made after SetId so that it names the new id, and ended before the tab reads its
        // content.
        const ScriptLists::ReadPlace place(PageId(), ScriptLists::ReadPlace::Name(u"welcome step", Id()));
        texts = PlaceholderTexts::Read(props, false);
    }
    JsObjectPtr validate = props.Get<JsFunctionPtr>("validate");
    // Read into a fresh object, so nothing of the previous content's action carries over.
    StepAction action;
    action.Read(props);
    BaseStepModel::DoUpdate(structure, std::move(pageInitialized));
    const ChangeBatch batch;
    SetTitle(caption);
    texts_.Show(texts);
    validate_ = std::move(validate);
    action_ = std::move(action);
    // Must follow the base call: before the first content this step has no tab.
    TabModel()->SetPlaceholderModel(Make<PlaceholderModel>(Shared(this), u"FirstStep"_s));
}

Task<JsObjectPtr> FirstStepModel::CustomValidateFuncAsync(WizardPageDataList data) {
    return StepScripts::ValidateAsync(validate_, Id(), {ToScriptArray(data)});
}

Task<ActionResult> FirstStepModel::ActionAsyncFuncAsync(Value context, WizardPageDataList data, SaveContext why) {
    // The script gets the caller's context here, while context_ goes only to getFirstContent.
    return action_.RunAsync(Id(), {std::move(context), ToScriptArray(data), SaveContextName(why)});
}

} // namespace Korvid
