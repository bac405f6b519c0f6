#include "ui/pages/kinds/wizard/WizardStepValidation.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/kinds/wizard/WizardPageModel.h"
#include "ui/pages/kinds/wizard/steps/IFirstStepModel.h"
#include "ui/pages/kinds/wizard/steps/IIntermediateStepModel.h"

namespace Korvid {

void WizardStepValidation::ShowMessage(const QString& message) {
    Service::ViewServices->ShowSnackbar(JsValidatePageResult::ReasonOf(message), false);
}

void WizardStepValidation::ShowVerdict(const JsValidatePageResult& verdict) {
    ShowMessage(verdict.Message);
}

Task<bool>
WizardStepValidation::ValidateAsync(std::function<void(const JsValidatePageResult&)> customValidationFailed) {
    const auto self = Shared(&page_);
    // Next, Back and closing do not wait for a background verdict on older values: ending it makes that verdict
    // change nothing. Their own verdict is never overtaken.
    backgroundValidations_.End();
    co_return co_await RunValidationAsync({}, std::move(customValidationFailed), false);
}

void WizardStepValidation::OnValidFinalizeElement() {
    if (!isAutoValidationOn_)
        return;
    const auto step = page_.CurrentStep();
    if (!step || step->StepType() != WizardStepType::IntermediateStep)
        return;
    // The commit that raised it has ended; the verdict follows without holding it up.
    Detach(RevalidateAsync(backgroundValidations_.Begin(), step));
}

Task<> WizardStepValidation::RevalidateAsync(NewestWins::Ticket ticket, std::shared_ptr<IStepModel> step) {
    const auto self = Shared(&page_);
    // One background validation at a time; those that newer ones overtook while they waited do not run, nor one
    // whose step the wizard has left meanwhile.
    const auto guard = co_await validationMutex_.LockAsync(ticket.Token());
    if (movesRunning_ > 0 || page_.CurrentStep() != step)
        co_return; // Next, Back, closing or a later correction judges newer values
    co_await RunValidationAsync(ticket, {}, true);
}

Task<bool>
WizardStepValidation::RunValidationAsync(NewestWins::Ticket ticket,
                                         std::function<void(const JsValidatePageResult&)> customValidationFailed,
                                         bool isBackground) {
    const auto self = Shared(&page_);
    co_await page_.inputs_.EnsureEditValidationElementsInitializedAsync();
    // A Next right after a key judges the text typed, once the script has judged it.
    if (const auto judging = page_.validationHandler_.Get())
        co_await judging->WaitForVerdictsAsync();
    const auto step = page_.CurrentStep();
    const auto handler = page_.validationHandler_.Get();
    if (!step)
        throw JsApiInvalidUsageException(u"The wizard has no step on screen."_s);
    WizardPageModel::Holder holder{.Id = step->Id()};
    if (handler)
        handler->Validate(holder);
    // A background run that a newer validation or a move overtook changes nothing.
    const auto isCurrent = [this, ticket, isBackground] {
        return !isBackground || (ticket.IsCurrent() && movesRunning_ == 0);
    };
    WizardStepDataStore& store = page_.stepData_;
    const auto first = std::dynamic_pointer_cast<IFirstStepModel>(step);
    const auto intermediate = std::dynamic_pointer_cast<IIntermediateStepModel>(step);
    std::exception_ptr failure;
    try {
        if (!holder.IsValid) {
            if (intermediate)
                co_await intermediate->CustomValidateFuncAsync(page_.context_, store.AsList(), false);
            if (isCurrent())
                ShowMessage(Texts::General(u"EditPageSnackbarMessage_Validation_Invalid"_s));
            co_return false;
        }
        // The script sees the step's values among the others before the store takes them: a verdict that comes
        // too late must leave the store as it is.
        WizardStepDataStore withStep = first ? WizardStepDataStore() : store;
        withStep.AddOrUpdate(holder);
        JsObjectPtr answer;
        if (first)
            answer = co_await first->CustomValidateFuncAsync(withStep.AsList());
        else if (intermediate)
            answer = co_await intermediate->CustomValidateFuncAsync(page_.context_, withStep.AsList(), true);
        if (!answer)
            throw JsApiInvalidUsageException(u"Result of the ValidatePageResult must be defined."_s);
        const JsValidatePageResult verdict = JsValidatePageResult::FromScript(*answer);
        if (!isCurrent())
            co_return false;
        if (first)
            store.Clear();
        if (verdict.Result == u"valid") {
            store.AddOrUpdate(std::move(holder));
            if (handler)
                handler->SetValidationFeedback(std::nullopt);
            co_return true;
        }
        store.Remove(step->Id());
        if (verdict.EditMessages && handler)
            handler->SetValidationFeedback(verdict.EditMessages);
        if (customValidationFailed)
            customValidationFailed(verdict);
        co_return false;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!isCurrent()) {
        Log::LogErrorException(failure, u"A wizard validation that a newer one overtook failed"_s);
        co_return false;
    }
    if (first)
        store.Clear();
    store.Remove(step->Id());
    co_await page_.HandleCustomizingExceptionAsync(failure);
    co_return false;
}

} // namespace Korvid
