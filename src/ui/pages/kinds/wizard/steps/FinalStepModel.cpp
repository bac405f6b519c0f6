#include "ui/pages/kinds/wizard/steps/FinalStepModel.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "framework/events/Subscription.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/support/Format.h"
#include "navigation/INavigationManager.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/pages/kinds/wizard/placeholder/PlaceholderModel.h"
#include "ui/pages/kinds/wizard/steps/StepScripts.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

FinalStepModel::FinalStepModel(JsObjectPtr getFinalContent, Value context, WizardPageDataList data,
                               const PageServices& services)
    : BaseStepModel(services),
      getFinalContent_(std::move(getFinalContent)),
      context_(std::move(context)),
      data_(std::move(data)),
      closeCaption_(Texts::General(u"WizardPageFinalButton"_s)) {}

// A cancellation that the content let pass leaves the step without its content, and the wizard goes on to it.
Task<std::shared_ptr<FinalStepModel>> FinalStepModel::CreateAsync(QString pageId, JsObjectPtr getFinalContent,
                                                                  Value context, WizardPageDataList data,
                                                                  PageServices services, Task<> pageInitialized) {
    const auto step = Make<FinalStepModel>(std::move(getFinalContent), std::move(context), std::move(data), services);
    step->SetPageId(std::move(pageId));
    std::exception_ptr failure;
    try {
        const JsObjectPtr structure = co_await step->GetIntrinsicStepStructureAsync();
        step->DoUpdate(structure, std::move(pageInitialized));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (!IsCancellation(failure))
            std::rethrow_exception(failure);
        Log::LogDebug(step->LogText(u"Step CreateAsync -> DoUpdate cancelled"_s));
    }
    if (!step->TabModel())
        step->SetTab(Make<Korvid::TabModel>(step->Id(), nullptr));
    // Once: later contents change the texts that this placeholder follows.
    step->TabModel()->SetPlaceholderModel(Make<PlaceholderModel>(step, u"FinalStep"_s));
    co_return step;
}

Task<JsObjectPtr> FinalStepModel::GetContentAsync() {
    return StepScripts::ContentAsync(getFinalContent_, Id(), u"getFinalContent"_s, {context_, ToScriptArray(data_)});
}

void FinalStepModel::DoUpdate(const JsObjectPtr& structure, Task<> pageInitialized) {
    const IJsObject& props = PropsOf(structure, Id());
    // As on the welcome step: the tab takes the id, and the rest is shown once the tab has taken its content.
    SetId(props.GetOr<QString>("id", u""_s));
    PlaceholderTexts::Values texts;
    {
        const ScriptLists::ReadPlace place(PageId(), ScriptLists::ReadPlace::Name(u"closing step", Id()));
        texts = PlaceholderTexts::Read(props, true);
    }
    QString caption = props.GetOr<QString>("closeCaption", Texts::General(u"WizardPageFinalButton"_s));
    JsObjectPtr action = props.Get<JsFunctionPtr>("closeActionAsync");
    BaseStepModel::DoUpdate(structure, std::move(pageInitialized));
    const ChangeBatch batch;
    texts_.Show(texts);
    closeCaption_ = std::move(caption);
    closeAction_ = std::move(action);
}

Task<> FinalStepModel::ActionAsync() {
    // Each press holds its own block until its action has settled, and the block ends with the step when the action
    // closes the page.
    const Subscription block = Service::Navigation.IsSet() ? Service::Navigation->BlockInput() : Subscription();
    std::exception_ptr failure;
    try {
        co_await StepScripts::CallAsync(closeAction_, Id(), u"closeActionAsync"_s, {});
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await ShowErrorAsync(failure);
}

} // namespace Korvid
