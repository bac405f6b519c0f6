/*
 * Stands between a list's view and its tab view-model: it forwards loading, unloading and
 * resetting, raises ElementCountChanged when the tab's maximum count changes, and finds single
 * elements. A tab that does not implement ITabViewModel leaves `tabViewModel_` null, and those
 * calls then do nothing or find nothing. LoadViewModelAsync searches what is loaded and loads more
 * between attempts, while GetElementInfoByIdAsync looks only at elements already there.
 */
#include "ui/pages/frame/views/ListControllerBase.h"

#include "foundation/logging/Log.h"
#include "framework/observables/Observe.h"
#include "ui/edits/base/IEditViewModelBase.h"
#include "ui/pages/segments/tabs/ITabViewModel.h"

namespace Korvid {

// The cast reads the member `tab_`, since the parameter has been moved from by then; `tab_` must
// therefore be initialised first. `tabViewModel_` points into the same object, which `tab_` keeps
// alive.
ListControllerBase::ListControllerBase(std::shared_ptr<ObservableObject> tab, int tabIndex, QQuickItem* view)
    : tab_(std::move(tab)), tabViewModel_(dynamic_cast<ITabViewModel*>(tab_.get())), tabIndex_(tabIndex), view_(view) {
    if (tabViewModel_)
        subscriptions_ +=
            Observe([tab = tabViewModel_] { return tab->MaxElementCount(); }, [this] { ElementCountChanged.Raise(); });
}

ListControllerBase::~ListControllerBase() {
    DiscardView();
}

// The destructor runs this again after an explicit call, which relies on `view_` turning null once
// its item is deleted.
void ListControllerBase::DiscardView() {
    thread_.Check();
    // The view was made for this controller, and goes with it.
    if (view_) {
        view_->setParentItem(nullptr);
        delete view_.data();
    }
}

void ListControllerBase::LoadView() {
    thread_.Check();
    if (tabViewModel_)
        tabViewModel_->LoadView();
}

void ListControllerBase::LoadMoreElements(std::optional<int> count) {
    thread_.Check();
    if (tabViewModel_)
        tabViewModel_->GetMoreElements(count);
}

Task<> ListControllerBase::LoadMoreElementsAsync(std::optional<int> count) {
    thread_.Check();
    if (!tabViewModel_ || tabViewModel_->Elements().size() >= tabViewModel_->MaxElementCount())
        co_return;
    // Without a count, one more element is requested.
    co_await tabViewModel_->GetMoreElementsAndWaitTillIsLoadedAsync(count.value_or(1));
}

void ListControllerBase::UnloadView() {
    thread_.Check();
    if (tabViewModel_)
        tabViewModel_->UnloadView();
}

void ListControllerBase::ResetToInitial(std::optional<int> count) {
    thread_.Check();
    if (tabViewModel_)
        tabViewModel_->ResetToInitial(count);
}

// Answers the first match in list order and skips null entries.
std::shared_ptr<ObservableObject>
ListControllerBase::TryFindViewModel(const QList<std::shared_ptr<ObservableObject>>& viewModels,
                                     const std::function<bool(const ObservableObject&)>& matches) {
    for (const auto& viewModel : viewModels) {
        if (viewModel && matches(*viewModel))
            return viewModel;
    }
    return nullptr;
}

// The predicate is taken by value because the coroutine uses it again after suspending, when a
// caller's temporary could be gone.
Task<std::shared_ptr<ObservableObject>>
ListControllerBase::LoadViewModelAsync(std::function<bool(const ObservableObject&)> matches) {
    if (!tabViewModel_)
        co_return nullptr;
    // No list has this size, so the first pass never mistakes an empty list for a load that added
    // nothing.
    qsizetype shown = -1;
    while (true) {
        // Fetched anew on each pass, as the elements may have changed while the load was awaited.
        const auto snapshot = tabViewModel_->Elements();
        if (auto found = TryFindViewModel(snapshot, matches))
            co_return found;
        // Also when loading added nothing, however far the tab's own count says it could go.
        if (snapshot.size() >= tabViewModel_->MaxElementCountToRender() || snapshot.size() == shown)
            co_return nullptr;
        shown = snapshot.size();
        // Returns without loading once the tab holds its maximum count; the size then equals
        // `shown` on the next pass, and the search ends.
        co_await LoadMoreElementsAsync(MaxElementLoadingCount);
    }
}

Task<std::optional<EditInfo>> ListControllerBase::GetElementInfoByIdAsync(QString id, QString subId) {
    thread_.Check();
    // A failure in the lookup or in GetInfo is logged and answered like an unknown id, so callers
    // get no exception from it.
    try {
        const auto found = TryFindViewModel(tabViewModel_ ? tabViewModel_->Elements() : ObjectList<ObservableObject>(),
                                            [&id](const ObservableObject& viewModel) {
                                                // Tested before the id, so that another kind of
                                                // element with the same id is not taken; it also
                                                // ensures that the reference cast below succeeds.
                                                return dynamic_cast<const IEditViewModelBase*>(&viewModel) &&
                                                       viewModel.property("Id").toString() == id;
                                            });
        if (!found)
            co_return std::nullopt;
        co_return dynamic_cast<const IEditViewModelBase&>(*found).GetInfo(subId);
    } catch (...) {
        Log::LogInfo("{}", MessageOf(std::current_exception()));
        co_return std::nullopt;
    }
}

} // namespace Korvid
