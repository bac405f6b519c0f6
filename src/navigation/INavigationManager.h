#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"
#include "navigation/views/NavigationEntryChangedEventArgs.h"
#include "navigation/views/NavigationStackEntry.h"

namespace Korvid {

class IBackKeyHandler;
class IMainViewContentProvider;
class INavigationMainComponent;
class IOverlay;

/// `OtherPageOnTop` answers a back from a page that is no longer the current one; `Queued` one asked for while another
/// navigation was under way, which runs once that one has ended.
enum class GoBackResult { Success = 0, CanNotGoBack = 1, NavigationRejected = 2, OtherPageOnTop = 3, Queued = 4 };

/// The stack of pages, through which every component navigates. One navigation runs at a time; one that has to wait
/// too long for another is rejected. A navigation asked for while another is under way is queued behind it, and its
/// caller does not wait for it: the one under way may be waiting for that caller. Belongs to the UI thread.
class INavigationManager {
public:
    virtual ~INavigationManager() = default;

    Event<> NavigationStarted;
    Event<> NavigationFinished;
    Event<NavigationEntryChangedEventArgs> NavigationEntryChanged;

    /// Replaces all pages by the target, or by the pages preserved for the module when the shell can show them.
    virtual Task<> NavigateToRootAsync(NavigationUri uri, std::optional<QString> moduleId, bool isSidebarCapable) = 0;
    /// Pushes the target, or hands it to the current page when that has the same identity.
    virtual Task<> NavigateToAsync(NavigationUri uri) = 0;
    /// The same, after removing the pages above `parent`.
    virtual Task<> NavigateToAsync(NavigationUri parent, NavigationUri uri) = 0;
    /// Removes pages until one of the target's page name is on top, and hands it the target. Throws ArgumentException
    /// for a target that is no script page.
    virtual Task<> ReturnToAsync(NavigationUri target) = 0;
    virtual Task<GoBackResult> GoBackAsync(bool doCloseMinimizableView, bool doNotifyShown) = 0;
    /// Goes back as `GoBackAsync` does, but only while the current page has the identity of `page`; else leaves the
    /// stack alone. A page that goes back after a wait uses it: the user may have left it meanwhile, and a plain back
    /// would then close the page that the user went to.
    virtual Task<GoBackResult> GoBackFromAsync(NavigationUri page, bool doCloseMinimizableView, bool doNotifyShown) = 0;
    /// Replaces the current page by a fresh one of `source`; does nothing when another page is current by then.
    virtual Task<> GoBackAndForthAsync(NavigationUri source, bool doCloseMinimizableView) = 0;
    /// What the back key does: closes a popup, asks the current page, or goes back.
    virtual Task<GoBackResult> HandleHardwareBackAsync() = 0;

    /// The provider creates the views of the kinds that it lists, in place of an earlier one; it is held weakly.
    virtual void RegisterMainViewContentProvider(std::shared_ptr<IMainViewContentProvider> provider) = 0;
    /// The shell that shows the pages; it is held weakly.
    virtual void RegisterNavigationExtension(std::shared_ptr<INavigationMainComponent> shell) = 0;
    /// What hears the back key before the stack goes back; it is held weakly.
    virtual void RegisterBackKeyHandler(std::shared_ptr<IBackKeyHandler> handler) = 0;

    virtual std::optional<NavigationUri> GetCurrentNavigationUri() const = 0;
    /// The top page whose view exists, or null.
    virtual std::shared_ptr<NavigationStackEntry> GetCurrentNavigationStackEntry() const = 0;
    /// The pages whose views exist, the top first.
    virtual QList<std::shared_ptr<NavigationStackEntry>> GetNavigationStackEntries() const = 0;

    /// Keeps the user's input away from all shown views for as long as the result is held.
    virtual Subscription BlockInput() = 0;

    /// Ends once the overlay is shown. It is held, and stays, until it asks to be closed; meanwhile going back does
    /// not remove the pages beneath it.
    virtual Task<> ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) = 0;

    /// For a page that changed its own target, such as its options.
    virtual void UpdateNavigationUri(NavigationUri uri, NavigationUri newUri) = 0;
};

} // namespace Korvid
