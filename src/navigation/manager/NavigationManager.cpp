/*
 * Keeps the stack of pages and has the shell show what changes in it. Public navigations start at
 * once or, while the lock is taken, are detached to wait for it. The methods ending in NowAsync
 * and PerformNavigationAsync take the lock; those ending in UnderLockAsync expect it to be held,
 * and pages are pushed and removed there. The shell's page movements collect in transitions_, and
 * ReleaseAndFinishTransitionsAsync gives the lock back before it waits for them. The shell, the
 * back key handler and the content providers are held weakly, so they are looked up anew at each
 * use.
 */
#include "navigation/manager/NavigationManager.h"

#include "foundation/logging/Log.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "foundation/telemetry/TelemetryWatchStrings.h"
#include "foundation/utilities/DictionaryUtils.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/ApplicationClosing.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/IOverlay.h"
#include "navigation/pages/NativePageNavigationUri.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "navigation/uris/NavigationUtils.h"
#include "navigation/views/IBackKeyHandler.h"
#include "navigation/views/INavigationMainComponent.h"
#include "navigation/views/INavigationView.h"
#include "platform/desktop/IPlatformServices.h"

namespace Korvid {

namespace {

using ChangeType = NavigationEntryChangedEventArgs::ChangeType;

/// Keeps the user's input away from views until it is disposed. UI thread.
class InputBlockerHelper {
public:
    // Covers the entries given here and no page that is pushed later. Reading the view of an entry
    // throws while that view is still being created, so callers pass entries whose views exist, as
    // GetNavigationStackEntries gives them. A view that returns an empty subscription is passed
    // over.
    explicit InputBlockerHelper(const QList<std::shared_ptr<NavigationStackEntry>>& entries) {
        for (const auto& entry : entries) {
            if (Subscription block = entry->View()->BlockInput())
                inputBlockers_.push_back(std::move(block));
        }
    }

    /// Releases each block once, in the order taken.
    void Dispose() {
        // The exchange empties the member before the first release, so a second call, or one that
        // a release sets off, finds nothing left to do.
        for (Subscription& block : std::exchange(inputBlockers_, {}))
            block.Reset();
    }

private:
    std::vector<Subscription> inputBlockers_;
};

// Compares the first part of the path and ignores the rest: a page with the path [Orders, 12] is
// named "Orders", and so is one with [Orders, 15]. An empty path matches no name.
bool IsPageNamed(const NavigationStackEntry& entry, const QString& pageName) {
    const NavigationUri& uri = entry.NavigationUri();
    return uri.Action() == NavigationPageType::Page && !uri.ActionSpecificPath().isEmpty() &&
           uri.ActionSpecificPath().first() == pageName;
}

} // namespace

Task<std::shared_ptr<INavigationView>> NavigationManager::NativePageContentProvider::GetViewAsync(NavigationUri uri) {
    co_return NativePageNavigationUri::GetView(uri);
}

NavigationManager::NavigationManager(std::shared_ptr<IPreserveViewService> preserveViewService,
                                     std::shared_ptr<IPlatformServices> platformServices,
                                     std::shared_ptr<ITelemetryManager> telemetry)
    : preserveViewService_(std::move(preserveViewService)),
      platformServices_(std::move(platformServices)),
      telemetry_(std::move(telemetry)),
      nativeContent_(std::make_shared<NativePageContentProvider>()) {
    // The map holds its providers weakly; the member nativeContent_ is what keeps this one alive
    // as long as the manager.
    RegisterMainViewContentProvider(nativeContent_);
}

NavigationManager::~NavigationManager() = default;

// True from the moment a navigation takes the lock until ReleaseAndFinishTransitionsAsync gives it
// back. Pages that are still moving after that do not count, so a navigation asked for during the
// movement starts at once.
bool NavigationManager::IsUnderWay() const {
    return semaphore_.AvailablePermits() == 0;
}

// The reference to `navigation` is good only during this call, though the work goes on after it.
// That holds because the callables passed in are plain lambdas that call a coroutine taking its
// arguments by value. A lambda that awaited something itself would read its captures after they
// are gone. A queued navigation returns a finished task, so its later failure does not reach the
// caller.
Task<> NavigationManager::StartAsync(const std::function<Task<>()>& navigation) {
    thread_.Check();
    if (!IsUnderWay())
        return navigation();
    Log::LogInfo("NavigationManager: Queued behind the navigation under way");
    Detach(navigation());
    return {};
}

// The same split as in StartAsync, with a result: a caller that comes while the lock is taken gets
// Queued at once, whatever the back ends in later.
Task<GoBackResult> NavigationManager::StartBackAsync(const std::function<Task<GoBackResult>()>& back) {
    thread_.Check();
    if (!IsUnderWay())
        return back();
    Log::LogInfo("NavigationManager: Back queued behind the navigation under way");
    Detach(Task<>(back()));
    return TaskFromResult(GoBackResult::Queued);
}

Task<> NavigationManager::NavigateToRootAsync(NavigationUri uri, std::optional<QString> moduleId,
                                              bool isSidebarCapable) {
    return StartAsync([this, uri = std::move(uri), moduleId = std::move(moduleId), isSidebarCapable] {
        return NavigateToRootNowAsync(uri, moduleId, isSidebarCapable);
    });
}

// Opens `uri`, or brings back the pages preserved for the module instead. With the preserved pages
// [A, B, C], A replaces the whole stack as the root, RestorePagesAsync pushes B and then C, and
// `uri` is not opened. With no pages, or a shell that cannot show them, `uri` becomes the root.
Task<> NavigationManager::NavigateToRootNowAsync(NavigationUri uri, std::optional<QString> moduleId,
                                                 bool isSidebarCapable) {
    Log::LogInfo("NavigationManager: NavigateToRootAsync entered with {}", Excerpt(uri.ToString()));
    // A module whose pages are still coming back must not lay them over the module that the user went to since.
    const NewestWins::Ticket root = rootNavigations_.Begin();
    const QString module = moduleId.value_or(QString());
    std::optional<QList<NavigationUri>> pages = preserveViewService_->RestoreModuleAndPages(module);
    // Counted under the lock, as for a parent: counted on arrival, a page pushed meanwhile would stay beneath the root.
    const PageCount all = [](const NavigationStack& stack) { return int(stack.size()); };
    if (!pages || pages->isEmpty() || !isSidebarCapable) {
        co_await PerformNavigationAsync(std::move(uri), Show::AsRoot, all, module, root);
        co_return;
    }
    // Had the root been rejected, the module's pages would land on top of another module's.
    if (!co_await PerformNavigationAsync(pages->takeFirst(), Show::AsRoot, all, module, root))
        co_return;
    // The root was taken out of the list above, so what is left are the pages over it, the lowest
    // first.
    co_await RestorePagesAsync(std::move(*pages), root);
}

// Pushes the pages one by one, and the lock is free between them, so another navigation can come
// in. If that is a newer root navigation, the ticket is no longer current, the next
// PerformNavigationAsync returns false, and the remaining pages are given up.
Task<> NavigationManager::RestorePagesAsync(QList<NavigationUri> pages, NewestWins::Ticket root) {
    // The block is this restore's own: one that was overtaken releases it without freeing the pages of the newer one.
    const Subscription inputBlocker = BlockInput();
    for (NavigationUri& page : pages) {
        Log::LogInfo("NavigationManager: NavigateToAsync entered with\n{} (parent: <not given>)",
                     Excerpt(page.ToString()));
        // A page that did not come back would leave the ones above it over the wrong parent.
        if (!co_await PerformNavigationAsync(std::move(page), Show::Deeper, {}, {}, root))
            co_return;
    }
}

// The empty page count removes nothing, and the empty module id is replaced later by the module
// selected in the shell. The conversion to Task<> drops the result, so a rejected navigation ends
// for the caller just like one that ran.
Task<> NavigationManager::NavigateToAsync(NavigationUri uri) {
    Log::LogInfo("NavigationManager: NavigateToAsync entered with\n{} (parent: <not given>)", Excerpt(uri.ToString()));
    return StartAsync(
        [this, uri = std::move(uri)] { return Task<>(PerformNavigationAsync(uri, Show::Deeper, {}, {})); });
}

Task<> NavigationManager::NavigateToAsync(NavigationUri parent, NavigationUri uri) {
    Log::LogInfo("NavigationManager: NavigateToAsync entered with\n{} (parent: {})", Excerpt(uri.ToString()),
                 Excerpt(parent.ToString()));
    // Counted under the lock: a navigation that ran meanwhile may have changed the pages above the parent.
    const PageCount abovePage = [parent](const NavigationStack& stack) {
        // Counts from the top. In the stack [A, B, C, D] with the parent B, the search passes D
        // and C and gives 2, so those two are removed. A parent on top gives 0, and of equal
        // entries the highest is taken. The targets must be equal, not merely of the same
        // identity, which is why a page that changes its own target has to report it through
        // UpdateNavigationUri.
        const auto found = std::find_if(stack.crbegin(), stack.crend(),
                                        [&](const auto& entry) { return entry->NavigationUri() == parent; });
        // An unknown parent does not stop the navigation: nothing is removed, and the target opens
        // over the whole stack.
        if (found == stack.crend()) {
            Log::LogError("trying to navigate from parent that is not part of the stack. most probably, some page did "
                          "not change it's own navigationUri after changing it. Ignoring the parent Uri");
            return 0;
        }
        return int(std::distance(stack.crbegin(), found));
    };
    return StartAsync([this, uri = std::move(uri), abovePage] {
        return Task<>(PerformNavigationAsync(uri, Show::Deeper, abovePage, {}));
    });
}

// The target is checked before the navigation can be queued. Inside a queued one, the exception
// would end in a detached task and the caller would not see it.
Task<> NavigationManager::ReturnToAsync(NavigationUri target) {
    thread_.Check();
    if (target.Action() != NavigationPageType::Page)
        throw ArgumentException(
            u"You can only return to 'pages' (requested type: '%1')"_s.arg(NameOf(target.Action())));
    QString pageName = NavigationUriCustomizingPage::GetPageName(target);
    return StartAsync([this, target = std::move(target), pageName = std::move(pageName)] {
        return ReturnToNowAsync(target, pageName);
    });
}

// Waits for the lock without the time limit of LockAsync, so a return is not rejected however long
// the navigation before it takes. ErrorOf turns a failure into a value, so the lock is released
// and the transitions are awaited in either case, before the failure is thrown again.
Task<> NavigationManager::ReturnToNowAsync(NavigationUri target, QString pageName) {
    AsyncLockGuard guard = co_await semaphore_.AcquireAsync();
    const std::exception_ptr failure = co_await ErrorOf(ReturnToUnderLockAsync(std::move(target), std::move(pageName)));
    co_await ReleaseAndFinishTransitionsAsync(std::move(guard), failure);
}

// Removes one page per turn until the top one has the name. Returning to List in [Home, List,
// Detail, Edit] removes Edit, then Detail, and then hands List the target. `matches` also goes to
// the shell as its answer on notifying the page that appears: false for Detail, true for List. If
// no page matches, the loop ends without an error at the root or at the pages that an overlay
// holds, and the target is not handed over.
Task<> NavigationManager::ReturnToUnderLockAsync(NavigationUri target, QString pageName) {
    const NotifyShown matches = [pageName](const NavigationStackEntry& entry) { return IsPageNamed(entry, pageName); };
    for (;;) {
        if (navigationStack_.isEmpty())
            throw InvalidOperationException(u"There is no page to return to."_s);
        // The root is compared too, so that returning to it hands it the target.
        const auto top = navigationStack_.last();
        if (matches(*top)) {
            UpdatePageWithNewNavigationParameters(*top, target);
            break;
        }
        if (!CanGoBack() || !co_await GoBackUnderLockAsync(true, matches))
            break;
    }
}

Task<GoBackResult> NavigationManager::GoBackAsync(bool doCloseMinimizableView, bool doNotifyShown) {
    return StartBackAsync([this, doCloseMinimizableView, doNotifyShown] {
        return GoBackNowAsync(doCloseMinimizableView, doNotifyShown);
    });
}

Task<GoBackResult> NavigationManager::GoBackNowAsync(bool doCloseMinimizableView, bool doNotifyShown) {
    AsyncLockGuard guard = co_await LockAsync();
    if (!guard)
        co_return GoBackResult::NavigationRejected;
    // The task is kept so that its result can be read after the lock has been released. If the
    // back failed, the next line throws, so Result() is reached only for one that succeeded.
    const Task<GoBackResult> back = GoBackOneStepUnderLockAsync(doCloseMinimizableView, doNotifyShown);
    co_await ReleaseAndFinishTransitionsAsync(std::move(guard), co_await ErrorOf(back));
    co_return back.Result();
}

Task<GoBackResult> NavigationManager::GoBackFromAsync(NavigationUri page, bool doCloseMinimizableView,
                                                      bool doNotifyShown) {
    return StartBackAsync([this, page = std::move(page), doCloseMinimizableView, doNotifyShown] {
        return GoBackFromNowAsync(page, doCloseMinimizableView, doNotifyShown);
    });
}

Task<GoBackResult> NavigationManager::GoBackFromNowAsync(NavigationUri page, bool doCloseMinimizableView,
                                                         bool doNotifyShown) {
    AsyncLockGuard guard = co_await LockAsync();
    if (!guard)
        co_return GoBackResult::NavigationRejected;
    const Task<GoBackResult> back = GoBackFromUnderLockAsync(std::move(page), doCloseMinimizableView, doNotifyShown);
    co_await ReleaseAndFinishTransitionsAsync(std::move(guard), co_await ErrorOf(back));
    co_return back.Result();
}

// Compares identities, where the parent in NavigateToAsync must be equal. When another page is on
// top, nothing is raised and the stack stays as it is.
Task<GoBackResult> NavigationManager::GoBackFromUnderLockAsync(NavigationUri page, bool doCloseMinimizableView,
                                                               bool doNotifyShown) {
    // Asked under the lock: a navigation that the user started during the caller's wait has ended by now.
    if (navigationStack_.isEmpty() ||
        !NavigationUtils::HasSameIdentity(navigationStack_.last()->NavigationUri(), page)) {
        Log::LogInfo("NavigationManager: No back from {}: another page is on top", page.ToString());
        co_return GoBackResult::OtherPageOnTop;
    }
    co_return co_await GoBackOneStepUnderLockAsync(doCloseMinimizableView, doNotifyShown);
}

// CanNotGoBack stands for three cases: no page is left above the root or above those an overlay
// holds; there is no shell; or no page with a view was beneath the removed one, in which case the
// error page has been opened.
Task<GoBackResult> NavigationManager::GoBackOneStepUnderLockAsync(bool doCloseMinimizableView, bool doNotifyShown) {
    if (!CanGoBack())
        co_return GoBackResult::CanNotGoBack;
    Log::LogInfo("NavigationManager: GoBackAsync entered with\ndoCloseMinimizableView: {}", doCloseMinimizableView);
    const bool wentBack =
        co_await GoBackUnderLockAsync(doCloseMinimizableView, [doNotifyShown](const auto&) { return doNotifyShown; });
    co_return wentBack ? GoBackResult::Success : GoBackResult::CanNotGoBack;
}

Task<> NavigationManager::GoBackAndForthAsync(NavigationUri source, bool doCloseMinimizableView) {
    return StartAsync([this, source = std::move(source), doCloseMinimizableView] {
        return GoBackAndForthNowAsync(source, doCloseMinimizableView);
    });
}

Task<> NavigationManager::GoBackAndForthNowAsync(NavigationUri source, bool doCloseMinimizableView) {
    AsyncLockGuard guard = co_await LockAsync();
    // A rejected back still goes forth; only a page that is no longer current stays where the user is.
    if (!guard) {
        // This waits for the lock once more, with a fresh time limit, and may be rejected in its
        // turn.
        co_await PerformNavigationAsync(std::move(source), Show::Deeper, {}, {});
        co_return;
    }
    // Both under one hold of the lock, so that no navigation comes between them, nor waits for the leave of the
    // page that goes back.
    const Task<GoBackResult> back = GoBackFromUnderLockAsync(source, doCloseMinimizableView, false);
    std::exception_ptr failure = co_await ErrorOf(back);
    // A back that was not possible still goes forth. If `source` is the root, the back gives
    // CanNotGoBack, and NavigateUnderLockAsync then finds a current page of the same identity and
    // hands it the target rather than pushing a second one. The page beneath appears only in
    // passing, which is why the back was told not to notify it.
    if (!failure && back.Result() != GoBackResult::OtherPageOnTop) {
        Log::LogInfo("NavigationManager: NavigateToAsync entered with\n{} (parent: <not given>)",
                     Excerpt(source.ToString()));
        failure = co_await ErrorOf(NavigateUnderLockAsync(std::move(source), Show::Deeper, {}, {}));
        LogMemory();
    }
    // By now transitions_ holds the movements of the back and of the forth, so one wait covers
    // both.
    co_await ReleaseAndFinishTransitionsAsync(std::move(guard), failure);
}

// The handler comes first: a press that it uses up counts as Success with the stack untouched, and
// a refusal to leave the page gives NavigationRejected. With no handler the key goes straight to
// the back.
Task<GoBackResult> NavigationManager::HandleHardwareBackAsync() {
    // The page's guard may ask the user; the key leaves only the page that was on top when it was pressed.
    const std::optional<NavigationUri> pressedOn = GetCurrentNavigationUri();
    // The shared pointer keeps the handler alive while its question is awaited, as the manager
    // itself holds it weakly.
    if (const auto handler = backKeyHandler_.lock()) {
        if (handler->HandleBackButtonPress())
            co_return GoBackResult::Success;
        if (!co_await handler->MayLeaveCurrentViewAsync())
            co_return GoBackResult::NavigationRejected;
    }
    // No page had a view when the key was pressed, so there is nothing to compare with later, and
    // a plain back is asked for.
    if (!pressedOn)
        co_return co_await GoBackAsync(false, true);
    co_return co_await GoBackFromAsync(*pressedOn, false, true);
}

// Inserting replaces the earlier provider for the types listed here; types that the new one does
// not list stay with theirs.
void NavigationManager::RegisterMainViewContentProvider(std::shared_ptr<IMainViewContentProvider> provider) {
    for (const NavigationPageType type : provider->GetSupportedTypes())
        contentProvidersMap_.insert(type, provider);
}

void NavigationManager::RegisterNavigationExtension(std::shared_ptr<INavigationMainComponent> shell) {
    navigationMainComponent_ = shell;
}

void NavigationManager::RegisterBackKeyHandler(std::shared_ptr<IBackKeyHandler> handler) {
    backKeyHandler_ = handler;
}

std::optional<NavigationUri> NavigationManager::GetCurrentNavigationUri() const {
    const auto entry = CurrentEntry();
    return entry ? std::optional(entry->NavigationUri()) : std::nullopt;
}

std::shared_ptr<NavigationStackEntry> NavigationManager::GetCurrentNavigationStackEntry() const {
    return CurrentEntry();
}

// An entry whose view is still being created is left out, because reading its view would throw.
// The result can therefore be shorter than the stack.
QList<std::shared_ptr<NavigationStackEntry>> NavigationManager::GetNavigationStackEntries() const {
    QList<std::shared_ptr<NavigationStackEntry>> entries;
    for (auto entry = navigationStack_.crbegin(); entry != navigationStack_.crend(); ++entry) {
        if ((*entry)->IsViewCreated())
            entries.append(*entry);
    }
    return entries;
}

// Blocks the views that exist at the time of the call; one created later takes input. Each call
// has a helper of its own, so ending one block leaves the others in force.
Subscription NavigationManager::BlockInput() {
    thread_.Check();
    return Subscription(
        [blocker = std::make_shared<InputBlockerHelper>(GetNavigationStackEntries())] { blocker->Dispose(); });
}

// The overlay is entered in overlays_ before the shell shows it, so that a close request raised
// during the showing is heard, and the pages beneath are held from the start. Opened over 3 pages
// it holds 3: a fourth page pushed later can be gone back from, the third cannot. Over an empty
// stack it holds 1.
Task<> NavigationManager::ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) {
    thread_.Check();
    const auto shell = Shell();
    if (!shell)
        throw InvalidOperationException(u"There is no shell to show the overlay."_s);
    // Shared so that the list entry can hold the subscription before it is made. The pointer also
    // tells this showing apart from others: after a failure just this entry is removed, even if
    // the same overlay is listed twice.
    auto closeRequest = std::make_shared<Subscription>();
    // Going back must keep the pages beneath the overlay, but may always keep the root.
    overlays_.append({overlay, std::max<qsizetype>(navigationStack_.size(), 1), closeRequest});
    *closeRequest = overlay->RequestClose.Subscribe([this, weak = std::weak_ptr(overlay)] {
        // The capture is weak because a strong one would let the overlay's own event keep the
        // overlay alive.
        if (const auto closing = weak.lock())
            OverlayClosed(closing);
    });
    const std::exception_ptr failure = co_await ErrorOf(shell->ShowOverlayAsync(overlay));
    // One that is not on show will never ask to close, and would hold the pages beneath it for good.
    if (failure) {
        overlays_.removeIf([&](const ShownOverlay& shown) { return shown.CloseRequest == closeRequest; });
        std::rethrow_exception(failure);
    }
}

void NavigationManager::OverlayClosed(const std::shared_ptr<IOverlay>& overlay) {
    // Only this overlay goes: another one, such as the sign-in beneath a menu, stays, and so do the pages it holds.
    const auto shown = std::ranges::find(overlays_, overlay, &ShownOverlay::Overlay);
    // A request from an overlay that is no longer listed does nothing, so the shell is not told
    // twice to hide it.
    if (shown == overlays_.end())
        return;
    // This runs inside the handler that the subscription belongs to. The copy keeps the
    // subscription from ending in the erase below, while its handler is still at work.
    const auto closeRequest = shown->CloseRequest;
    overlays_.erase(shown);
    if (const auto shell = Shell())
        shell->HideOverlay(overlay);
}

// Searches from the top, so of two equal targets the higher page is changed. It needs no lock: it
// awaits nothing and leaves the order of the pages alone. A target that is not on the stack is
// logged, and no event is raised.
void NavigationManager::UpdateNavigationUri(NavigationUri uri, NavigationUri newUri) {
    thread_.Check();
    for (auto entry = navigationStack_.rbegin(); entry != navigationStack_.rend(); ++entry) {
        if ((*entry)->NavigationUri() == uri) {
            Log::LogInfo("NavigationManager: Update Navigation Uri:\nwas: {}\nis:  {}", Excerpt(uri.ToString()),
                         Excerpt(newUri.ToString()));
            (*entry)->SetNavigationUri(newUri);
            // `uri` is this method's own copy, so the event still carries the old target although
            // the entry already has the new one.
            NavigationEntryChanged.Raise({ChangeType::Update, uri, newUri});
            return;
        }
    }
    QStringList stack;
    for (auto entry = navigationStack_.crbegin(); entry != navigationStack_.crend(); ++entry)
        stack.append(Excerpt((*entry)->NavigationUri().ToString()));
    Log::LogWarn("Attempted to update navigationUri but it is not present. \nUri: {}\nNew Uri: {}\nStack:\n* {}",
                 Excerpt(uri.ToString()), Excerpt(newUri.ToString()), stack.join(u"\n* "));
}

bool NavigationManager::CanGoBack() const {
    return navigationStack_.size() > FrozenEntries();
}

// Takes the largest count, not the latest, since overlays may close in any order. With overlays
// opened over 2 and 4 pages the result is 4; once the second has closed it is 2. With no overlay
// it is 1, which keeps the root.
qsizetype NavigationManager::FrozenEntries() const {
    qsizetype frozen = 1;
    for (const ShownOverlay& overlay : overlays_)
        frozen = std::max(frozen, overlay.FrozenEntries);
    return frozen;
}

// Hands the target to the view and leaves the entry's own target as it was. That one changes
// through UpdateNavigationUri or AdoptShownFailure.
void NavigationManager::UpdatePageWithNewNavigationParameters(const NavigationStackEntry& entry,
                                                              const NavigationUri& uri) {
    entry.View()->SetNavigationParameter(uri);
}

// Gives the entry of an error page its new target at once and raises the update. The old target is
// copied before the entry changes, because the event reports both. True tells
// NavigateUnderLockAsync to store the page's state again; for pages of other kinds nothing
// happens.
bool NavigationManager::AdoptShownFailure(NavigationStackEntry& entry, const NavigationUri& uri) {
    if (uri.Action() != NavigationPageType::ErrorPage)
        return false;
    // Two failures can read alike and differ only in the error attached, so the target is taken whatever its text.
    const NavigationUri old = entry.NavigationUri();
    entry.SetNavigationUri(uri);
    NavigationEntryChanged.Raise({ChangeType::Update, old, uri});
    return true;
}

// Gives an empty guard, which tests as false, when the lock was not free within
// timeoutTillRejection_. Callers must check it before they touch the stack. Other exceptions pass
// through.
Task<AsyncLockGuard> NavigationManager::LockAsync() {
    CancellationSource limit;
    limit.CancelAfter(timeoutTillRejection_);
    try {
        co_return co_await semaphore_.AcquireAsync(limit.Token());
    } catch (const OperationCanceledException&) {
        // Its caller may not be waiting any more: a navigation asked for while another was under way is queued.
        Log::LogInfo("NavigationManager: Navigation rejected, other navigation is in progress");
        co_return AsyncLockGuard();
    }
}

// Gives false when the navigation was rejected or overtaken, in which case the stack is unchanged.
// True comes once the page is shown and its movement has ended, and a failure is thrown. The
// restoring of a module's pages relies on this difference to know when to stop.
Task<bool> NavigationManager::PerformNavigationAsync(NavigationUri target, Show show, PageCount pagesToRemove,
                                                     QString moduleId, NewestWins::Ticket root) {
    thread_.Check();
    AsyncLockGuard guard = co_await LockAsync();
    if (!guard)
        co_return false;
    // Asked under the lock, as a newer root navigation may have begun while this one waited.
    if (!root.IsCurrent()) {
        Log::LogInfo("NavigationManager: Navigation dropped, a newer root navigation has begun");
        co_return false;
    }
    const std::exception_ptr failure = co_await ErrorOf(
        NavigateUnderLockAsync(std::move(target), show, std::move(pagesToRemove), std::move(moduleId)));
    LogMemory();
    co_await ReleaseAndFinishTransitionsAsync(std::move(guard), failure);
    co_return true;
}

// The order matters. transitions_ is emptied while the lock is still held, so the next navigation
// collects only its own movements. Then the lock is released, and the movements are awaited last.
// ErrorOf keeps a failed movement from hiding the failure of the navigation itself, which is
// thrown first if there are both.
Task<> NavigationManager::ReleaseAndFinishTransitionsAsync(AsyncLockGuard guard, std::exception_ptr failure) {
    // The stack is consistent: the next navigation may change it while the pages still move.
    const Task<> transitions = WhenAll(std::exchange(transitions_, {}));
    guard.Release();
    const std::exception_ptr moved = co_await ErrorOf(transitions);
    if (failure)
        std::rethrow_exception(failure);
    if (moved)
        std::rethrow_exception(moved);
}

// Removes the counted pages, then hands the target to the page that is now current if the identity
// is the same, or else pushes a new entry. Failures in storing, creating or showing are kept until
// NavigationFinished has been raised, so that listeners hear the end of what they heard begin.
Task<> NavigationManager::NavigateUnderLockAsync(NavigationUri target, Show show, PageCount pagesToRemove,
                                                 QString moduleId) {
    std::unique_ptr<ITelemetryAnalyticsWatch> watch =
        telemetry_ ? telemetry_->GetWatch(QString(TelemetryWatchStrings::WatchLoadingTimeName) +
                                          QLatin1StringView(LoadingTimeWatchKind))
                   : nullptr;
    if (watch)
        watch->Start();
    NavigationStarted.Raise();
    const int toRemove = pagesToRemove ? pagesToRemove(navigationStack_) : 0;
    int removed = 0;
    // `removed` ends as the number of pages really taken off, and the shell is given that number.
    // With 5 asked for and 3 on the stack, it is 3.
    for (; removed < toRemove; ++removed) {
        if (navigationStack_.isEmpty()) {
            Log::LogError("NavigationManager: Navigation requested to go back {} more pages, but there are none left. "
                          "This can result only from a programming error.",
                          toRemove - removed);
            break;
        }
        RemoveTopEntry();
    }

    std::exception_ptr failure;
    // A root navigation has emptied the stack by now, so it finds no current page and gets a new
    // entry even for the target that was on top before.
    if (const auto current = CurrentEntry();
        current && NavigationUtils::HasSameIdentity(current->NavigationUri(), target)) {
        UpdatePageWithNewNavigationParameters(*current, target);
        const bool adopted = AdoptShownFailure(*current, target);
        // The module must not open the pages that were just removed above this one when it is shown again, nor the
        // failure that the error page no longer shows.
        if (removed > 0 || adopted)
            failure = co_await ErrorOf(StoreViewStateAsync(current, moduleId.isEmpty() ? CurrentModuleId() : moduleId));
    } else {
        // Merged before the entry takes the target over, so that the provider already creates the
        // view from the preserved state.
        if (const auto saved = preserveViewService_->RestoreViewState(NavigationUtils::GetIdentity(target)))
            target.SetActionSpecificState(DictionaryUtils::Merge(target.ActionSpecificState(), *saved));
        // A slot shared by the entry and CreateAndShowAsync, which fills it once the provider has
        // made the view. Until then the entry is on the stack, but reading its view throws, and
        // CurrentEntry passes over it.
        auto createdView = std::make_shared<std::shared_ptr<INavigationView>>();
        const auto entry = std::make_shared<NavigationStackEntry>(
            [createdView] {
                if (!*createdView)
                    throw InvalidOperationException(
                        u"Cannot access navigation entry view while the view is being created"_s);
                return *createdView;
            },
            std::move(target));
        // Pushed before the view exists, because CreateAndShowAsync stores the page's state
        // together with the whole stack, and the new page has to be part of it.
        navigationStack_.append(entry);
        failure = co_await ErrorOf(CreateAndShowAsync(entry, createdView, show, removed, std::move(moduleId)));
        // A page that could not be shown leaves the stack again, and the one beneath it is current
        // once more. Pages that were removed above do not come back.
        if (failure)
            navigationStack_.removeOne(entry);
        else
            NavigationEntryChanged.Raise({ChangeType::Navigate, entry->NavigationUri(), std::nullopt});
    }
    // Destroying the watch records the time, failed navigations included.
    watch.reset();
    NavigationFinished.Raise();
    if (failure)
        std::rethrow_exception(failure);
}

// Creates the view, fills the slot, stores the state and then has the shell show the page. A
// failure at one of these steps ends the rest, and the caller takes the entry off the stack.
Task<> NavigationManager::CreateAndShowAsync(std::shared_ptr<NavigationStackEntry> entry,
                                             std::shared_ptr<std::shared_ptr<INavigationView>> createdView, Show show,
                                             int removedPages, QString moduleId) {
    const NavigationUri& target = entry->NavigationUri();
    // An action without a provider and one whose provider is gone both give null here. The local
    // pointer keeps the provider alive while it creates the view.
    const auto provider = contentProvidersMap_.value(target.Action()).lock();
    if (!provider)
        throw InvalidOperationException(
            u"No content provider creates the views of the action %1."_s.arg(NameOf(target.Action())));
    auto view = co_await provider->GetViewAsync(target);
    if (!view)
        throw InvalidOperationException(u"The content provider created no view for %1."_s.arg(target.ToString()));
    *createdView = view;
    // From here on the entry counts as the current page, although the shell has not shown it yet.
    // The slot must be filled before the flag is set, as the flag tells others that the view can
    // be read, and the storing on the next line reads it.
    entry->SetIsViewCreated(true);
    co_await StoreViewStateAsync(entry, moduleId.isEmpty() ? CurrentModuleId() : moduleId);
    const auto shell = Shell();
    if (!shell)
        ApplicationClosing::ThrowMissing(u"There is no shell to show the page."_s);
    const PagesPlaced placed;
    const Task<> change = show == Show::AsRoot ? shell->ShowRootViewAsync(view, placed)
                                               : shell->ShowViewAsync(view, removedPages, placed);
    // Waits here just for the pages to be placed. The rest of the change, their movement, goes to
    // transitions_ and is awaited after the lock is released, so it does not hold up the next
    // navigation.
    co_await PagesPlaced::AwaitAsync(change, placed);
    transitions_.push_back(change);
}

// Raises the start and the end around the removal, the end also when the removal failed. A back
// that is refused raises neither and gives false.
Task<bool> NavigationManager::GoBackUnderLockAsync(bool doCloseMinimizableView, NotifyShown notifyShown) {
    const auto shell = Shell();
    if (!shell || !CanGoBack()) {
        // The reason is the one that holds: chosen by the stack's size alone, a missing shell was named whenever only
        // the root was left.
        Log::LogInfo("NavigationManager: Back Navigation rejected, reason: {}",
                     shell ? "navigation stack has less than one entry" : "navigationMainComponent is not assigned");
        co_return false;
    }
    NavigationStarted.Raise();
    const Task<bool> removing = RemoveTopPageAsync(shell, doCloseMinimizableView, std::move(notifyShown));
    const std::exception_ptr failure = co_await ErrorOf(removing);
    NavigationFinished.Raise();
    if (failure)
        std::rethrow_exception(failure);
    co_return removing.Result();
}

// Takes the top entry off first, so that CurrentEntry gives the page to return to: with [A, B], B
// is removed and A is shown. The local pointer keeps B and its entry alive while the shell changes
// from one to the other.
Task<bool> NavigationManager::RemoveTopPageAsync(std::shared_ptr<INavigationMainComponent> shell,
                                                 bool doCloseMinimizableView, NotifyShown notifyShown) {
    const auto removed = navigationStack_.takeLast();
    const auto shown = CurrentEntry();
    Log::LogInfo("NavigationManager: GoBackAsync is executed with\n---\nRemovedNavigationStackEntry:\n{}\n---\n"
                 "NewNavigationStackEntry: {}",
                 removed->ToString(), shown ? u'\n' + shown->ToString() : u"null"_s);
    LogMemory();
    if (shown) {
        const PagesPlaced placed;
        const Task<> change =
            shell->HandleBackAsync(removed, shown, std::move(notifyShown), doCloseMinimizableView, placed);
        co_await PagesPlaced::AwaitAsync(change, placed);
        transitions_.push_back(change);
        // The event names the page that went, not the one that appeared.
        NavigationEntryChanged.Raise({ChangeType::GoBack, removed->NavigationUri(), std::nullopt});
        // Stored again with the shortened stack, so that the module does not bring the removed
        // page back later.
        co_await StoreViewStateAsync(shown, CurrentModuleId());
        co_return true;
    }
    Log::LogError("Something went wrong with the navigation stack.\nRemovedNavigationStackEntry={},"
                  "NewNavigationStackEntry={}",
                  removed->ToString(), "null");
    NavigationUriBuilder errorPage(NavigationPageType::ErrorPage);
    NavigationUriCustomizingError::SetException(
        errorPage, std::make_exception_ptr(InvalidOperationException(
                       u"Something went wrong. If you can not navigate any more, please restart the application"_s)));
    // Called directly because the lock is already held: through PerformNavigationAsync this would
    // wait for its own caller until the time limit. Listeners hear a second start and end inside
    // those of the back.
    co_await NavigateUnderLockAsync(errorPage.Create(), Show::Deeper, {}, {});
    co_return false;
}

// The entry must have its view, since the service decides by the view whether the page is
// excluded. The whole stack goes along with the page's own target.
Task<> NavigationManager::StoreViewStateAsync(std::shared_ptr<NavigationStackEntry> entry, QString moduleId) {
    if (preserveViewService_->ExcludePage(entry->View()))
        co_return;
    co_await preserveViewService_->StoreViewStateAsync(NavigationUtils::GetIdentity(entry->NavigationUri()),
                                                       entry->NavigationUri(), std::move(moduleId), navigationStack_);
}

// Tells listeners but not the shell, unlike RemoveTopPageAsync; the shell learns of the removal
// when the next page is shown. The stack must not be empty, which the loop in
// NavigateUnderLockAsync checks before each call.
void NavigationManager::RemoveTopEntry() {
    // The view lives on while the shell still shows or animates it.
    const auto entry = navigationStack_.takeLast();
    NavigationEntryChanged.Raise({ChangeType::GoBack, entry->NavigationUri(), std::nullopt});
}

// The highest entry whose view exists, which need not be the top of the stack: while C is being
// created over [A, B], this gives B. Null when no entry has a view.
std::shared_ptr<NavigationStackEntry> NavigationManager::CurrentEntry() const {
    for (auto entry = navigationStack_.crbegin(); entry != navigationStack_.crend(); ++entry) {
        if ((*entry)->IsViewCreated())
            return *entry;
    }
    return nullptr;
}

// Null when no shell is registered or it is gone. Callers keep the result in a local, so that the
// shell outlives their waits.
std::shared_ptr<INavigationMainComponent> NavigationManager::Shell() const {
    return navigationMainComponent_.lock();
}

// Empty both without a shell and when the shell has no entry selected.
QString NavigationManager::CurrentModuleId() const {
    const auto shell = Shell();
    return shell ? shell->CurrentSelectedMainMenuEntryId().value_or(QString()) : QString();
}

void NavigationManager::LogMemory() const {
    if (!platformServices_)
        return;
    const MemoryConsumption memory = platformServices_->GetMemoryConsumption();
    Log::LogInfo("Used Memory {} (Managed: {})", memory.WorkingSet, memory.Heap);
}

} // namespace Korvid
