#include "ui/pages/kinds/wizard/steps/BaseStepModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/OwnerThread.h"
#include "navigation/IViewServices.h"
#include "packages/CustomizationPackageManager.h"
#include "packages/hotreload/HotReloadClient.h"
#include "scripting/modules/NativeFunction.h"
#include "scripting/objects/ScriptLists.h"
#include "scripting/objects/ShownValueLimits.h"
#include "ui/elements/tracking/UiUpdateEventsHelper.h"
#include "ui/pages/segments/content/ContentParser.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

namespace {

const Event<>* HotReloadOf(const PageServices& services) {
    if (!services.Packages || !services.Packages->HotReload())
        return nullptr;
    return &services.Packages->HotReload()->HotReloadOccurred;
}

} // namespace

BaseStepModel::BaseStepModel(const PageServices& services)
    : update_(NativeFunction::CreateNamed(u"update"_s, this, &BaseStepModel::UpdateStepAsync, Executor::Ui())) {
    if (services.Data) {
        updateEventsHelper_ =
            UiUpdateEventsHelper::ForManagers(HotReloadOf(services), *services.Data, services.Synchronization.get(),
                                              OwnerThread(*this).Handler([this] { UpdateStep(); }));
    }
}

BaseStepModel::~BaseStepModel() = default;

QString BaseStepModel::LogText(const QString& text) const {
    return u"'"_s + id_ + u"': "_s + text;
}

Value BaseStepModel::UpdateOptions() const {
    return ValueMap{{u"update"_s, Value(update_)}};
}

const IJsObject& BaseStepModel::PropsOf(const JsObjectPtr& structure, const QString& stepId) {
    if (!structure)
        throw JsApiInvalidUsageException(
            u"The content of the wizard step '%1' must be a UI structure object."_s.arg(stepId));
    const JsObjectPtr props = AsJsObject(structure->GetProperty("props"));
    if (!props)
        throw JsApiInvalidUsageException(u"The content of the wizard step '%1' has no props."_s.arg(stepId));
    return *props;
}

void BaseStepModel::NotifyGetVisible() {
    Log::LogDebug("BaseStep: NotifyGetVisible. {}", id_);
    isVisible_ = true;
    if (isScheduledUpdateNeeded_)
        UpdateStep();
}

Task<> BaseStepModel::NotifyGetHiddenAsync(bool isClose) {
    NotifyGetHiddenInternal();
    if (isClose) {
        isClosed_ = true;
        updateEventsHelper_.reset();
    }
    return Task<>();
}

void BaseStepModel::NotifyStepGetHidden() {
    NotifyGetHiddenInternal();
}

void BaseStepModel::NotifyGetHiddenInternal() {
    Log::LogDebug("BaseStep: NotifyGetHidden. {}", id_);
    isVisible_ = false;
}

void BaseStepModel::UpdateStep() {
    if (isUpdateInProgress_ || !isVisible_) {
        isScheduledUpdateNeeded_ = true;
        return;
    }
    isUpdateInProgress_ = true;
    Detach(RunUpdateAsync());
}

Task<> BaseStepModel::UpdateStepAsync() {
    UpdateStep();
    return Task<>();
}

// The script's own error goes on to whoever shows it: an empty step would only fail later, for no clear reason. It is
// logged there, where what follows is decided.
Task<JsObjectPtr> BaseStepModel::GetIntrinsicStepStructureAsync() {
    return ContentParser::BuildUnderGlobalLockAsync([&] { return TrackedContentAsync(Shared(this)); },
                                                    id_.isEmpty() ? u"A wizard step's content"_s
                                                                  : u"The content of the wizard step '%1'"_s.arg(id_));
}

// Holds its step: after the time limit it may go on without the update that asked for it.
Task<JsObjectPtr> BaseStepModel::TrackedContentAsync(std::shared_ptr<BaseStepModel> step) {
    const auto tracker = step->updateEventsHelper_ ? step->updateEventsHelper_->TrackQueries(step->id_) : nullptr;
    co_return ShownValueLimits::Apply(co_await step->GetContentAsync(), step->id_);
}

// Every path clears isUpdateInProgress_: a step that kept it would take no refresh again, not even after a hot reload.
Task<> BaseStepModel::RunUpdateAsync() {
    // Nobody awaits a refresh: it holds its step, which the wizard may let go while the script runs.
    const auto self = Shared(this);
    isScheduledUpdateNeeded_ = false;
    std::exception_ptr failure;
    JsObjectPtr structure;
    try {
        structure = co_await GetIntrinsicStepStructureAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        isUpdateInProgress_ = false;
        if (IsCancellation(failure)) {
            // The refresh runs at the next request, not at once: the script's content let a cancellation of the
            // client's pass, which comes again for as long as its cause stays, and the step would run it without end.
            Log::LogDebug(LogText(u"Tab update cancelled"_s));
            isScheduledUpdateNeeded_ = true;
        } else {
            Log::LogError(LogText(u"Tab get structure failed"_s));
            co_await ShowFailureOfOwnWorkAsync(failure);
        }
        co_return;
    }
    if (isScheduledUpdateNeeded_) {
        // A newer request came while the script ran: what it gave may already be out of date.
        isUpdateInProgress_ = false;
        UpdateStep();
        co_return;
    }
    tabInitialized_ = TaskCompletionSource<>();
    try {
        Log::LogDebug(LogText(u"Tab update started"_s));
        DoUpdate(structure, tabInitialized_.GetTask());
        tabInitialized_.TrySetCompleted();
        Log::LogDebug(LogText(u"Tab update done"_s));
    } catch (...) {
        failure = std::current_exception();
    }
    isUpdateInProgress_ = false;
    if (failure) {
        tabInitialized_.TrySetCanceled();
        if (IsCancellation(failure)) {
            // Nothing here can cancel, so this line marks a fault below. Its wording stays as it is, like the step's
            // other log texts: they are what a search of the logs looks for.
            Log::LogError(LogText(u"Tab update cancelled, this should never happen since we don't have a token!"_s));
            UpdateStep();
        } else {
            Log::LogError(LogText(u"Tab update failed"_s));
            co_await ShowFailureOfOwnWorkAsync(failure);
        }
        co_return;
    }
    if (isScheduledUpdateNeeded_)
        UpdateStep();
}

// The error page writes the failure with its stack; the step's own line before it only says which step and stage.
Task<> BaseStepModel::ShowErrorAsync(std::exception_ptr failure) {
    if (Service::ViewServices.IsSet())
        co_await Service::ViewServices->ShowErrorOnErrorPageAsync(std::move(failure));
    else
        Log::LogErrorException(failure);
}

// A refresh or a report that the step began by itself may fail after its wizard has closed: the page that the user went
// back to is none of its business then, and the log alone keeps the failure. What the user pressed shows its failure
// wherever the user is.
Task<> BaseStepModel::ShowFailureOfOwnWorkAsync(std::exception_ptr failure) {
    if (isClosed_)
        Log::LogErrorException(failure, LogText(u"its wizard has closed, so no page shows the failure"_s));
    else
        co_await ShowErrorAsync(std::move(failure));
}

void BaseStepModel::DoUpdate(const JsObjectPtr& structure, Task<> pageInitialized) {
    const IJsObject& props = PropsOf(structure, id_);
    HandleTab(props.GetAsCachedObject(), structure->GetOr("children", JsObjectPtr()), std::move(pageInitialized));
}

void BaseStepModel::HandleTab(const JsObjectPtr& props, const JsObjectPtr& children, Task<> pageInitialized) {
    if (!tab_)
        tab_ = Make<Korvid::TabModel>(id_, nullptr);
    const ScriptLists::ReadPlace place(pageId_, ScriptLists::ReadPlace::Name(u"step", id_));
    tab_->Update(props, children, std::move(pageInitialized), nullptr);
}

} // namespace Korvid
