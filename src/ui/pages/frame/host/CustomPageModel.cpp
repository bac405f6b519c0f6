#include "ui/pages/frame/host/CustomPageModel.h"

#include "data/facades/IDataManager.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/utilities/DictionaryUtils.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "framework/observables/Observe.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/OwnerThread.h"
#include "framework/tasks/TaskCombinators.h"
#include "framework/tasks/Timers.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "packages/CustomizationPackageManager.h"
#include "packages/hotreload/HotReloadClient.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/modules/NativeFunction.h"
#include "scripting/objects/CachedJsObject.h"
#include "sync/facades/ISynchronizationManager.h"
#include "ui/elements/base/CustomElementModel.h"
#include "ui/elements/tracking/UiUpdateEventsHelper.h"
#include "ui/pages/frame/IEditablePageModel.h"
#include "ui/pages/frame/factory/IUiPageFactory.h"
#include "ui/pages/frame/host/PageOptions.h"
#include "ui/pages/frame/host/PageTargets.h"
#include "ui/pages/segments/content/ContentParser.h"
#include "ui/pages/segments/tabs/ITabModel.h"

namespace Korvid {

namespace {

constexpr auto DetailsPageType = "detailsPage";

constexpr auto NoStructureMessage =
    "A page generator function may not return null nor undefined, but a valid UI structure";

const Event<>* HotReloadOf(const PageServices& services) {
    if (!services.Packages || !services.Packages->HotReload())
        return nullptr;
    return &services.Packages->HotReload()->HotReloadOccurred;
}

/// As a refusal says what a tab id must be: one of the page's.
QString ExpectedTabId(const IBasePageModel& model) {
    QStringList ids = PageTargets::TabIds(model);
    for (QString& id : ids)
        id = u'\'' + id + u'\'';
    return ids.isEmpty() ? u"the id of a tab of the page, which has none"_s
                         : u"the id of a tab of the page ("_s + ids.join(u", "_s) + u')';
}

} // namespace

Task<std::shared_ptr<CustomPageModel>> CustomPageModel::CreateAsync(JsPageDescription page, PageServices services,
                                                                    Korvid::NavigationUri navigationUri) {
    const auto host = Make<CustomPageModel>(std::move(navigationUri), std::move(page), std::move(services));
    co_await host->StartAsync();
    co_return host;
}

CustomPageModel::CustomPageModel(Korvid::NavigationUri navigationUri, JsPageDescription page, PageServices services)
    : registrationOptions_(std::move(page.Options)),
      services_(std::move(services)),
      generator_(std::move(page.CustomPageGenerator), std::move(page.Preprocessing), PageFunctions()),
      closeGuard_(services_.Data),
      address_(this, std::move(navigationUri)) {
    pageInitialized_.TrySetCompleted();
    updateEventsHelper_ = UiUpdateEventsHelper::ForManagers(
        HotReloadOf(services_), *services_.Data, services_.Synchronization.get(),
        OwnerThread(*this).Handler([this] { UpdatePage(u"UiUpdateEventsHelper"_s); }));
    if (Service::Navigation.IsSet()) {
        subscriptions_ +=
            Service::Navigation->NavigationEntryChanged.Subscribe([handler = OwnerThread(*this).Handler([this] {
                OnNavigationEntryChanged();
            })](const NavigationEntryChangedEventArgs&) { handler(); });
    }
}

CustomPageModel::~CustomPageModel() = default;

QString CustomPageModel::Id() const {
    const auto model = Model();
    return model && !model->Id().isEmpty() ? model->Id() : u"<unset>"_s;
}

QString CustomPageModel::LogId(const char* fallback) const {
    const auto model = Model();
    return model && !model->Id().isEmpty() ? model->Id() : QString::fromLatin1(fallback);
}

// Creation

ValueMap CustomPageModel::PageFunctions() {
    ValueMap functions;
    const auto add = [&](const char* name, auto method) {
        const QString key = QString::fromLatin1(name);
        functions.Append(key, Value(NativeFunction::CreateNamed(key, this, method, Executor::Ui())));
    };
    add(OptionsFunctionUpdate, &CustomPageModel::UpdatePageAsync);
    add(OptionsFunctionClose, &CustomPageModel::ClosePageAsync);
    add(OptionsFunctionGetData, &CustomPageModel::GetDataAsync);
    add(OptionsFunctionUpdateData, &CustomPageModel::UpdateDataForScriptAsync);
    add(OptionsFunctionGoTo, &CustomPageModel::NavigateInPageAsync);
    return functions;
}

Task<> CustomPageModel::StartAsync() {
    const auto self = Shared(this);
    co_await closeGuard_.OpenSessionAsync(registrationOptions_);
    SetRunsInTransientSession(closeGuard_.RunsInTransientSession());
    // The preprocessing holds its host: after the time limit it may go on without this start.
    const auto preprocessing = [](std::shared_ptr<CustomPageModel> host) -> Task<> {
        co_await host->generator_.RunPreprocessingAsync(host->Props());
    };
    if (const std::exception_ptr failure = co_await ErrorOf(
            ContentParser::WithinStructureLimitAsync(preprocessing(self), u"The page's preprocessing"_s))) {
        // No host comes of this, so nobody else would ever close the session, and every later save would stay in it.
        if (const std::exception_ptr discarding = co_await ErrorOf(closeGuard_.DiscardAsync()))
            Log::LogErrorException(discarding, u"Discarding the session of a failed page"_s);
        std::rethrow_exception(failure);
    }
    scheduler_.Request();
    RunIfNeeded();
    co_await initialPageUpdateDone_.GetTask();
}

// Updates

void CustomPageModel::UpdatePage(const QString& caller) {
    // Who asked changes nothing, and the line stays the same for every caller.
    Q_UNUSED(caller);
    Log::LogDebug("'{}': Unconditional page update requested", LogId("<creation>"));
    scheduler_.Request();
    RunIfNeeded();
}

bool CustomPageModel::IsHeldBack() const {
    const auto model = Model();
    return model && model->ShouldSuppressUpdate();
}

void CustomPageModel::RunIfNeeded() {
    const PageUpdateScheduler::Next next = scheduler_.RunIfNeeded(IsHeldBack());
    // Also for a request that waits, for the page to be shown or for the run under way.
    if (next != PageUpdateScheduler::Next::RefreshElements)
        Log::LogDebug("'{}': Page update required", LogId("<creation>"));
    // A request that may run starts at once, or once the run under way has ended.
    if (next == PageUpdateScheduler::Next::StartRuns ||
        (next == PageUpdateScheduler::Next::Nothing && scheduler_.IsRunning() && scheduler_.IsVisible() &&
         !IsHeldBack()))
        Log::LogDebug("'{}': Waiting for previous page update to stop", LogId("<creation>"));
    switch (next) {
    case PageUpdateScheduler::Next::RefreshElements:
        RefreshElements();
        break;
    case PageUpdateScheduler::Next::StartRuns:
        Detach(RunUpdatesAsync());
        break;
    case PageUpdateScheduler::Next::Nothing:
        break;
    }
    FollowUpdateDue();
}

void CustomPageModel::FollowUpdateDue() {
    SetIsUpdateDue(scheduler_.IsRunning() || (scheduler_.IsRequested() && !IsHeldBack()));
}

void CustomPageModel::RefreshElements() {
    const auto model = Model();
    if (!model)
        return;
    Log::LogDebug("'{}': Page update not required, asking elements", LogId("<creation>"));
    for (const auto& tab : model->Tabs()) {
        for (const auto& slot : tab->CustomModels()) {
            if (const auto element = std::dynamic_pointer_cast<CustomElementModel>(slot))
                Detach(ContentParser::EnqueueBackgroundTask([element] { return element->UpdateIfNeededAsync(); }));
        }
    }
}

Task<> CustomPageModel::RunUpdatesAsync() {
    const auto self = Shared(this);
    while (scheduler_.TakeRun(IsHeldBack())) {
        Log::LogTrace("'{}': Start update of page in background", LogId("<creation>"));
        // A run that fails even to show its failure still ends: the page keeps what it shows, and its data calls and
        // later runs go on.
        if (const std::exception_ptr failure = co_await ErrorOf(RunOnceAsync())) {
            Log::LogErrorException(failure, Format("'{}': Page update failed", Id()));
            pageInitialized_.TrySetCompleted();
            SetIsUpdatingLayoutData(false);
        }
        if (!scheduler_.IsRequested()) {
            if (initialPageUpdateDone_.TrySetCompleted())
                WarnOfAnUnknownTargetTab();
            PageTargets::HandleTargetNavigation(Options(), Model());
        }
    }
    // Also when a request waits for the page to be shown: creation never waits for that.
    initialPageUpdateDone_.TrySetCompleted();
    FollowUpdateDue();
}

Task<> CustomPageModel::RunOnceAsync() {
    Log::LogTrace("'{}': Get page structure", LogId("<creation>"));
    SetIsUpdatingLayoutData(true);
    JsObjectPtr structure;
    std::exception_ptr failure;
    try {
        structure = co_await generator_.RunAsync({.Props = Props(),
                                                  .Options = Options(),
                                                  .Data = services_.Data,
                                                  .Tracking = updateEventsHelper_,
                                                  .PageId = LogId("<new>")});
    } catch (...) {
        failure = std::current_exception();
    }
    // Made only once the generator has returned, so that a page function that the generator awaits waits for the
    // structure before, never for its own.
    const TaskCompletionSource<> initialized;
    pageInitialized_ = initialized;
    if (failure) {
        Log::LogDebug("'{}': Get page structure failed", LogId("<creation>"));
        Log::LogErrorException(failure, u"The page generator failed"_s);
        co_await ShowFailureAsync(failure);
        initialized.TrySetCompleted();
    } else if (!structure) {
        co_await ShowFailureAsync(
            std::make_exception_ptr(JsApiInvalidUsageException(QString::fromLatin1(NoStructureMessage))));
        initialized.TrySetCompleted();
    } else {
        Log::LogTrace("'{}': Page structure acquired", LogId("<creation>"));
        co_await ApplyAsync(std::move(structure), initialized);
    }
    SetIsUpdatingLayoutData(false);
}

Task<> CustomPageModel::ApplyAsync(JsObjectPtr structure, TaskCompletionSource<> initialized) {
    std::exception_ptr failure;
    try {
        const QString type = structure->GetProperty("type").StringOr();
        const auto factory = Service::UiPageFactory.Get();
        if (const auto current = Model(); factory->IsSamePageType(type, current)) {
            Log::LogDebug("'{}': Page update started", LogId("<unset>"));
            co_await current->UpdateAsync(structure, initialized.GetTask());
            Log::LogDebug("'{}': Page update done", LogId("<unset>"));
        } else {
            Log::LogDebug("<new>: Page creation started");
            const auto model = factory->GetModel(type, structure, Shared(this), NavigationUri());
            co_await model->UpdateAsync(structure, initialized.GetTask());
            SetModel(model);
            Log::LogDebug("'{}': Page creation done", LogId("<unset>"));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Log::LogErrorException(failure, Format("'{}': Page update failed", Id()));
        co_await ShowFailureAsync(failure);
    }
    Detach(SettleWhenIdleAsync(initialized));
}

Task<> CustomPageModel::SettleWhenIdleAsync(TaskCompletionSource<> initialized) {
    const auto self = Shared(this);
    // However long the user interface stays busy, the page counts as applied soon after.
    const CancellationSource settled;
    Delay(PageInitializedTimeout, settled.Token()).OnCompleted([initialized](const std::exception_ptr& withdrawn) {
        if (!withdrawn)
            initialized.TrySetCompleted();
    });
    std::exception_ptr failure;
    try {
        co_await Service::ViewServices->WaitForUiIdleAsync();
        co_await Delay(std::chrono::milliseconds(50));
        initialized.TrySetCompleted();
        settled.Cancel();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        initialized.TrySetCanceled();
        Log::LogErrorException(failure, Format("'{}': Page update failed", Id()));
        co_await ShowFailureAsync(failure);
    }
}

Task<> CustomPageModel::ShowFailureAsync(std::exception_ptr error) {
    const auto self = Shared(this);
    // A run that fails on a page whose inputs the user changed (a synchronization changed the record under a form, or
    // under an inline edit of a details page) keeps the page: the error page in its place would drop what the user
    // typed without the close guard's question. The failure shows above it instead.
    bool keep = false;
    if (const auto model = Model()) {
        try {
            keep = model->HoldsUserInput() || co_await model->GetDoInputsHaveChangedAsync();
        } catch (...) {
            // What it cannot tell may be the user's.
            Log::LogErrorException(std::current_exception(),
                                   Format("'{}': Cannot tell whether the inputs changed; the page stays", Id()));
            keep = true;
        }
    }
    if (keep) {
        Detach(Service::ViewServices->ShowErrorOnErrorPageAsync(error));
        co_return;
    }
    SetModel(Service::UiPageFactory->GetErrorPageModel(error));
}

void CustomPageModel::SetModel(std::shared_ptr<IBasePageModel> model) {
    modelSubscriptions_.Clear();
    if (model) {
        model->SetCustomPageModel(Shared(this));
        modelSubscriptions_ += model->OnNotifyGetHidden.Subscribe([this] { scheduler_.SetVisible(false); });
        modelSubscriptions_ += model->OnNotifyShownAgain.Subscribe([this] {
            if (isLeft_)
                return;
            scheduler_.SetVisible(true);
            RunIfNeeded();
        });
        // A details page keeps the tab that the user chose in its address, so that it opens on it again.
        if (model->PageType() == QLatin1StringView(DetailsPageType)) {
            modelSubscriptions_ +=
                Observe([shown = model.get()] { return shown->SelectedTabIndex(); },
                        [this, shown = model.get()] { SetSelectedTabIndex(shown->SelectedTabId()); });
        }
    }
    model_.Set(std::move(model));
}

void CustomPageModel::WarnOfAnUnknownTargetTab() const {
    const auto model = Model();
    if (const auto tabId = PageTargets::UnknownTargetTab(Options(), model)) {
        Log::LogWarn("The option 'target.tabId' of the page '{}' must be {}; it is '{}'. The page shows its first tab.",
                     NavigationUriCustomizingPage::GetPageName(NavigationUri()), ExpectedTabId(*model),
                     Excerpt(*tabId));
    }
}

// Visibility

void CustomPageModel::NotifyGetVisible() {
    Log::LogDebug("'{}': Page is visible", LogId(""));
    if (!scheduler_.IsVisible() && NavigationUri().SpecialObjectDataSerializationBehavior())
        scheduler_.Request();
    scheduler_.SetVisible(true);
    if (const auto events = std::dynamic_pointer_cast<IViewEvents>(Model()))
        events->NotifyGetVisible();
    RunIfNeeded();
    PageTargets::HandleTargetNavigation(Options(), Model());
}

Task<> CustomPageModel::NotifyGetHiddenAsync(bool isClose) {
    const auto self = Shared(this);
    Log::LogDebug("'{}': Page is hidden{}", LogId(""), isClose ? " for close" : "");
    scheduler_.SetVisible(false);
    if (const auto events = std::dynamic_pointer_cast<IViewEvents>(Model()))
        Detach(events->NotifyGetHiddenAsync(isClose));
    if (!isClose)
        co_return;
    isLeft_ = true;
    co_await closeGuard_.DiscardAsync();
    updateEventsHelper_.reset();
}

// Props and options

ValueMap CustomPageModel::Props() const {
    return generator_.Props(address_.Props());
}

void CustomPageModel::SetOptions(ValueMap options, bool merge) {
    address_.SetOptions(std::move(options), merge);
    PageTargets::HandleTargetNavigation(Options(), Model());
}

void CustomPageModel::SetProps(ValueMap props, bool merge) {
    SetPropsValue(std::move(props), merge);
    UpdatePage(u"SetProps"_s);
}

void CustomPageModel::SetPropsValue(ValueMap props, bool merge) {
    address_.SetProps(merge ? DictionaryUtils::Merge(Props(), props) : std::move(props));
}

void CustomPageModel::SetSelectedTabIndex(const QString& tabId) {
    try {
        SetOptions(address_.OptionsWithTargetTab(tabId), false);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Exception setting new tab index into page options"_s);
    }
}

void CustomPageModel::OnNavigationEntryChanged() {
    const auto model = Model();
    if (!model || !Service::Navigation.IsSet())
        return;
    model->UpdateElementSelection(
        PageTargets::ChildPageUri(Service::Navigation->GetNavigationStackEntries(), NavigationUri()));
}

// Leaving

Korvid::ActionBeforeClose CustomPageModel::ActionBeforeClose() {
    return [page = std::weak_ptr<CustomPageModel>(Shared(this))] {
        const auto self = page.lock();
        return self ? self->CanLeaveAsync() : TaskFromResult(true);
    };
}

Task<bool> CustomPageModel::CanLeaveAsync() {
    const auto self = Shared(this);
    const auto model = Model();
    if (!model)
        co_return true;
    co_return co_await closeGuard_.CanLeaveAsync(model, Service::ViewServices.Get());
}

// The page functions of the script

Task<> CustomPageModel::UpdatePageAsync(JsSnapshot props, JsSnapshot updateOptions) {
    // One request after both changes: a run starts at once, and would otherwise run with the props and the options
    // of before, and then once more.
    const auto given = [](const JsSnapshot& object) -> std::optional<ValueMap> {
        if (!object || object->IsFunction())
            return std::nullopt;
        return PageOptions::ConvertJsDictionary(object->ToDictionary());
    };
    // Both or neither: a refusal of the options would otherwise leave new props that no run shows.
    address_.Replace(given(props), given(updateOptions));
    UpdatePage(u"update"_s);
    PageTargets::HandleTargetNavigation(Options(), Model());
    co_return;
}

Task<> CustomPageModel::ClosePageAsync(JsSnapshot options) {
    const auto self = Shared(this);
    const Value commit = options ? options->GetProperty("commitTransientData") : Value();
    // Anything but true discards, so a flag of another type (the text "true") would lose what the user entered.
    if (!commit.IsBool() && !commit.IsNullOrUndefined())
        throw ScriptOptionException::Refusing(u"commitTransientData"_s, u"true or false"_s, commit, u"close"_s);
    const bool keep = commit.IsBool() && commit.AsBool();
    // A second close, or one after the user has left, goes back no further: that would close the page below.
    if (isClosing_ || isLeft_) {
        // Resolving would tell the script that what the user entered is kept.
        if (keep && RunsInTransientSession() && !closeGuard_.HasCommitted())
            throw InvalidOperationException(
                u"The page is closed or left already, and close cannot commit its editing session any more."_s);
        co_return;
    }
    // The same: the session's failed commit, which the script heard of, took what it held.
    if (keep && closeGuard_.HasLostSession())
        throw InvalidOperationException(
            u"The page's editing session ended when its commit failed, and close cannot commit it any more."_s);
    isClosing_ = true;
    GoBackResult left = GoBackResult::Success;
    try {
        co_await closeGuard_.CloseAsync(keep);
        // The user may have left through Back while the session finished, or gone on to another page, which this
        // back must not close.
        if (!isLeft_)
            left = co_await Service::Navigation->GoBackFromAsync(NavigationUri(), true, true);
    } catch (...) {
        isClosing_ = false;
        throw;
    }
    if (left == GoBackResult::CanNotGoBack || left == GoBackResult::NavigationRejected) {
        isClosing_ = false;
        throw InvalidOperationException(left == GoBackResult::CanNotGoBack
                                            ? u"The page cannot be closed: there is no page to go back to."_s
                                            : u"The page cannot be closed now: another navigation is under way."_s);
    }
}

Task<> CustomPageModel::CommitSessionAsync() {
    const auto self = Shared(this);
    // Once the user has left, the session is discarded already, and this finds it closed.
    co_await closeGuard_.CloseAsync(true);
}

Task<Value> CustomPageModel::GetDataAsync() {
    const auto self = Shared(this);
    co_await pageInitialized_.GetTask();
    const auto guard = co_await pageDataUpdateLock_.LockAsync();
    if (const auto editable = std::dynamic_pointer_cast<IEditablePageModel>(Model()))
        co_return co_await editable->GetDataAsync();
    co_return Value::Null();
}

Task<> CustomPageModel::UpdateDataForScriptAsync(JsSnapshot values) {
    if (!values || values->IsFunction())
        throw JsApiInvalidUsageException(u"updateData needs an object with the values."_s);
    // A NaN or an invalid Date reaches its edit as what it is, to be refused by the edit's id, not as null.
    co_await UpdateDataAsync(values->MembersAsGiven());
}

Task<> CustomPageModel::UpdateDataAsync(ValueMap values) {
    const auto self = Shared(this);
    co_await pageInitialized_.GetTask();
    std::exception_ptr invalidUsage;
    {
        const auto guard = co_await pageDataUpdateLock_.LockAsync();
        try {
            const auto editable = std::dynamic_pointer_cast<IEditablePageModel>(Model());
            if (!editable)
                throw JsApiInvalidUsageException(u"UpdateData call for unsupported Page (implement IEditablePage)"_s);
            co_await editable->UpdateDataAsync(std::move(values));
        } catch (const JsApiInvalidUsageException&) {
            invalidUsage = std::current_exception();
        }
    }
    // Shown without the lock: the error page waits for the user, and the page's other data calls must not.
    if (invalidUsage)
        co_await Service::ViewServices->ShowErrorOnErrorPageAsync(invalidUsage);
}

Task<> CustomPageModel::NavigateInPageAsync(JsSnapshot values) {
    if (!values || values->IsFunction())
        throw JsApiInvalidUsageException(u"goTo needs an object with the target."_s);
    const ValueMap target = values->ToDictionary();
    const QString tabId = PageOptions::GetTargetTabId(target);
    // Resolving would tell the script that the page moved.
    if (tabId.isEmpty())
        throw ScriptOptionException::Refusing(u"tabId"_s, u"the id of a tab"_s, target["tabId"], u"goTo"_s);
    const auto self = Shared(this);
    co_await pageInitialized_.GetTask();
    // Before the first structure there are no tabs to ask; the id then waits as the target of the address.
    if (const auto model = Model()) {
        // An unknown id would select the first tab.
        if (!PageTargets::TabIds(*model).contains(tabId))
            throw ScriptOptionException(u"tabId"_s, ExpectedTabId(*model), u'\'' + tabId + u'\'', u"goTo"_s);
    }
    SetSelectedTabIndex(tabId);
    PageTargets::HandleTargetNavigation(Options(), Model());
    co_return;
}

} // namespace Korvid
