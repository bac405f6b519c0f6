#pragma once

#include "navigation/views/PagesPlaced.h"

#include <functional>

namespace Korvid {

class INavigationView;
class IOverlay;
class NavigationStackEntry;

/// The shell as the stack of pages sees it: it shows the pages that the navigation manager hands it and lays
/// overlays over them. Each change of the pages tells `placed` once they stand in their new order, and its task ends
/// with its transition. Called on the UI thread.
class INavigationMainComponent {
public:
    virtual ~INavigationMainComponent() = default;

    /// Removes that many pages from the top, then shows the view one level deeper.
    virtual Task<> ShowViewAsync(std::shared_ptr<INavigationView> view, int removedPages, PagesPlaced placed = {}) = 0;
    /// Removes all pages and shows the view as the root.
    virtual Task<> ShowRootViewAsync(std::shared_ptr<INavigationView> view, PagesPlaced placed = {}) = 0;
    virtual Task<> ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) = 0;
    virtual void HideOverlay(const std::shared_ptr<IOverlay>& overlay) = 0;
    /// Takes the removed page away and shows the new one, told that it is visible when `notifyShown` says so for its
    /// entry. Unless `doCloseMinimizableView`, a minimizable page may stay on screen minimized.
    virtual Task<> HandleBackAsync(std::shared_ptr<NavigationStackEntry> removed,
                                   std::shared_ptr<NavigationStackEntry> shown,
                                   std::function<bool(const NavigationStackEntry&)> notifyShown,
                                   bool doCloseMinimizableView, PagesPlaced placed = {}) = 0;
    /// The id of the active main-menu entry, under which the pages of a module are preserved.
    virtual std::optional<QString> CurrentSelectedMainMenuEntryId() const = 0;
};

} // namespace Korvid
