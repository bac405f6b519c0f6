#pragma once

#include "framework/tasks/AsyncSemaphore.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/NewestWins.h"
#include "framework/tasks/ThreadAffinity.h"
#include "navigation/INavigationManager.h"
#include "navigation/views/IMainViewContentProvider.h"

#include <QMap>

namespace Korvid {

class IBackKeyHandler;
class IPlatformServices;
class IPreserveViewService;
class ITelemetryManager;

/// The one stack of pages. It runs one navigation at a time, creates each target's view through the provider of its
/// kind, has the shell show it, and keeps the preserved view state up to date. A navigation that waits longer than
/// `TimeoutTillRejection` for another is rejected. Each navigation is timed by the telemetry watch "Loading Time
/// NavigationUri".
///
/// Belongs to the UI thread, where the views are created too.
class NavigationManager final : public INavigationManager, public LifetimeBound {
public:
    /// Shows the view that a native page's target carries.
    class NativePageContentProvider final : public IMainViewContentProvider {
    public:
        QList<NavigationPageType> GetSupportedTypes() const override { return {NavigationPageType::Native}; }
        /// Fails with InvalidCastException when the target carries no view.
        Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;
    };

    /// Appended to the loading watch's name: one name for every navigation, so that the usage metrics add them up,
    /// and no page's address is sent.
    static constexpr auto LoadingTimeWatchKind = "NavigationUri";

    explicit NavigationManager(std::shared_ptr<IPreserveViewService> preserveViewService,
                               std::shared_ptr<IPlatformServices> platformServices = nullptr,
                               std::shared_ptr<ITelemetryManager> telemetry = nullptr);
    ~NavigationManager() override;

    Task<> NavigateToRootAsync(NavigationUri uri, std::optional<QString> moduleId, bool isSidebarCapable) override;
    Task<> NavigateToAsync(NavigationUri uri) override;
    Task<> NavigateToAsync(NavigationUri parent, NavigationUri uri) override;
    Task<> ReturnToAsync(NavigationUri target) override;
    Task<GoBackResult> GoBackAsync(bool doCloseMinimizableView, bool doNotifyShown) override;
    Task<GoBackResult> GoBackFromAsync(NavigationUri page, bool doCloseMinimizableView, bool doNotifyShown) override;
    Task<> GoBackAndForthAsync(NavigationUri source, bool doCloseMinimizableView) override;
    Task<GoBackResult> HandleHardwareBackAsync() override;

    void RegisterMainViewContentProvider(std::shared_ptr<IMainViewContentProvider> provider) override;
    void RegisterNavigationExtension(std::shared_ptr<INavigationMainComponent> shell) override;
    /// The shell's popups and close guards, which hear of the back key first; held weakly.
    void RegisterBackKeyHandler(std::shared_ptr<IBackKeyHandler> handler) override;

    std::optional<NavigationUri> GetCurrentNavigationUri() const override;
    std::shared_ptr<NavigationStackEntry> GetCurrentNavigationStackEntry() const override;
    QList<std::shared_ptr<NavigationStackEntry>> GetNavigationStackEntries() const override;

    Subscription BlockInput() override;
    Task<> ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) override;
    void UpdateNavigationUri(NavigationUri uri, NavigationUri newUri) override;

    /// More pages than the overlays shown hold beneath them.
    bool CanGoBack() const;

    std::chrono::milliseconds TimeoutTillRejection() const { return timeoutTillRejection_; }
    /// For navigations that begin to wait from now on.
    void SetTimeoutTillRejection(std::chrono::milliseconds timeout) { timeoutTillRejection_ = timeout; }

    static void UpdatePageWithNewNavigationParameters(const NavigationStackEntry& entry, const NavigationUri& uri);

private:
    enum class Show { Deeper, AsRoot };
    using PageCount = std::function<int(const NavigationStack&)>;
    using NotifyShown = std::function<bool(const NavigationStackEntry&)>;

    struct ShownOverlay {
        std::shared_ptr<IOverlay> Overlay;
        /// The pages beneath it, which going back must not remove.
        qsizetype FrozenEntries;
        std::shared_ptr<Subscription> CloseRequest;
    };

    /// A navigation holds the lock, and so waits for something: a content provider, the shell or a page.
    bool IsUnderWay() const;
    /// Runs the navigation at once, or, while another one is under way, queues it behind that one and lets the caller
    /// go on. What the one under way waits for, such as a page's first update that shows its failure on the error
    /// page, may ask for a navigation, and awaiting it there would wait for the lock that the one under way holds.
    /// A queued back answers `Queued`.
    Task<> StartAsync(const std::function<Task<>()>& navigation);
    Task<GoBackResult> StartBackAsync(const std::function<Task<GoBackResult>()>& back);
    Task<> NavigateToRootNowAsync(NavigationUri uri, std::optional<QString> moduleId, bool isSidebarCapable);
    Task<> ReturnToNowAsync(NavigationUri target, QString pageName);
    Task<> ReturnToUnderLockAsync(NavigationUri target, QString pageName);
    Task<GoBackResult> GoBackNowAsync(bool doCloseMinimizableView, bool doNotifyShown);
    Task<GoBackResult> GoBackFromNowAsync(NavigationUri page, bool doCloseMinimizableView, bool doNotifyShown);
    Task<GoBackResult> GoBackFromUnderLockAsync(NavigationUri page, bool doCloseMinimizableView, bool doNotifyShown);
    Task<> GoBackAndForthNowAsync(NavigationUri source, bool doCloseMinimizableView);
    /// An empty guard when the lock was not granted in time.
    Task<AsyncLockGuard> LockAsync();
    /// Lets the lock go once the navigation under it has ended with `failure` or none, then waits for the
    /// transitions of the pages that it changed, and fails with the first failure of either.
    Task<> ReleaseAndFinishTransitionsAsync(AsyncLockGuard guard, std::exception_ptr failure);
    /// False when it was rejected, or `root` was overtaken before it ran.
    Task<bool> PerformNavigationAsync(NavigationUri target, Show show, PageCount pagesToRemove, QString moduleId,
                                      NewestWins::Ticket root = {});
    /// The part of a navigation that runs under the lock.
    Task<> NavigateUnderLockAsync(NavigationUri target, Show show, PageCount pagesToRemove, QString moduleId);
    Task<> CreateAndShowAsync(std::shared_ptr<NavigationStackEntry> entry,
                              std::shared_ptr<std::shared_ptr<INavigationView>> createdView, Show show,
                              int removedPages, QString moduleId);
    Task<> RestorePagesAsync(QList<NavigationUri> pages, NewestWins::Ticket root);
    /// An error page on show takes the texts of the next failure, so its entry takes that failure's target: what is
    /// read of the entry later, such as the pages a module opens again, then shows what the user saw. False for any
    /// other page, which keeps its target.
    bool AdoptShownFailure(NavigationStackEntry& entry, const NavigationUri& uri);
    /// Under the lock: removes the top page. False when none could be removed.
    Task<GoBackResult> GoBackOneStepUnderLockAsync(bool doCloseMinimizableView, bool doNotifyShown);
    Task<bool> GoBackUnderLockAsync(bool doCloseMinimizableView, NotifyShown notifyShown);
    Task<bool> RemoveTopPageAsync(std::shared_ptr<INavigationMainComponent> shell, bool doCloseMinimizableView,
                                  NotifyShown notifyShown);
    qsizetype FrozenEntries() const;
    Task<> StoreViewStateAsync(std::shared_ptr<NavigationStackEntry> entry, QString moduleId);
    void RemoveTopEntry();
    std::shared_ptr<NavigationStackEntry> CurrentEntry() const;
    void OverlayClosed(const std::shared_ptr<IOverlay>& overlay);
    std::shared_ptr<INavigationMainComponent> Shell() const;
    QString CurrentModuleId() const;
    void LogMemory() const;

    const std::shared_ptr<IPreserveViewService> preserveViewService_;
    const std::shared_ptr<IPlatformServices> platformServices_;
    const std::shared_ptr<ITelemetryManager> telemetry_;
    std::weak_ptr<INavigationMainComponent> navigationMainComponent_;
    std::weak_ptr<IBackKeyHandler> backKeyHandler_;
    NavigationStack navigationStack_;
    /// Providers are held by those who registered them, which usually hold this in turn; the native one is ours.
    const std::shared_ptr<IMainViewContentProvider> nativeContent_;
    QMap<NavigationPageType, std::weak_ptr<IMainViewContentProvider>> contentProvidersMap_;
    /// Guards the stack, and the shell's pages with it, until they stand in their new order; the pages' transitions
    /// run on without it.
    AsyncSemaphore semaphore_{1};
    /// Those of the changes that the navigation under the lock made, which it awaits once it has let the lock go.
    std::vector<Task<>> transitions_;
    QList<ShownOverlay> overlays_;
    std::chrono::milliseconds timeoutTillRejection_{15000};
    /// Each root navigation overtakes the one before, and with it the pages that one still restores.
    NewestWins rootNavigations_;
    ThreadAffinity thread_;
};

} // namespace Korvid
