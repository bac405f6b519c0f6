/*
 * Turns the rows of a model into list controllers and keeps lists_, the tab controller and the
 * loading controller in step. Rebuild makes the lists and Follow applies the model's later
 * changes, both through InsertOrAddTab and RemoveTab, which change the three together. A selection
 * arrives from the tab controller and goes through SetCurrent, which tells the old list, the new
 * list and the page, in that order. SetTabController has to come before Rebuild, which makes no
 * lists without a tab controller.
 */
#include "ui/pages/frame/views/PageTabLists.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/collections/ObjectListModel.h"
#include "framework/observables/ObservableObject.h"
#include "navigation/IViewServices.h"
#include "ui/pages/frame/views/ListControllerBase.h"

namespace Korvid {

namespace {

// Null when the row holds no ObservableObject under ViewModelRole; InsertOrAddTab logs such a row
// and makes no list for it.
std::shared_ptr<ObservableObject> TabAt(const QAbstractItemModel& source, int row) {
    auto* object = qobject_cast<ObservableObject*>(
        source.data(source.index(row, 0), Quillmark::ObjectListModel::ViewModelRole).value<QObject*>());
    return object ? Shared(object) : nullptr;
}

} // namespace

// post_ copies the function before loading_ moves from it, an order set by the member declarations
// and not by this list.
PageTabLists::PageTabLists(ListFactory create, ListFactory empty, std::function<void(std::function<void()>)> post,
                           ListAdded added, CurrentListChanged changed)
    : create_(std::move(create)),
      empty_(std::move(empty)),
      added_(std::move(added)),
      changed_(std::move(changed)),
      post_(post),
      loading_(std::move(post)) {}

PageTabLists::~PageTabLists() {
    selection_.Clear();
    StopFollowing();
    for (const auto& list : lists_) {
        Dispose(*list);
        DiscardView(*list);
    }
}

void PageTabLists::SetTabController(std::unique_ptr<ITabController> controller) {
    thread_.Check();
    // The lists go while the old tab controller is still set, because RemoveTab takes their items
    // out of it.
    Clear();
    selection_.Clear();
    tabController_ = std::move(controller);
    if (tabController_)
        selection_ += tabController_->SelectionChanged.Subscribe([this](int index) { SetCurrent(index); });
}

void PageTabLists::Rebuild(QAbstractItemModel* source) {
    thread_.Check();
    StopFollowing();
    Deselect();
    Clear();
    if (!tabController_ || !source)
        return;
    Follow(*source);
    for (int row = 0; row < source->rowCount(); ++row)
        InsertOrAddTab(TabAt(*source, row), row);
    SetCurrent(tabController_->SelectedIndex());
}

// The lists stay in lists_ with their views, which the destructor discards; here they get
// NotifyRemove and lose their subscriptions.
void PageTabLists::Release() {
    thread_.Check();
    for (const auto& list : lists_)
        Dispose(*list);
    selection_.Clear();
    StopFollowing();
}

void PageTabLists::Follow(QAbstractItemModel& model) {
    sourceSteps_ = std::make_unique<QObject>();
    QAbstractItemModel* source = &model;
    QObject* receiver = sourceSteps_.get();
    // Each step of the source, however many tabs it brings or takes.
    QObject::connect(source, &QAbstractItemModel::rowsInserted, receiver,
                     [this, source](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             InsertOrAddTab(TabAt(*source, row), ListsBefore(*source, row));
                         // A tab selected while there were none is shown once it comes.
                         if (!current_)
                             SetCurrent(tabController_->SelectedIndex());
                     });
    QObject::connect(source, &QAbstractItemModel::rowsRemoved, receiver,
                     [this, source](const QModelIndex&, int first, int last) {
                         // This loop only logs rows beyond the lists. The removal compares the
                         // lists with what the source still holds, as the removed rows can no
                         // longer be read.
                         for (int row = last; row >= first; --row) {
                             if (row >= lists_.size())
                                 Log::LogError("Code 10, index ({} is out of range, Count: {})", row, lists_.size());
                         }
                         RemoveListsNotIn(*source);
                     });
    QObject::connect(source, &QAbstractItemModel::rowsMoved, receiver,
                     [this, source](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                         // Moved lists are made anew where they now are.
                         const int count = last - first + 1;
                         // Qt gives the target as it was before the move: rows 1 and 2 moved to 5
                         // end up at 5 - 2 = 3, while row 4 moved to 1 ends up at 1.
                         const int destination = to > first ? to - count : to;
                         // The moved lists are taken out before the first goes back in, since one
                         // still at its old place would make the index from ListsBefore wrong.
                         for (int offset = 0; offset < count; ++offset) {
                             const auto tab = TabAt(*source, destination + offset);
                             const auto moved = std::find_if(lists_.begin(), lists_.end(), [&tab](const auto& list) {
                                 return list->TabViewModel() == tab;
                             });
                             if (moved != lists_.end())
                                 RemoveTab(int(moved - lists_.begin()));
                         }
                         for (int offset = 0; offset < count; ++offset) {
                             const int row = destination + offset;
                             InsertOrAddTab(TabAt(*source, row), ListsBefore(*source, row));
                         }
                     });
    QObject::connect(source, &QAbstractItemModel::modelReset, receiver, [this, source] {
        Clear();
        for (int row = 0; row < source->rowCount(); ++row)
            InsertOrAddTab(TabAt(*source, row), row);
    });
}

int PageTabLists::ListsBefore(const QAbstractItemModel& source, int row) const {
    // A tab whose list could not be made has none, so a row of the source is no index of the lists.
    QHash<const ObservableObject*, int> before;
    // Counts let a tab that is listed twice match two lists. For B in the rows A, null, B, the
    // earlier rows count A once and null once; only the list of A matches, so B goes to index 1.
    for (int earlier = 0; earlier < row; ++earlier)
        ++before[TabAt(source, earlier).get()];
    int count = 0;
    for (const auto& list : lists_) {
        if (int& left = before[list->TabViewModel().get()]; left > 0) {
            --left;
            ++count;
        }
    }
    return count;
}

void PageTabLists::RemoveListsNotIn(const QAbstractItemModel& source) {
    QHash<const ObservableObject*, int> kept;
    for (int row = 0; row < source.rowCount(); ++row)
        ++kept[TabAt(source, row).get()];
    // The index stays after a removal because the next list moves into its place. When a tab has
    // two lists but one row left, the first list is kept.
    for (int index = 0; index < lists_.size();) {
        if (int& left = kept[lists_[index]->TabViewModel().get()]; left > 0) {
            --left;
            ++index;
        } else {
            RemoveTab(index);
        }
    }
}

void PageTabLists::StopFollowing() {
    sourceSteps_.reset();
}

void PageTabLists::InsertOrAddTab(std::shared_ptr<ObservableObject> tab, int index) {
    if (!tab) {
        Log::LogError("Code 11, no items found)");
        return;
    }
    std::shared_ptr<IListControllerBase> list;
    try {
        // create_ gets a copy of the pointer, so that empty_ still has the tab after a failure.
        list = create_(tab, index);
    } catch (...) {
        // The tab shows nothing, and the user learns why. This runs inside the model's and the markup's notifications,
        // so the error page opens after them.
        post_([failure = std::current_exception()] {
            Detach(Service::ViewServices->ShowErrorOnErrorPageAsync(failure, Texts::General(u"PageTabListFailed"_s)));
        });
        list = empty_(std::move(tab), index);
    }
    auto subscriptions = std::make_shared<Quillmark::Subscriptions>();
    added_(*list, *subscriptions);
    listSubscriptions_.insert(list.get(), subscriptions);
    // lists_ takes the list before the tab controller does, so a SelectionChanged raised by the
    // insertion already finds it.
    if (index >= 0 && index < tabController_->ItemsCount()) {
        lists_.insert(index, list);
        tabController_->InsertItem(index, *list);
    } else {
        lists_.append(list);
        tabController_->AddItem(*list);
    }
    // With three lists now, an index of 7 becomes 2, which the loading controller, still holding
    // two, treats as an append.
    loading_.InsertOrAddTab(list, std::min(index, int(lists_.size()) - 1));
}

void PageTabLists::RemoveTab(int index) {
    if (index < 0 || index >= lists_.size())
        return;
    // Read before RemoveItemAt, which may move the selection itself.
    const int selected = tabController_->SelectedIndex();
    const auto list = lists_.takeAt(index);
    Dispose(*list);
    // The item leaves the tab controller before its view is freed; the local pointer keeps the
    // list alive until this method ends.
    tabController_->RemoveItemAt(index);
    DiscardView(*list);
    loading_.RemoveTab(index);
    if (list == current_ || selected == index) {
        if (!lists_.isEmpty()) {
            loading_.SetSelectedIndex(0);
            // Comes before the tab controller's own change, so that a SelectionChanged for 0 finds
            // this list current and changed_ does not run again.
            SetCurrent(lists_.first());
            tabController_->SetSelectedIndex(0);
        } else {
            Deselect();
        }
    } else if (index < selected) {
        // The tab that was shown stays shown.
        tabController_->SetSelectedIndex(selected - 1);
    }
}

void PageTabLists::Clear() {
    while (!lists_.isEmpty())
        RemoveTab(0);
}

void PageTabLists::Dispose(IListControllerBase& list) {
    // The subscriptions end first, so the page's handlers hear nothing that NotifyRemove sets off.
    listSubscriptions_.remove(&list);
    list.NotifyRemove();
}

void PageTabLists::DiscardView(IListControllerBase& list) {
    // A scroll that is still under way may hold the controller, but its view goes before the page does.
    if (auto* base = dynamic_cast<ListControllerBase*>(&list))
        base->DiscardView();
}

void PageTabLists::SetCurrent(int index) {
    if (!tabController_ || index < 0 || index >= lists_.size())
        return;
    // The tab may have been selected before its list existed, when the loading kept the selection within the lists.
    loading_.SetSelectedIndex(index);
    SetCurrent(lists_[index]);
}

void PageTabLists::SetCurrent(const std::shared_ptr<IListControllerBase>& list) {
    if (list == current_)
        return;
    if (current_)
        current_->NotifyDeselected();
    // Set before the new list is told, so a nested call for the same list returns at once and
    // Current() already gives it.
    current_ = list;
    list->NotifySelected();
    changed_(*list);
}

void PageTabLists::Deselect() {
    if (current_)
        std::exchange(current_, nullptr)->NotifyDeselected();
}

} // namespace Korvid
