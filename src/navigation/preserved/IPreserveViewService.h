#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "navigation/views/NavigationStackEntry.h"

#include <QObject>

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

/// Marks the content of a view whose state is not preserved, such as an edit, search or wizard page. A view that
/// shows one of several kinds of content, such as a script page, answers for the content it shows.
class INotPreservedView {
public:
    virtual ~INotPreservedView() = default;

    virtual bool IsNotPreserved() const { return true; }

    /// Whether `content` is marked so and says so.
    static bool IsMarked(const QObject* content) {
        const auto* marked = dynamic_cast<const INotPreservedView*>(content);
        return marked && marked->IsNotPreserved();
    }
};

} // namespace Korvid
