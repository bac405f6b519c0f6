#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "navigation/views/NavigationStackEntry.h"

namespace Korvid {

class INavigationView;

/// What pages keep for the user to find again: the state of each page and the last main-menu entry, also across
/// restarts, and the pages that each main-menu entry (a module) had open, during the run. UI thread.
class IPreserveViewService {
public:
    virtual ~IPreserveViewService() = default;

    /// Keeps the target's state under `pageId`, and the target and `stack` as the module's pages, leaving out those
    /// whose target says not to restore them. An empty page or module id stores nothing of its own.
    virtual Task<> StoreViewStateAsync(QString pageId, NavigationUri uri, QString moduleId, NavigationStack stack) = 0;
    /// None when nothing was kept, or it is older than two weeks.
    virtual std::optional<ValueMap> RestoreViewState(const QString& pageId) = 0;
    virtual Task<> StoreMainMenuItemAsync(QString menuId) = 0;
    /// A map whose "target" is the entry's id.
    virtual std::optional<ValueMap> RestoreMainMenuItem() = 0;
    /// The module's pages, the root first; none for an empty module id.
    virtual std::optional<QList<NavigationUri>> RestoreModuleAndPages(const QString& moduleId) = 0;
    /// Whether the view is of a kind whose state is not kept.
    virtual bool ExcludePage(const std::shared_ptr<INavigationView>& view) const = 0;
};

/// Marks the content of a view whose state is not preserved, such as an edit, search or wizard page.
class INotPreservedView {
public:
    virtual ~INotPreservedView() = default;
};

} // namespace Korvid
