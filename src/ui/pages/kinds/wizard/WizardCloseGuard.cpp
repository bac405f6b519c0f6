/*
 * Decides whether a closing wizard may go, and runs the step's action with "close" on the way.
 * Without saving on close, or on a step that cannot save, the page closes at once. Changed input
 * is validated first: valid input is saved, invalid input leads to a question. Unchanged input
 * skips validation but still runs the action. An exception in any of this goes to the page's error
 * handling and keeps the wizard open.
 */
#include "ui/pages/kinds/wizard/WizardCloseGuard.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "ui/pages/kinds/wizard/WizardPageModel.h"
#include "ui/pages/kinds/wizard/steps/IStepModel.h"
#include "ui/pages/kinds/wizard/steps/IStepWithSave.h"

namespace Korvid {

Task<> WizardCloseGuard::RunStepActionAsync(IStepWithSave& step, SaveContext why) {
    // What the action answers does not keep the page: it is left whatever the step says.
    if (step.HasActionAsyncFuncAsync())
        co_await step.ActionAsyncFuncAsync(page_.context_, page_.stepData_.AsList(), why);
}

QList<DialogOption> WizardCloseGuard::CloseDialogOptions() {
    return {DialogOption{.Caption = Texts::General(u"WizardPageLeaveOptionLeave"_s),
                         .Id = LeaveOptionId.toString(),
                         .Color = ColorStyle::Primary},
            DialogOption{.Caption = Texts::General(u"WizardPageLeaveOptionCancel"_s),
                         .Id = CancelOptionId.toString(),
                         .Color = ColorStyle::Primary,
                         .IsCancel = true}};
}

Task<bool> WizardCloseGuard::ActionBeforeCloseAsync() {
    // Holds the page, and so the reference page_, across the awaits below.
    const auto self = Shared(&page_);
    const auto step = std::dynamic_pointer_cast<IStepWithSave>(page_.CurrentStep());
    if (!page_.doSaveOnBackAndClose_ || !step)
        co_return true;
    const WizardStepValidation::MoveScope move(page_.validation_);
    co_await page_.inputs_.EnsureEditValidationElementsInitializedAsync();
    std::exception_ptr failure;
    try {
        const auto handler = page_.validationHandler_.Get();
        if (handler && !handler->IsCurrentValueEqualsInitialValue()) {
            if (co_await page_.ValidateStepElementsAsync(&WizardStepValidation::ShowVerdict)) {
                co_await RunStepActionAsync(*step, SaveContext::close);
                co_return true;
            }
            const std::optional<DialogOption> choice = co_await Service::ViewServices->ShowSelectionDialogAsync(
                Texts::General(u"WizardPageLeaveTitle"_s), QString(), CloseDialogOptions());
            // A dialog dismissed without a choice counts as cancel. Leaving closes without running
            // the step's action.
            co_return choice && choice->Id != CancelOptionId;
        }
        page_.inputs_.StoreUnchangedStep();
        co_await RunStepActionAsync(*step, SaveContext::close);
        co_return true;
    } catch (...) {
        // Kept for later because a catch block cannot contain co_await.
        failure = std::current_exception();
    }
    co_await page_.HandleCustomizingExceptionAsync(failure);
    co_return false;
}

} // namespace Korvid
