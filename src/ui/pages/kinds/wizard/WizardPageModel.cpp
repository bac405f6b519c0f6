/*
 * Reads the script's options, sets up the header, the tab and the two buttons, and passes moves,
 * validation, input and closing on to the collaborators. `DoUpdateAsync` starts it: it fills the
 * options through `Init` and lets the navigation show the welcome or the first listed step.
 * `GetWizardStepsAsync` and `SaveAsync` hand the stored step data to the script. `SetCurrentStep`
 * and `SetNewTab` are separate, so a step may come on screen while the tab of an earlier one stays
 * current.
 */
#include "ui/pages/kinds/wizard/WizardPageModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/headers/wizard/WizardHeaderModel.h"
#include "ui/pages/kinds/wizard/steps/IIntermediateStepModel.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

namespace {

// Words the error of `GetWizardStepsAsync`. Arrays never get here, a promise comes out as "an
// object", and what passes all the checks is called a number.
QString DescribeStepsResult(const Value& steps) {
    if (steps.IsUndefined())
        return u"undefined"_s;
    if (steps.IsNull())
        return u"null"_s;
    if (const JsObjectPtr object = AsJsObject(steps))
        return object->IsFunction() ? u"a function"_s : u"an object"_s;
    if (steps.IsString())
        return u"a text"_s;
    return steps.IsBool() ? u"a flag"_s : u"a number"_s;
}

/// None or an empty text is the default look; a word that names neither look is a mistake of the script, which the
/// set-up refuses rather than showing a look that the script did not ask for.
WizardPageModel::WizardColorStyle ParseColorStyle(const QString& word) {
    // Case does not matter but blanks do: "Neutral" is accepted, while " neutral" reaches the
    // throw.
    if (word.isEmpty() || word.compare(u"positive", Qt::CaseInsensitive) == 0)
        return WizardPageModel::WizardColorStyle::Positive;
    if (word.compare(u"neutral", Qt::CaseInsensitive) == 0)
        return WizardPageModel::WizardColorStyle::Neutral;
    throw ArgumentException(
        u"'%1' is no colour style of the wizard page: it is \"positive\" or \"neutral\""_s.arg(Excerpt(word)));
}

} // namespace

// Leaves a page that has an empty tab, a header and both buttons but no step; the options are read
// only at the first update.
WizardPageModel::WizardPageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri)
    : BasePageModel(intrinsicPageStructure, std::move(navigationUri)) {
    currentTab_.Set(Make<Korvid::TabModel>());
    SetElementStyle(ElementStyle::Wrapped);
    SetAreTabsSwipeable(false);
    // The page is held weakly, so the callback does not keep it alive. Once the page has gone the
    // answer is true, and nothing holds up the closing.
    SetActionBeforeClose([page = std::weak_ptr<const void>(Lifetime()), this] {
        return page.expired() ? TaskFromResult(true) : ActionBeforeCloseAsync();
    });
    // `Init` and `SetCurrentStep` use `WizardHeader()` without a null check, so the header has to
    // be in place before either runs.
    SetHeaderModel(Make<WizardHeaderModel>());
    nextButton_ = Make<ImageButtonExModel>();
    nextButton_->SetId(u"nextButton"_s);
    nextButton_->SetIsVisible(true);
    // What Next does is looked up when it is pressed, so the button is never bound to a step that has gone.
    nextButton_->SetActionAsync(
        [this, page = Lifetime()](QQuickItem*) { return page.expired() ? Task<>() : navigation_.NextAsync(); });
    backButton_ = Make<ImageButtonExModel>();
    backButton_->SetId(u"backButton"_s);
    backButton_->SetActionAsync(
        [this, page = Lifetime()](QQuickItem*) { return page.expired() ? Task<>() : navigation_.BackAsync(); });
    // Sends the tab set above through `SetNewTab` so that it gets a validation handler too.
    SetNewTab(CurrentTab());
}

WizardPageModel::~WizardPageModel() = default;

// Null when the header is of another kind.
std::shared_ptr<IWizardHeaderModel> WizardPageModel::WizardHeader() const {
    return std::dynamic_pointer_cast<IWizardHeaderModel>(HeaderModel());
}

const QList<std::shared_ptr<IIntermediateStepModel>>& WizardPageModel::IntermediateSteps() const {
    return navigation_.IntermediateSteps();
}

// Looks only at models that already exist and does not wait for any: a slot whose model is still
// to come is missing from the result until it has arrived.
ObjectList<ICustomElementModel> WizardPageModel::ValidationElements() const {
    ObjectList<ICustomElementModel> edits;
    if (const auto tab = CurrentTab()) {
        for (const auto& slot : tab->CustomModels()) {
            if (PageElementsValidationHandler::EditOf(slot->Model()))
                edits.append(slot);
        }
    }
    return edits;
}

// Options and the first update

void WizardPageModel::Init(const IJsObject& props) {
    Value context;
    std::optional<QString> colorStyle, finishCaption;
    std::optional<bool> saveOnBackAndClose;
    JsObjectPtr saveAsync, getFirstContent, getSteps, getFinalContent;
    props.GetProperties("context", context, "colorStyle", colorStyle, "finishCaption", finishCaption, "saveAsync",
                        saveAsync, "saveOnBackAndClose", saveOnBackAndClose, "getFirstContent", getFirstContent,
                        "getSteps", getSteps, "getFinalContent", getFinalContent);
    // This check and the parsing of the colour style throw before any option is stored, so refused
    // options leave the fields as they were. Declaring neither function is valid and gives a
    // wizard without welcome and closing steps.
    if (bool(getFirstContent) != bool(getFinalContent)) {
        throw JsApiInvalidUsageException(
            u"'getFirstContent' and 'getFinalContent' must be either both declared or both undefined!"_s);
    }
    colorStyle_ = ParseColorStyle(colorStyle.value_or(QString()));
    context_ = std::move(context);
    WizardHeader()->SetColorStyle(colorStyle_ == WizardColorStyle::Neutral ? u"neutral" : u"positive");
    // Only an absent caption is replaced here. A blank one such as "  " is kept, and
    // `WizardNextAction::For` puts the default word in its place.
    finishCaption_ = finishCaption ? *finishCaption : Texts::General(u"WizardPageFinishButton"_s);
    doSaveOnBackAndClose_ = saveOnBackAndClose.value_or(false);
    saveAsync_ = std::move(saveAsync);
    getSteps_ = std::move(getSteps);
    getFirstContent_ = std::move(getFirstContent);
    getFinalContent_ = std::move(getFinalContent);
    // One function stands for both, since the check above has made sure that they come together.
    SetIsGeneralMode(bool(getFirstContent_));
    // The default state is `Start`, with nothing saved and no earlier step: Next gets its general
    // caption and Back is hidden.
    navigation_.Show({});
}

// Checks for a step before and after taking the lock: the first check spares a finished wizard the
// wait, the second stops an update that queued behind the one that set it up. If that one failed
// before showing a step, the next update reads the options again.
Task<> WizardPageModel::DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) {
    const auto self = Shared(this);
    if (CurrentStep())
        co_return;
    const auto guard = co_await updateMutex_.LockAsync();
    // A second update that waited for the first finds the wizard set up.
    if (CurrentStep())
        co_return;
    // Outside the try, so a mistake in the options goes to the caller as an exception instead of
    // to the error page from here.
    Init(*intrinsicPageStructure->GetOrEmpty("props"));
    std::exception_ptr failure;
    try {
        if (IsGeneralMode())
            co_await navigation_.ShowWelcomeAsync(std::move(pageInitialized));
        else
            co_await navigation_.HandleIntermediateStepsAsync();
    } catch (...) {
        // Kept for after the block, since a catch handler cannot `co_await`. The lock is still
        // held while the error page is shown.
        failure = std::current_exception();
    }
    if (failure)
        co_await HandleCustomizingExceptionAsync(failure);
}

// A missing `getSteps` is reported only here, when the steps are needed, and not in `Init`.
Task<JsObjectPtr> WizardPageModel::GetWizardStepsAsync() {
    if (!getSteps_)
        throw JsApiInvalidUsageException(u"The wizard page has no getSteps function."_s);
    // The script gets the context and what has been stored so far, so the list of steps can depend
    // on the welcome's input.
    const Value steps = co_await SnapshotAsync(
        co_await getSteps_->CallSynchronousThisAsync({context_, ToScriptArray(stepData_.AsList())}));
    // Anything else, a promise above all, would end the wizard with a save of nothing and no word of why.
    if (const JsObjectPtr array = AsJsObject(steps); array && array->IsArray())
        co_return array;
    throw JsApiInvalidUsageException(
        u"The getSteps function of the wizard page must return an array of steps, not %1. It is called "
        u"synchronously, so it cannot be async or return a promise."_s.arg(DescribeStepsResult(steps)));
}

// Without a `saveAsync` the save counts as done. What the script returns is ignored; only an
// exception makes the result false, after the error page has been shown.
Task<bool> WizardPageModel::SaveAsync() {
    if (!saveAsync_)
        co_return true;
    std::exception_ptr failure;
    try {
        co_await saveAsync_->CallAsyncThisAsync(
            {context_, ToScriptArray(stepData_.AsList()), SaveContextName(SaveContext::next)});
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    co_await HandleCustomizingExceptionAsync(failure);
    co_return false;
}

PageServices WizardPageModel::Services() const {
    const auto host = CustomPageModel();
    return host ? host->Services() : PageServices();
}

// The step on screen

void WizardPageModel::SetCurrentStep(std::shared_ptr<IStepModel> step) {
    // `step` must not be null. The old step hears that it is hidden before the new one hears that
    // it is visible.
    if (const auto old = CurrentStep())
        old->NotifyStepGetHidden();
    step->NotifyGetVisible();
    SetCurrentWizardStepType(step->StepType());
    currentStep_.Set(step);
    // Raised after the step and its type are set, so whoever reacts to the count finds the new
    // step in place. It also rises when the same step is set again.
    SetStepChanges(StepChanges() + 1);
    WizardHeader()->SetTitle(step->Title());
    WizardHeader()->ProgressBarModel()->SetTitle(step->Id(), step->Title());
    Log::LogDebug("'{}': Step '{}' is on screen", Id(), step->Id());
}

// The order matters: auto-validation stops and the old handler goes before the tab changes, so the
// old handler is not left to judge the new tab's edits.
void WizardPageModel::SetNewTab(std::shared_ptr<Korvid::TabModel> tab) {
    validation_.SetAutoValidationOn(false);
    DisposeValidationHandler();
    currentTab_.Set(std::move(tab));
    // The handler gets a function and not a list, so slots whose models arrive later are found
    // when it asks again.
    auto handler = Make<PageElementsValidationHandler>([this] { return ValidationElements(); }, *this);
    // Has to come before the handler is moved into `validationHandler_`, which leaves the local
    // pointer empty.
    validCommit_ = handler->OnValidFinalizeElement.Subscribe([this] { validation_.OnValidFinalizeElement(); });
    validationHandler_.Set(std::move(handler));
}

void WizardPageModel::DisposeValidationHandler() {
    validCommit_ = {};
    validationHandler_.Set(nullptr);
}

// The input is given back only after the call that shows the error page has completed.
Task<> WizardPageModel::HandleCustomizingExceptionAsync(std::exception_ptr exception) {
    const auto self = Shared(this);
    co_await Service::ViewServices->ShowErrorOnErrorPageAsync(std::move(exception));
    navigation_.ReleaseInputBlock();
}

// Only the step on screen is told, and before the navigation, which may close a wizard that has
// already ended. Hiding, by contrast, goes to every step made.
void WizardPageModel::NotifyGetVisible() {
    if (const auto step = CurrentStep())
        step->NotifyGetVisible();
    navigation_.NotifyPageShown();
}

Task<> WizardPageModel::NotifyGetHiddenAsync(bool isClose) {
    return navigation_.NotifyStepsHiddenAsync(isClose);
}

// What the collaborators do

Task<> WizardPageModel::NextButtonCommandAsync() {
    // The same path as the button's own action, so both obey the navigation's current state.
    return navigation_.NextAsync();
}

bool WizardPageModel::IsAutoValidationOn() const {
    return validation_.IsAutoValidationOn();
}

Task<bool>
WizardPageModel::ValidateStepElementsAsync(std::function<void(const JsValidatePageResult&)> customValidationFailed) {
    return validation_.ValidateAsync(std::move(customValidationFailed));
}

Task<Value> WizardPageModel::GetDataAsync() {
    return inputs_.GetDataAsync();
}

Task<> WizardPageModel::UpdateDataAsync(ValueMap values) {
    return inputs_.UpdateDataAsync(std::move(values));
}

// Collecting comes first because it writes the edits on screen into `stepData_`; comparing without
// it would miss what was typed since the last move.
Task<bool> WizardPageModel::GetDoInputsHaveChangedAsync() {
    const auto self = Shared(this);
    co_await inputs_.GetWizardPageDataAsArrayForAllStepsAsync();
    co_return stepData_.HaveInputsChanged();
}

Task<bool> WizardPageModel::ActionBeforeCloseAsync() {
    return closeGuard_.ActionBeforeCloseAsync();
}

Task<Value> WizardPageModel::ExecuteOnCloseWithPendingDataInternalAsync(JsObjectPtr onCloseWithPendingData,
                                                                        BusinessObjectMap affectedBusinessObjects) {
    const auto self = Shared(this);
    const WizardPageDataList data = co_await inputs_.GetWizardPageDataAsArrayForAllStepsAsync();
    // Read after the await, so the id is that of the step on screen when the script is called.
    const auto step = CurrentStep();
    co_return co_await onCloseWithPendingData->CallAsyncThisAsync(
        {AffectedBusinessObjectsValue(affectedBusinessObjects), ToScriptArray(data),
         step ? Value(step->Id()) : Value::Null()});
}

} // namespace Korvid
