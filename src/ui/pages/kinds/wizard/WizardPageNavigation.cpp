// Moving between the steps of a wizard: Next on the welcome and on an intermediate step, the end of the steps, and
// Back.

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/pages/headers/wizard/IWizardHeaderModel.h"
#include "ui/pages/kinds/wizard/WizardPageModel.h"
#include "ui/pages/kinds/wizard/steps/IFirstStepModel.h"
#include "ui/pages/kinds/wizard/steps/IIntermediateStepModel.h"
#include "ui/pages/kinds/wizard/steps/StepFactory.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

namespace {

// A step hint such as Address becomes (Address); an empty one gives a null string, so the button
// never shows bare parentheses.
QString Hint(const QString& stepHint) {
    return stepHint.isEmpty() ? QString() : u"("_s + stepHint + u")"_s;
}

} // namespace

/// Keeps the user's input away from the pages while a move runs, and gives it back however the move ends.
class WizardPageModel::InputBlock {
public:
    explicit InputBlock(WizardPageModel& page) : page_(page), move_(page) {
        // Whatever the member still holds is let go before a new block is asked for, so two blocks
        // never overlap here.
        page_.inputBlocker_ = {};
        page_.inputBlocker_ = Service::Navigation->BlockInput();
    }
    // The destructor body runs before move_ is destroyed, so the input comes back while the
    // MoveScope still stands.
    ~InputBlock() { page_.ReleaseInputBlock(); }

private:
    WizardPageModel& page_;
    const MoveScope move_;
};

void WizardPageModel::ShowSnackbar(const QString& message) {
    Service::ViewServices->ShowSnackbar(message, false);
}

// Handed to ValidateStepElementsAsync by both Next handlers. Only a null message is replaced by
// the general text; an empty one that is not null is shown as it is.
void WizardPageModel::ShowScriptVerdict(const JsValidatePageResult& verdict) {
    ShowSnackbar(verdict.Message.isNull()
                     ? Texts::General(u"EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"_s)
                     : verdict.Message);
}

// Returns false once the refusal has been shown. The caller must then stop its move and notify the
// step, already told it is hidden, that it is visible again.
bool WizardPageModel::HandleActionResult(const ActionResult& result) {
    if (result.IsValid())
        return true;
    ShowSnackbar(result.Message());
    return false;
}

// Next

Task<> WizardPageModel::NextButtonCommandAsync() {
    // Keeps the page alive across every co_await. It must be declared before the block, because
    // locals are destroyed in reverse order and the block's destructor still uses the page.
    const auto self = Shared(this);
    const InputBlock block(*this);
    const auto first = firstStepModel_;
    // C++ does not allow co_await inside a catch handler, so the exception is carried out of it
    // and dealt with after the try block.
    std::exception_ptr failure;
    try {
        isAutoValidationOn_ = true;
        if (!co_await ValidateStepElementsAsync(&WizardPageModel::ShowScriptVerdict))
            co_return;
        if (first->HasActionAsyncFuncAsync()) {
            // The step is told it is hidden before its action runs; a refused action undoes this
            // with NotifyGetVisible below.
            first->NotifyStepGetHidden();
            const ActionResult result =
                co_await first->ActionAsyncFuncAsync(context_, stepData_.AsList(), SaveContext::next);
            if (!HandleActionResult(result)) {
                first->NotifyGetVisible();
                co_return;
            }
        }
        co_await HandleIntermediateStepsAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The welcome step stays, if the wizard ever got one; what the failed pass made goes.
    RollBackTo(nullptr);
    if (first && CurrentStep() == first)
        first->NotifyGetVisible();
    co_await HandleCustomizingExceptionAsync(failure);
}

// Fetches the step definitions and shows the first step that is not skipped. An empty array and
// one whose steps are all skipped both fall through to the end of the wizard.
Task<> WizardPageModel::HandleIntermediateStepsAsync() {
    const auto self = Shared(this);
    const JsObjectPtr steps = co_await GetWizardStepsAsync();
    const ValueList items = co_await steps->ToArrayAsync();
    if (!items.isEmpty()) {
        // Each item is checked before wizardSteps_ is replaced, so an array with a wrong item
        // leaves the former definitions in place.
        for (const Value& item : items) {
            if (!AsJsObject(item))
                throw JsApiInvalidUsageException(u"A step of getSteps must be an object."_s);
        }
        wizardSteps_ = items;
        CreateNewProgressBar();
        // GetNextStepAsync uses the size of this list as its position, so clearing it makes the
        // pass start at the first definition.
        intermediateSteps_.clear();
        if (const auto step = co_await GetNextStepAsync()) {
            WizardHeader()->ProgressBarModel()->SelectActive(step->Id());
            SetNextStep(step);
            co_return;
        }
    }
    if (!co_await GoToFinalStepAsync()) {
        // The page's save failed: the wizard stays where it was, with the steps of this pass taken back.
        RollBackTo(nullptr);
        if (const auto step = CurrentStep())
            step->NotifyGetVisible();
    }
}

// All ids are checked before the header is touched: for a, b, a the third one throws and the old
// bar stays. Ids must be unique because the store, the tabs and the bar find a step by its id.
void WizardPageModel::CreateNewProgressBar() {
    QStringList ids;
    for (const Value& definition : wizardSteps_) {
        const QString id = AsJsObject(definition)->GetProperty("id").StringOr();
        if (id.isEmpty())
            throw JsApiInvalidUsageException(u"WizardStep ID cannot be null!"_s);
        if (ids.contains(id))
            throw JsApiInvalidUsageException(u"WizardStep ID must be unique!"_s);
        ids.append(id);
    }
    WizardHeader()->GenerateNewProgressBar(ids, colorStyle_ == WizardColorStyle::Positive
                                                    ? ApplicationStyle::General_IntensityWhite
                                                    : ApplicationStyle::Positive_Intensity400);
}

Task<std::shared_ptr<IIntermediateStepModel>> WizardPageModel::GetNextStepAsync() {
    const auto self = Shared(this);
    // The number of steps made so far is the index of the next definition: with one step made,
    // wizardSteps_[1] follows. Null is returned once each definition has its step.
    while (intermediateSteps_.size() < wizardSteps_.size()) {
        // The step's elements wait until the wizard has shown or skipped it; dropping the signal cancels them.
        const TaskCompletionSource<> placed;
        const auto step =
            co_await StepFactory::CreateIntermediateAsync(AsJsObject(wizardSteps_[intermediateSteps_.size()]), context_,
                                                          stepData_.AsList(), Services(), placed.GetTask());
        // Appended before the skip check, since a skipped step must count too; otherwise the loop
        // would make the same definition again and again.
        intermediateSteps_.append(step);
        if (!step->ShouldSkip()) {
            placed.SetCompleted();
            co_return step;
        }
        WizardHeader()->ProgressBarModel()->SetSkipped(step->Id());
        // A skipped step still gets an entry without values, so scripts find a record for it in
        // its place. Only then is the signal completed.
        stepData_.AddOrUpdate({.Id = step->Id()});
        placed.SetCompleted();
    }
    co_return nullptr;
}

void WizardPageModel::SetNextStep(const std::shared_ptr<IIntermediateStepModel>& step) {
    // Lives until the method returns and so spans the changes to the step, the tabs and both
    // buttons.
    const ChangeBatch batch;
    SetCurrentStep(step);
    // The tabs of earlier steps stay in the list, which lets Back select them again. Skipped steps
    // never come through here and have no tab.
    ObjectList<ITabModel> tabs = Tabs();
    tabs.append(step->TabModel());
    SetTabs(std::move(tabs));
    SetNewTab(step->TabModel());
    SetSelectedTabId(step->Id());
    // A first step that is the only tab has nothing to go back to; with a welcome tab before it
    // the count is 2 and Back appears.
    backButton_->SetIsVisible(Tabs().size() > 1);
    // Skipped steps count as well: with three definitions, the caption changes to finishCaption_
    // when the third one has been made.
    nextButton_->SetCaption(
        intermediateSteps_.size() == wizardSteps_.size() ? finishCaption_ : Texts::General(u"WizardPageNextButton"_s));
    SetNextButtonHint(Hint(step->NextButtonHint()));
    // The button's action does not keep the page alive. Once the page is gone, the check returns
    // an empty task without touching this.
    nextButton_->SetActionAsync(
        [this, page = Lifetime()](QQuickItem*) { return page.expired() ? Task<>() : NextButtonStepAsync(); });
}

Task<> WizardPageModel::NextButtonStepAsync() {
    const auto self = Shared(this);
    const InputBlock block(*this);
    // Declared outside the try block so that the error path can tell how far the move came: still
    // null means that no step was reached and nothing has to be rolled back.
    std::shared_ptr<IIntermediateStepModel> step;
    std::exception_ptr failure;
    try {
        isAutoValidationOn_ = true;
        if (!co_await ValidateStepElementsAsync(&WizardPageModel::ShowScriptVerdict))
            co_return;
        if (intermediateSteps_.isEmpty())
            throw JsApiInvalidUsageException(u"The wizard has no step on screen."_s);
        // The last step made is the one on screen, because GetNextStepAsync stops at the first
        // step that is not skipped and failed moves take their extra steps back.
        step = intermediateSteps_.last();
        if (step->HasActionAsyncFuncAsync()) {
            step->NotifyStepGetHidden();
            const ActionResult result =
                co_await step->ActionAsyncFuncAsync(context_, stepData_.AsList(), SaveContext::next);
            if (!HandleActionResult(result)) {
                step->NotifyGetVisible();
                co_return;
            }
        }
        // Even when this gives null, it may have appended skipped steps; the rollbacks below
        // remove them if the wizard cannot go on.
        if (const auto next = co_await GetNextStepAsync()) {
            WizardHeader()->ProgressBarModel()->SelectActive(next->Id());
            SetNextStep(next);
        } else if (!co_await GoToFinalStepAsync()) {
            // The page's save failed and is on the error page; the last step stays with its input.
            RollBackTo(step);
            step->NotifyGetVisible();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    if (step) {
        // Runs before the error is handled, so that the step list, the store and the progress bar
        // match the screen again by then.
        RollBackTo(step);
        step->NotifyGetVisible();
    }
    co_await HandleCustomizingExceptionAsync(failure);
}

void WizardPageModel::RollBackTo(const std::shared_ptr<IIntermediateStepModel>& onScreen) {
    // With steps A, B, C, D and B on screen, keep is 2, and D and then C are taken off. Null, or a
    // step that is not in the list, gives 0 and removes them all.
    const qsizetype keep = onScreen ? intermediateSteps_.indexOf(onScreen) + 1 : 0;
    const auto progress = WizardHeader()->ProgressBarModel();
    while (intermediateSteps_.size() > keep) {
        const auto made = intermediateSteps_.takeLast();
        stepData_.Remove(made->Id());
        progress->SetNew(made->Id());
    }
    // The entry of the step on screen is dropped as well, unless it is the first in the store,
    // which RemoveTill spares. With no such step and the welcome step current, the progress bar is
    // emptied instead.
    if (onScreen)
        stepData_.RemoveTill(onScreen->Id());
    else if (CurrentStep() == firstStepModel_)
        WizardHeader()->GenerateNewProgressBar({}, ApplicationStyle::General_IntensityWhite);
}

// False means only that SaveAsync reported failure, and the callers then roll back. An exception
// from SaveAsync passes through to them, whereas one thrown after the save is handled here and
// still gives true, so saved input is not rolled back.
Task<bool> WizardPageModel::GoToFinalStepAsync() {
    const auto self = Shared(this);
    if (const auto step = CurrentStep())
        step->NotifyStepGetHidden();
    if (!co_await SaveAsync())
        co_return false;
    // From here on the input is saved, and neither button may offer that again, whatever follows.
    backButton_->SetIsVisible(false);
    nextButton_->SetActionAsync([](QQuickItem*) { return Task<>(); });
    std::exception_ptr failure;
    try {
        // Without general mode there is no closing step: the saved wizard simply navigates back.
        if (!IsGeneralMode()) {
            co_await Service::Navigation->GoBackAsync(true, true);
            co_return true;
        }
        const TaskCompletionSource<> placed;
        const auto final = co_await StepFactory::CreateFinalAsync(getFinalContent_, context_, stepData_.AsList(),
                                                                  Services(), placed.GetTask());
        finalStepModel_ = final;
        // Opened after the last co_await of this block, so the batch is never held across a
        // suspension.
        const ChangeBatch batch;
        WizardHeader()->GenerateNewProgressBar({}, ApplicationStyle::General_IntensityWhite);
        SetCurrentStep(final);
        ObjectList<ITabModel> tabs = Tabs();
        tabs.append(final->TabModel());
        SetTabs(std::move(tabs));
        // The closing step has nothing to validate; the tab of the last form stays current.
        DisposeValidationHandler();
        SetSelectedTabId(final->Id());
        backButton_->SetIsVisible(false);
        nextButton_->SetCaption(final->NextButtonCaption());
        SetNextButtonHint(QString());
        // The captured pointer keeps the closing step alive for as long as the button holds this
        // action.
        nextButton_->SetActionAsync([final](QQuickItem*) { return final->ActionAsync(); });
        // Completed only when the step is fully in place; an exception before this line drops the
        // signal and with it the waiting elements.
        placed.SetCompleted();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The closing step that cannot be shown is on the error page; the saved wizard closes, as it would without
        // one. Until the navigation has taken it, the step on screen follows its content again.
        if (const auto step = CurrentStep())
            step->NotifyGetVisible();
        // Outside general mode the failure came from this same navigation, so it is not tried
        // again. An error while closing is only logged, which leaves the first failure to be
        // handled below.
        if (IsGeneralMode())
            if (const std::exception_ptr closing =
                    co_await ErrorOf(Task<>(Service::Navigation->GoBackAsync(true, true))))
                Log::LogErrorException(closing, u"The saved wizard could not close"_s);
        co_await HandleCustomizingExceptionAsync(failure);
    }
    co_return true;
}

// Back

Task<> WizardPageModel::BackButtonStepAsync() {
    const auto self = Shared(this);
    const InputBlock block(*this);
    std::exception_ptr failure;
    try {
        if (intermediateSteps_.isEmpty())
            throw JsApiInvalidUsageException(u"The wizard has no step on screen."_s);
        // Held here because GetPreviousStep takes the step off the list, while its tab is still
        // needed afterwards.
        const auto left = intermediateSteps_.last();
        if (doSaveOnBackAndClose_) {
            const auto handler = validationHandler_.Get();
            // Validation runs only for changed values. A step without a handler or with its
            // initial values gets an entry without values, and can be left even if it would not
            // pass.
            if (handler && !handler->IsCurrentValueEqualsInitialValue()) {
                QString message;
                // The verdict is kept rather than shown at once, so that it can be joined with the
                // leave title in a single snackbar.
                const bool isValid = co_await ValidateStepElementsAsync(
                    [&message](const JsValidatePageResult& verdict) { message = verdict.Message; });
                if (!isValid) {
                    const QString reason =
                        message.isEmpty()
                            ? Texts::General(u"EditPageSnackbarMessage_Validation_Customizing_Invalid_Default"_s)
                            : message;
                    ShowSnackbar(Texts::General(u"WizardPageLeaveTitle"_s) + u"\n"_s + reason);
                    co_return;
                }
            } else {
                StoreUnchangedStep();
            }
            // The script receives the entry of the step being left, which GetPreviousStep removes
            // right after. The result is not looked at, so only an exception stops the move here.
            if (left->HasActionAsyncFuncAsync())
                co_await left->ActionAsyncFuncAsync(context_, stepData_.AsList(), SaveContext::back);
        }
        const ChangeBatch batch;
        if (const auto previous = GetPreviousStep()) {
            SetCurrentStep(previous);
            WizardHeader()->ProgressBarModel()->SelectActive(previous->Id());
            // The tab being left is still counted. Going back from the third of three tabs keeps
            // Back visible; from the second of two it hides it, as one tab remains.
            if (!IsGeneralMode())
                backButton_->SetIsVisible(Tabs().size() > 2);
            nextButton_->SetCaption(Texts::General(u"WizardPageNextButton"_s));
            nextButton_->SetActionAsync(
                [this, page = Lifetime()](QQuickItem*) { return page.expired() ? Task<>() : NextButtonStepAsync(); });
            SetNextButtonHint(Hint(previous->NextButtonHint()));
            SetSelectedTabId(previous->Id());
            // Removed after the previous step's tab has been selected, so the selection does not
            // rest on a removed tab.
            RemoveTab(left->TabModel());
        } else if (IsGeneralMode()) {
            SetCurrentStep(firstStepModel_);
            WizardHeader()->GenerateNewProgressBar({}, ApplicationStyle::General_IntensityWhite);
            backButton_->SetIsVisible(false);
            nextButton_->SetCaption(Texts::General(u"WizardPageNextButton"_s));
            SetNextButtonHint(QString());
            // Next is the welcome command again, which asks for the steps anew and builds the
            // progress bar from them.
            nextButton_->SetActionAsync([this, page = Lifetime()](QQuickItem*) {
                return page.expired() ? Task<>() : NextButtonCommandAsync();
            });
            SetSelectedTabIndex(0);
            RemoveTab(left->TabModel());
        }
        SetNewTab(CurrentStep()->TabModel());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await HandleCustomizingExceptionAsync(failure);
}

// Drops the step on screen and its entry, then any skipped steps before it. With A, a skipped B
// and C on screen, C and B go and A is returned, its own entry kept. Null means that no
// intermediate step is left.
std::shared_ptr<IIntermediateStepModel> WizardPageModel::GetPreviousStep() {
    while (!intermediateSteps_.isEmpty()) {
        stepData_.Remove(intermediateSteps_.takeLast()->Id());
        if (intermediateSteps_.isEmpty())
            return nullptr;
        if (!intermediateSteps_.last()->ShouldSkip())
            return intermediateSteps_.last();
    }
    return nullptr;
}

} // namespace Korvid
