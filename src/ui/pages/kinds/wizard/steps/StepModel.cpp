/*
 * Runs one form step from a script definition: set-up takes the id, makes the tab, asks the
 * condition and only then fetches and applies the content. What the content gives (caption, hint,
 * `validate`, action) replaces what the step held, and the later validation and action calls use
 * these stored functions. The condition and content functions get the context and records kept at
 * construction, the later ones those that their caller passes.
 */
#include "ui/pages/kinds/wizard/steps/StepModel.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

StepModel::StepModel(JsObjectPtr definition, Value context, WizardPageDataList data, const PageServices& services)
    : BaseStepModel(services),
      definition_(std::move(definition)),
      context_(std::move(context)),
      data_(std::move(data)) {}

Task<> StepModel::InitAsync(Task<> pageInitialized) {
    definition_ = co_await definition_->GetAsCachedObjectAsync();
    // The id comes before the tab, since CreateTab builds the tab with Id(); a skipped step has a
    // tab too.
    SetId(definition_->GetOr<QString>("id", u""_s));
    if (!TabModel())
        SetTab(CreateTab());
    std::exception_ptr failure;
    try {
        shouldSkip_ = co_await InitConditionAsync();
        // For a skipped step the content is neither fetched nor applied, and `pageInitialized` is
        // not handed on.
        if (shouldSkip_)
            co_return;
        const JsObjectPtr structure = co_await GetIntrinsicStepStructureAsync();
        if (structure) {
            DoUpdate(structure, std::move(pageInitialized));
            OnFirstContentApplied();
        } else {
            UpdateStep();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // A cancelled set-up ends normally with a debug line, so the awaiting caller sees no error;
    // any other error goes on to it.
    if (!IsCancellation(failure))
        std::rethrow_exception(failure);
    Log::LogDebug(LogText(u"Step CreateAsync -> DoUpdate cancelled"_s));
}

Task<bool> StepModel::InitConditionAsync() {
    const ValueList arguments{context_, ToScriptArray(data_)};
    // With both, the asynchronous one decides.
    if (const JsObjectPtr conditionAsync = definition_->Get<JsFunctionPtr>("conditionAsync"))
        co_return co_await StepScripts::ConditionAsync(conditionAsync, Id(), u"conditionAsync"_s, arguments, true);
    // A step kind that takes no plain condition leaves it unread, of whatever kind it is.
    if (!ReadsPlainCondition())
        co_return false;
    if (const JsObjectPtr condition = definition_->Get<JsFunctionPtr>("condition"))
        co_return co_await StepScripts::ConditionAsync(condition, Id(), u"condition"_s, arguments, false);
    co_return false;
}

std::shared_ptr<Korvid::TabModel> StepModel::CreateTab() {
    return Make<Korvid::TabModel>(Id(), nullptr);
}

Task<JsObjectPtr> StepModel::GetContentAsync() {
    return StepScripts::ContentAsync(definition_->Get<JsFunctionPtr>("contentAsync"), Id(), u"contentAsync"_s,
                                     {context_, ToScriptArray(data_), UpdateOptions()});
}

void StepModel::DoUpdate(const JsObjectPtr& structure, Task<> pageInitialized) {
    // Everything is read into locals before a member changes, so an error while reading keeps the
    // previous caption, hint and functions.
    const IJsObject& props = PropsOf(structure, Id());
    const QString caption = props.GetOr<QString>("caption", QString());
    const QString nextHint = props.GetOr<QString>("nextHint", QString());
    JsObjectPtr validate = props.Get<JsFunctionPtr>("validate");
    StepAction action;
    action.Read(props);
    // The tab is updated first: content that it refuses leaves the step as it was.
    HandleTab(definition_, structure->GetOr("children", JsObjectPtr()), std::move(pageInitialized));
    SetTitle(caption);
    nextHint_.Set(nextHint);
    validate_ = std::move(validate);
    action_ = std::move(action);
}

Task<JsObjectPtr> StepModel::CustomValidateFuncAsync(Value context, WizardPageDataList data, bool isValid) {
    // Input already found invalid never reaches the script and gives null; with valid input,
    // content without `validate` raises the missing-function error.
    if (!isValid)
        co_return nullptr;
    co_return co_await StepScripts::ValidateAsync(validate_, Id(), {std::move(context), ToScriptArray(data)});
}

Task<ActionResult> StepModel::ActionAsyncFuncAsync(Value context, WizardPageDataList data, SaveContext why) {
    return action_.RunAsync(Id(), {std::move(context), ToScriptArray(data), SaveContextName(why)});
}

} // namespace Korvid
