/*
 * Keeps enough content loaded ahead of the scroll position. Inserting a tab, selecting another or
 * removing the selected one runs LoadViews, which loads the selected list at once and posts the
 * neighbours. A posted step makes a list grow, its SizeChanged or ElementCountChanged leads back
 * to LoadMoreElements, and the cycle rests once the buffer is full. Posted work holds weak
 * pointers, so it keeps neither a removed list nor this object alive.
 */
#include "ui/pages/frame/views/LoadingController.h"

#include "foundation/services/Service.h"
#include "navigation/IViewServices.h"

#include <algorithm>

namespace Korvid {

LoadingController::LoadingController(std::function<void(std::function<void()>)> post) : post_(std::move(post)) {}

void LoadingController::Post(std::function<void()> work) {
    if (post_)
        return post_(std::move(work));
    Service::ViewServices->BeginRunOnUiThread(std::move(work));
}

void LoadingController::InsertOrAddTab(std::shared_ptr<IListControllerBase> controller, int index) {
    thread_.Check();
    auto tab = std::make_shared<Tab>();
    tab->Controller = controller;
    // The handlers are stored in the list's own events, so a strong pointer in them would let the
    // list keep itself alive.
    const std::weak_ptr<IListControllerBase> weak = controller;
    const auto again = [this, weak] {
        if (const auto list = weak.lock())
            LoadMoreElements(list, list->LastScrollY());
    };
    tab->Subscriptions += controller->SizeChanged.Subscribe(again);
    tab->Subscriptions += controller->ElementCountChanged.Subscribe(again);
    if (const auto scrollable = std::dynamic_pointer_cast<IScrollableListController>(controller)) {
        // Only while scrolling towards the end.
        tab->Subscriptions += scrollable->Scrolled.Subscribe([this, weak](qreal y) {
            const auto list = weak.lock();
            if (list && std::max(y, 0.0) > list->LastScrollY())
                LoadMoreElements(list, std::max(y, 0.0));
        });
    }
    if (index >= 0 && index < tabs_.size())
        tabs_.insert(index, tab);
    else
        tabs_.append(tab);
    LoadViews();
}

void LoadingController::RemoveTab(int index) {
    thread_.Check();
    if (index < 0 || index >= tabs_.size())
        return;
    tabs_.removeAt(index);
    // Falls back to the first tab when the selected one goes or its index is past the end: with
    // three tabs and 2 selected, removing tab 0 leaves two, and 2 becomes 0.
    if (index == selectedIndex_ || selectedIndex_ >= tabs_.size()) {
        selectedIndex_ = 0;
        if (!tabs_.isEmpty())
            LoadViews();
    }
}

void LoadingController::SetSelectedIndex(int index) {
    thread_.Check();
    const int kept = std::clamp(index, 0, std::max(int(tabs_.size()) - 1, 0));
    if (kept == selectedIndex_)
        return;
    selectedIndex_ = kept;
    LoadViews();
}

void LoadingController::ResetToInitial(std::optional<int> count) {
    thread_.Check();
    if (selectedIndex_ < tabs_.size())
        tabs_[selectedIndex_]->Controller->ResetToInitial(count);
}

void LoadingController::LoadViews() {
    if (selectedIndex_ >= tabs_.size())
        return;
    LoadView(tabs_[selectedIndex_]->Controller);
    for (const int neighbour : {selectedIndex_ - 1, selectedIndex_ + 1}) {
        if (neighbour < 0 || neighbour >= tabs_.size())
            continue;
        const std::weak_ptr<IListControllerBase> weak = tabs_[neighbour]->Controller;
        // alive_ expires with this object, which the work uses through a plain pointer.
        Post([this, alive = std::weak_ptr<bool>(alive_), weak] {
            const auto list = weak.lock();
            if (alive.lock() && list)
                LoadView(list);
        });
    }
}

void LoadingController::LoadView(const std::shared_ptr<IListControllerBase>& controller) {
    if (!controller)
        return;
    controller->LoadView();
    LoadMoreElements(controller, controller->LastScrollY());
}

void LoadingController::LoadMoreElements(const std::shared_ptr<IListControllerBase>& controller, qreal y) {
    // With a visible height of 800 and y at 400, the content has to exceed 2400: at 2500 nothing
    // is posted, at 2400 another step is. A list without any height at y 0 gets its step too,
    // since 0 is not below 0.
    if (controller->VisibleHeight() * BufferBelowTheScreen + y < controller->ContentHeight())
        return;
    Post([alive = std::weak_ptr<bool>(alive_), weak = std::weak_ptr<IListControllerBase>(controller)] {
        const auto list = weak.lock();
        if (alive.lock() && list)
            list->LoadMoreElements();
    });
}

} // namespace Korvid
