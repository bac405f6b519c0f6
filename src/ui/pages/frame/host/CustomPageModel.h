#pragma once

#include "framework/events/Subscription.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "script_api/views/JsPageDescription.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/frame/host/PageAddress.h"
#include "ui/pages/frame/host/PageCloseGuard.h"
#include "ui/pages/frame/host/PageGenerator.h"
#include "ui/pages/frame/host/PageUpdateScheduler.h"

namespace Korvid {

class UiUpdateEventsHelper;

/// The host of one script page: it runs the page's preprocessing once and its generator on every update, hands each
/// structure to the page model of its kind (updated in place while the kind stays), follows the business objects that
/// the generator read, keeps the page's props and options in its navigation URI, offers the script its page functions,
/// runs the page in its editing session when it asks for one, and guards leaving the page. UI thread.
class CustomPageModel : public ObservableObject, public ICustomPageModel {
    STORED_VALUE(bool, RunsInTransientSession, false)
    STORED_VALUE(bool, IsUpdatingLayoutData, false)
    STORED_VALUE(bool, IsUpdateDue, false)

public:
    static constexpr auto OptionsFunctionUpdate = "update";
    static constexpr auto OptionsFunctionClose = "close";
    static constexpr auto OptionsFunctionGetData = "getData";
    static constexpr auto OptionsFunctionUpdateData = "updateData";
    static constexpr auto OptionsFunctionGoTo = "goTo";
    /// How long the page waits at most for its view to settle after a structure before it reports it applied.
    static constexpr std::chrono::milliseconds PageInitializedTimeout{2000};

    /// A page once its first update has ended, with its model or the error page's. Fails, leaving nothing open, when
    /// its editing session cannot be started, its preprocessing fails or its options are unreadable.
    static Task<std::shared_ptr<CustomPageModel>> CreateAsync(JsPageDescription page, PageServices services,
                                                              Korvid::NavigationUri navigationUri);

    /// Only CreateAsync calls it.
    CustomPageModel(Korvid::NavigationUri navigationUri, JsPageDescription page, PageServices services);
    ~CustomPageModel() override;

    /// The page model's id; "<unset>" without one.
    QString Id() const override;

    void SetOptions(ValueMap options, bool merge) override;
    void SetProps(ValueMap props, bool merge) override;
    ValueMap Props() const override;
    ValueMap Options() const override { return address_.Options(); }
    QString TargetTabId() const override { return address_.TargetTabId(); }
    QString TargetElementId() const override { return address_.TargetElementId(); }
    std::shared_ptr<IBasePageModel> Model() const override { return model_.Get(); }
    void UpdatePage(const QString& caller) override;
    Korvid::NavigationUri NavigationUri() const override { return address_.Uri(); }
    const PageServices& Services() const override { return services_; }
    void SetSelectedTabIndex(const QString& tabId) override;
    Korvid::ActionBeforeClose ActionBeforeClose() override;
    Task<Value> GetDataAsync() override;
    Task<> UpdateDataAsync(ValueMap values) override;
    Task<> CommitSessionAsync() override;

    void NotifyGetVisible() override;
    Task<> NotifyGetHiddenAsync(bool isClose) override;

private:
    // The page functions of the script.
    Task<> UpdatePageAsync(JsSnapshot props, JsSnapshot updateOptions);
    Task<> ClosePageAsync(JsSnapshot options);
    Task<> UpdateDataForScriptAsync(JsSnapshot values);
    Task<> NavigateInPageAsync(JsSnapshot values);

    /// The script's page functions, which every run of the generator gets.
    ValueMap PageFunctions();
    Task<> StartAsync();
    void RunIfNeeded();
    /// After each change of the scheduler's state.
    void FollowUpdateDue();
    Task<> RunUpdatesAsync();
    Task<> RunOnceAsync();
    Task<> ApplyAsync(JsObjectPtr structure, TaskCompletionSource<> initialized);
    /// The error page in place of the page's model, or above the page while its inputs hold the user's changes.
    Task<> ShowFailureAsync(std::exception_ptr error);
    void RefreshElements();
    Task<> SettleWhenIdleAsync(TaskCompletionSource<> initialized);
    void SetModel(std::shared_ptr<IBasePageModel> model);
    /// SetProps without the request for a run.
    void SetPropsValue(ValueMap props, bool merge);
    void OnNavigationEntryChanged();
    Task<bool> CanLeaveAsync();
    bool IsHeldBack() const;
    QString LogId(const char* fallback) const;
    /// Once the first structure is there: a mistyped tab of showPageAsync would otherwise show the first one unheard.
    void WarnOfAnUnknownTargetTab() const;

    const JsObjectPtr registrationOptions_;
    const PageServices services_;
    PageGenerator generator_;
    PageCloseGuard closeGuard_;
    PageAddress address_;
    Observable<std::shared_ptr<IBasePageModel>> model_{PropertyIdentity(this, "Model")};
    std::shared_ptr<UiUpdateEventsHelper> updateEventsHelper_;
    PageUpdateScheduler scheduler_;
    /// Orders the script's data calls; never held while the generator runs.
    AsyncMutex pageDataUpdateLock_;
    /// Set once a structure of the latest run that has one is applied; complete while none is being applied.
    TaskCompletionSource<> pageInitialized_;
    TaskCompletionSource<> initialPageUpdateDone_;
    Subscriptions modelSubscriptions_;
    Subscriptions subscriptions_;
    /// From the script's close on, and from the page's leaving for good: going back once more would take the page
    /// below.
    bool isClosing_ = false;
    bool isLeft_ = false;
};

} // namespace Korvid
