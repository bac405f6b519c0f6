#include "ui/pages/kinds/wizard/WizardNavigation.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/tasks/TaskCombinators.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "navigation/INavigationManager.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/pages/headers/wizard/IWizardHeaderModel.h"
#include "ui/pages/kinds/wizard/WizardPageModel.h"
#include "ui/pages/kinds/wizard/steps/FinalStepModel.h"
#include "ui/pages/kinds/wizard/steps/FirstStepModel.h"
#include "ui/pages/kinds/wizard/steps/IIntermediateStepModel.h"
#include "ui/pages/kinds/wizard/steps/StepFactory.h"
#include "ui/pages/segments/tabs/TabModel.h"

#include <QScopeGuard>

#include <utility>

namespace Korvid {

namespace {

bool HandleActionResult(const ActionResult& result) {
    if (result.IsValid())
        return true;
    WizardStepValidation::ShowMessage(result.Message());
    return false;
}

} // namespace

/// Keeps the user's input away from the pages while a move runs, and gives it back however the move ends.
class WizardNavigation::InputBlock {
public:
    explicit InputBlock(WizardNavigation& navigation) : navigation_(navigation), move_(navigation.page_.validation_) {
        navigation_.inputBlocker_ = {};
        navigation_.inputBlocker_ = Service::Navigation->BlockInput();
    }
    ~InputBlock() { navigation_.ReleaseInputBlock(); }

private:
    WizardNavigation& navigation_;
    const WizardStepValidation::MoveScope move_;
};

WizardNavigation::WizardNavigation(WizardPageModel& page) : page_(page) {}

WizardNavigation::~WizardNavigation() = default;

// The buttons

WizardNextAction WizardNavigation::NextAction() const {
    return WizardNextAction::For(state_, page_.finishCaption_);
}

void WizardNavigation::Show(WizardNavigationState state) {
    state_ = std::move(state);
    const WizardNextAction action = NextAction();
    page_.nextButton_->SetCaption(action.Caption);
    page_.SetNextButtonHint(action.Hint);
    page_.backButton_->SetIsVisible(action.IsBackVisible);
}

Task<> WizardNavigation::NextAsync() {
    const auto self = Shared(&page_);
    // Says when a press was taken and when its move ended, however long that takes: a tap that came to nothing, or
    // whose step stayed, can be tried again, and one whose move is under way must not be, as it would move on from
    // the step that comes.
    Log::LogDebug("'{}': Next pressed on step '{}'", page_.Id(), StepOnScreen());
    const auto log =
        qScopeGuard([this] { Log::LogDebug("'{}': Next ended on step '{}'", page_.Id(), StepOnScreen()); });
    switch (NextAction().Command) {
    case WizardNextCommand::LeaveWelcome:
        co_await LeaveWelcomeAsync();
        break;
    case WizardNextCommand::LeaveStep:
        co_await LeaveStepAsync();
        break;
    case WizardNextCommand::Close:
        co_await CloseAsync();
        break;
    case WizardNextCommand::None:
        break;
    }
}

QString WizardNavigation::StepOnScreen() const {
    const auto step = page_.CurrentStep();
    return step ? step->Id() : QString();
}

void WizardNavigation::ShowStepState(const IIntermediateStepModel& step) {
    Show({.Stage = intermediateSteps_.size() == wizardSteps_.size() ? WizardStage::LastStep : WizardStage::Step,
          .HasEarlierStep = page_.IsGeneralMode() || page_.Tabs().size() > 1,
          .StepHint = step.NextButtonHint()});
}

Task<> WizardNavigation::CloseAsync() {
    const auto self = Shared(&page_);
    const auto final = finalStep_;
    const InputBlock block(*this);
    co_await final->ActionAsync();
    // Before the block lifts: a tap that it held meanwhile was aimed at the action that has run, as one held while a
    // step was left is aimed at the step that went, and the tap gate drops both. A tap after this one runs it again.
    page_.SetStepChanges(page_.StepChanges() + 1);
}

// The welcome

Task<> WizardNavigation::ShowWelcomeAsync(Task<> pageInitialized) {
    const auto self = Shared(&page_);
    auto first = co_await FirstStepModel::CreateAsync(page_.Id(), page_.getFirstContent_, page_.context_,
                                                      page_.Services(), std::move(pageInitialized));
    firstStep_ = first;
    const ChangeBatch batch;
    page_.SetCurrentStep(first);
    page_.ClearTabs();
    page_.SetTabs({first->TabModel()});
    page_.SetSelectedTabId(first->Id());
    page_.SetNewTab(first->TabModel());
    Show({.Stage = WizardStage::Welcome});
}

// Next

template <class Step>
Task<bool> WizardNavigation::RunLeavingActionAsync(std::shared_ptr<Step> step) {
    const auto self = Shared(&page_);
    if (!step->HasActionAsyncFuncAsync())
        co_return true;
    step->NotifyStepGetHidden();
    const ActionResult result =
        co_await step->ActionAsyncFuncAsync(page_.context_, page_.stepData_.AsList(), SaveContext::next);
    if (HandleActionResult(result))
        co_return true;
    step->NotifyGetVisible();
    co_return false;
}

Task<> WizardNavigation::LeaveWelcomeAsync() {
    const auto self = Shared(&page_);
    const InputBlock block(*this);
    // Null before the welcome came, and in a wizard without one, whose Next comes here until its first form is shown.
    const auto first = firstStep_;
    std::exception_ptr failure;
    try {
        page_.validation_.SetAutoValidationOn(true);
        if (!co_await page_.ValidateStepElementsAsync(&WizardStepValidation::ShowVerdict))
            co_return;
        if (first && !co_await RunLeavingActionAsync(first))
            co_return;
        co_await HandleIntermediateStepsAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The welcome step stays, if the wizard ever got one; what the failed pass made goes.
    RollBackTo(nullptr);
    if (first && page_.CurrentStep() == first)
        first->NotifyGetVisible();
    co_await page_.HandleCustomizingExceptionAsync(failure);
}

Task<> WizardNavigation::HandleIntermediateStepsAsync() {
    const auto self = Shared(&page_);
    const JsObjectPtr steps = co_await page_.GetWizardStepsAsync();
    const ValueList items = co_await steps->ToArrayAsync();
    if (!items.isEmpty()) {
        for (const Value& item : items) {
            if (!AsJsObject(item))
                throw JsApiInvalidUsageException(u"A step of getSteps must be an object."_s);
        }
        wizardSteps_ = items;
        CreateNewProgressBar();
        intermediateSteps_.clear();
        if (const auto step = co_await GetNextStepAsync()) {
            page_.WizardHeader()->ProgressBarModel()->SelectActive(step->Id());
            SetNextStep(step);
            co_return;
        }
    }
    if (!co_await GoToFinalStepAsync()) {
        // The page's save failed: the wizard stays where it was, with the steps of this pass taken back.
        RollBackTo(nullptr);
        if (const auto step = page_.CurrentStep())
            step->NotifyGetVisible();
    }
}

void WizardNavigation::CreateNewProgressBar() {
    QStringList ids;
    for (const Value& definition : wizardSteps_) {
        const QString id = AsJsObject(definition)->GetOr("id", QString());
        if (id.isEmpty())
            throw JsApiInvalidUsageException(u"WizardStep ID cannot be null!"_s);
        if (ids.contains(id))
            throw JsApiInvalidUsageException(u"WizardStep ID must be unique!"_s);
        ids.append(id);
    }
    page_.WizardHeader()->GenerateNewProgressBar(ids, page_.colorStyle_ == WizardPageModel::WizardColorStyle::Positive
                                                          ? ApplicationStyle::General_IntensityWhite
                                                          : ApplicationStyle::Positive_Intensity400);
}

Task<std::shared_ptr<IIntermediateStepModel>> WizardNavigation::GetNextStepAsync() {
    const auto self = Shared(&page_);
    while (intermediateSteps_.size() < wizardSteps_.size()) {
        // The step's elements wait until the wizard has shown or skipped it; dropping the signal cancels them.
        const TaskCompletionSource<> placed;
        const auto step = co_await StepFactory::CreateIntermediateAsync(
            page_.Id(), AsJsObject(wizardSteps_[intermediateSteps_.size()]), page_.context_, page_.stepData_.AsList(),
            page_.Services(), placed.GetTask());
        intermediateSteps_.append(step);
        if (!step->ShouldSkip()) {
            placed.SetCompleted();
            co_return step;
        }
        page_.WizardHeader()->ProgressBarModel()->SetSkipped(step->Id());
        page_.stepData_.AddOrUpdate({.Id = step->Id()});
        placed.SetCompleted();
    }
    co_return nullptr;
}

void WizardNavigation::SetNextStep(const std::shared_ptr<IIntermediateStepModel>& step) {
    const ChangeBatch batch;
    page_.SetCurrentStep(step);
    ObjectList<ITabModel> tabs = page_.Tabs();
    tabs.append(step->TabModel());
    page_.SetTabs(std::move(tabs));
    page_.SetNewTab(step->TabModel());
    page_.SetSelectedTabId(step->Id());
    ShowStepState(*step);
}

Task<> WizardNavigation::LeaveStepAsync() {
    const auto self = Shared(&page_);
    const InputBlock block(*this);
    std::shared_ptr<IIntermediateStepModel> step;
    std::exception_ptr failure;
    try {
        page_.validation_.SetAutoValidationOn(true);
        if (!co_await page_.ValidateStepElementsAsync(&WizardStepValidation::ShowVerdict))
            co_return;
        if (intermediateSteps_.isEmpty())
            throw JsApiInvalidUsageException(u"The wizard has no step on screen."_s);
        step = intermediateSteps_.last();
        if (!co_await RunLeavingActionAsync(step))
            co_return;
        if (const auto next = co_await GetNextStepAsync()) {
            page_.WizardHeader()->ProgressBarModel()->SelectActive(next->Id());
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
        RollBackTo(step);
        step->NotifyGetVisible();
    }
    co_await page_.HandleCustomizingExceptionAsync(failure);
}

void WizardNavigation::RollBackTo(const std::shared_ptr<IIntermediateStepModel>& onScreen) {
    const qsizetype keep = onScreen ? intermediateSteps_.indexOf(onScreen) + 1 : 0;
    const auto progress = page_.WizardHeader()->ProgressBarModel();
    while (intermediateSteps_.size() > keep) {
        const auto made = intermediateSteps_.takeLast();
        page_.stepData_.Remove(made->Id());
        progress->SetNew(made->Id());
    }
    if (onScreen)
        page_.stepData_.RemoveTill(onScreen->Id());
    else if (page_.CurrentStep() == firstStep_)
        page_.WizardHeader()->GenerateNewProgressBar({}, ApplicationStyle::General_IntensityWhite);
}

// The end of the steps

Task<bool> WizardNavigation::GoToFinalStepAsync() {
    const auto self = Shared(&page_);
    if (const auto step = page_.CurrentStep())
        step->NotifyStepGetHidden();
    if (!co_await page_.SaveAsync())
        co_return false;
    // From here on the input is saved, and neither button may offer that again, whatever follows.
    WizardNavigationState saved = state_;
    saved.IsSaved = true;
    Show(std::move(saved));
    // The back key leaves a page whatever its input block holds. Once the user has left the wizard there is nothing
    // to show, and going back would close the page that the user went to.
    if (isClosed_)
        co_return true;
    std::exception_ptr failure;
    try {
        if (!page_.IsGeneralMode()) {
            // The first update runs while the navigation makes the page, before the page is on its stack: going back
            // then waits for that navigation, which waits for this update. The wizard closes once it is on screen.
            if (isShown_)
                co_await Service::Navigation->GoBackFromAsync(page_.NavigationUri(), true, true);
            else
                closesWhenShown_ = true;
            co_return true;
        }
        const TaskCompletionSource<> placed;
        const auto final =
            co_await FinalStepModel::CreateAsync(page_.Id(), page_.getFinalContent_, page_.context_,
                                                 page_.stepData_.AsList(), page_.Services(), placed.GetTask());
        finalStep_ = final;
        const ChangeBatch batch;
        page_.WizardHeader()->GenerateNewProgressBar({}, ApplicationStyle::General_IntensityWhite);
        page_.SetCurrentStep(final);
        ObjectList<ITabModel> tabs = page_.Tabs();
        tabs.append(final->TabModel());
        page_.SetTabs(std::move(tabs));
        // The closing step has nothing to validate; the tab of the last form stays current.
        page_.DisposeValidationHandler();
        page_.SetSelectedTabId(final->Id());
        Show({.Stage = WizardStage::Closing, .IsSaved = true, .CloseCaption = final->NextButtonCaption()});
        placed.SetCompleted();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The closing step that cannot be shown is on the error page; the saved wizard closes, as it would without
        // one. Until the navigation has taken it, the step on screen follows its content again.
        if (const auto step = page_.CurrentStep())
            step->NotifyGetVisible();
        if (page_.IsGeneralMode() && !isClosed_)
            if (const std::exception_ptr closing =
                    co_await ErrorOf(Task<>(Service::Navigation->GoBackFromAsync(page_.NavigationUri(), true, true))))
                Log::LogErrorException(closing, u"The saved wizard could not close"_s);
        co_await page_.HandleCustomizingExceptionAsync(failure);
    }
    co_return true;
}

// Back

Task<> WizardNavigation::BackAsync() {
    const auto self = Shared(&page_);
    const InputBlock block(*this);
    std::exception_ptr failure;
    try {
        if (intermediateSteps_.isEmpty())
            throw JsApiInvalidUsageException(u"The wizard has no step on screen."_s);
        const auto left = intermediateSteps_.last();
        if (page_.doSaveOnBackAndClose_) {
            const auto handler = page_.validationHandler_.Get();
            if (handler && !handler->IsCurrentValueEqualsInitialValue()) {
                QString message;
                const bool isValid = co_await page_.ValidateStepElementsAsync(
                    [&message](const JsValidatePageResult& verdict) { message = verdict.Message; });
                if (!isValid) {
                    WizardStepValidation::ShowMessage(Texts::General(u"WizardPageLeaveTitle"_s) + u"\n"_s +
                                                      JsValidatePageResult::ReasonOf(message));
                    co_return;
                }
            } else {
                page_.inputs_.StoreUnchangedStep();
            }
            if (left->HasActionAsyncFuncAsync())
                co_await left->ActionAsyncFuncAsync(page_.context_, page_.stepData_.AsList(), SaveContext::back);
        }
        const ChangeBatch batch;
        if (const auto previous = GetPreviousStep()) {
            page_.SetCurrentStep(previous);
            page_.WizardHeader()->ProgressBarModel()->SelectActive(previous->Id());
            page_.SetSelectedTabId(previous->Id());
            page_.RemoveTab(left->TabModel());
            ShowStepState(*previous);
        } else if (page_.IsGeneralMode()) {
            page_.SetCurrentStep(firstStep_);
            page_.WizardHeader()->GenerateNewProgressBar({}, ApplicationStyle::General_IntensityWhite);
            page_.SetSelectedTabIndex(0);
            page_.RemoveTab(left->TabModel());
            Show({.Stage = WizardStage::Welcome});
        }
        page_.SetNewTab(page_.CurrentStep()->TabModel());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await page_.HandleCustomizingExceptionAsync(failure);
}

std::shared_ptr<IIntermediateStepModel> WizardNavigation::GetPreviousStep() {
    while (!intermediateSteps_.isEmpty()) {
        page_.stepData_.Remove(intermediateSteps_.takeLast()->Id());
        if (intermediateSteps_.isEmpty())
            return nullptr;
        if (!intermediateSteps_.last()->ShouldSkip())
            return intermediateSteps_.last();
    }
    return nullptr;
}

// Showing and hiding

void WizardNavigation::NotifyPageShown() {
    isShown_ = true;
    if (std::exchange(closesWhenShown_, false) && !isClosed_)
        Detach(Task<>(Service::Navigation->GoBackFromAsync(page_.NavigationUri(), true, true)));
}

Task<> WizardNavigation::NotifyStepsHiddenAsync(bool isClose) {
    const auto self = Shared(&page_);
    if (isClose)
        isClosed_ = true;
    if (firstStep_)
        co_await firstStep_->NotifyGetHiddenAsync(isClose);
    if (finalStep_)
        co_await finalStep_->NotifyGetHiddenAsync(isClose);
    const auto steps = intermediateSteps_;
    for (auto step = steps.crbegin(); step != steps.crend(); ++step)
        co_await (*step)->NotifyGetHiddenAsync(isClose);
}

} // namespace Korvid
