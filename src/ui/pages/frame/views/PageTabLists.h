#pragma once

#include "framework/events/Subscription.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/frame/views/LoadingController.h"
#include "ui/pages/frame/views/TabViewController.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <functional>
#include <memory>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

/// The lists of a page's tabs: one list controller for each tab view-model of the source, in its order, shown by the
/// tab controller and loaded by the loading controller, which all three hold alike; and which of them is current,
/// following the tab controller's selection. Belongs to the UI thread.
class PageTabLists {
public:
    /// Makes the list of a tab at its index; throws when it cannot, and the tab shows the empty list after the error
    /// page has said so, so that every tab has its list at its own index.
    using ListFactory = std::function<std::shared_ptr<IListControllerBase>(
        std::shared_ptr<Quillmark::ObservableObject> tab, int index)>;
    /// What the page does with a new list; what it subscribes to goes into the list's subscriptions, which end when
    /// the list goes.
    using ListAdded = std::function<void(IListControllerBase& list, Quillmark::Subscriptions& subscriptions)>;
    /// After another list has become the current one.
    using CurrentListChanged = std::function<void(IListControllerBase& list)>;

    /// `post` runs work after the present event.
    PageTabLists(ListFactory create, ListFactory empty, std::function<void(std::function<void()>)> post,
                 ListAdded added, CurrentListChanged changed);
    ~PageTabLists();
    PageTabLists(const PageTabLists&) = delete;
    PageTabLists& operator=(const PageTabLists&) = delete;

    /// Drops the lists of the previous controller; nothing shows the lists without one.
    void SetTabController(std::unique_ptr<ITabController> controller);
    ITabController* TabController() const { return tabController_.get(); }

    /// Makes the lists anew for `source` and follows its steps; none without a source.
    void Rebuild(QAbstractItemModel* source);
    /// Of the page that closes for good: its lists are released and no longer follow the source or the selection.
    void Release();

    /// The lists in tab order, and the one that is shown.
    const QList<std::shared_ptr<IListControllerBase>>& Lists() const { return lists_; }
    std::shared_ptr<IListControllerBase> Current() const { return current_; }
    LoadingController& Loading() { return loading_; }

private:
    void Follow(QAbstractItemModel& source);
    void StopFollowing();
    void InsertOrAddTab(std::shared_ptr<Quillmark::ObservableObject> tab, int index);
    void RemoveTab(int index);
    /// Where the list of the source's `row` goes: after the lists of the rows before it.
    int ListsBefore(const QAbstractItemModel& source, int row) const;
    /// The lists of tabs that the source no longer holds, whatever their rows were.
    void RemoveListsNotIn(const QAbstractItemModel& source);
    void Clear();
    void Dispose(IListControllerBase& list);
    static void DiscardView(IListControllerBase& list);
    void SetCurrent(int index);
    void SetCurrent(const std::shared_ptr<IListControllerBase>& list);
    void Deselect();

    const ListFactory create_;
    const ListFactory empty_;
    const ListAdded added_;
    const CurrentListChanged changed_;
    const std::function<void(std::function<void()>)> post_;
    LoadingController loading_;
    std::unique_ptr<ITabController> tabController_;
    QList<std::shared_ptr<IListControllerBase>> lists_;
    QHash<IListControllerBase*, std::shared_ptr<Quillmark::Subscriptions>> listSubscriptions_;
    std::shared_ptr<IListControllerBase> current_;
    /// The receiver of the source's steps; they end with it.
    std::unique_ptr<QObject> sourceSteps_;
    Quillmark::Subscriptions selection_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
