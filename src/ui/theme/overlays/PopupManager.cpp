#include "ui/theme/overlays/PopupManager.h"

#include "ui/theme/overlays/Overlay.h"
#include "ui/theme/overlays/PopupViewModel.h"
#include "ui/theme/overlays/RootView.h"

namespace Korvid {

struct PopupManager::Entry {
    std::shared_ptr<PopupViewModel> Popup;
    /// Null until the root view has appeared.
    QPointer<Overlay> Shown;
    TaskCompletionSource<> Closed;
};

std::shared_ptr<PopupViewModel> PopupManager::CurrentView() const {
    thread_.Check();
    return open_.empty() ? nullptr : open_.back()->Popup;
}

Task<> PopupManager::ShowAsync(std::shared_ptr<PopupViewModel> popup, bool waitForClose) {
    thread_.Check();
    auto entry = Find(open_, *popup);
    if (entry) {
        std::erase(open_, entry);
        open_.push_back(entry);
        if (entry->Shown)
            entry->Shown->BringToFront();
    } else {
        entry = open_.emplace_back(std::make_shared<Entry>(std::move(popup)));
        co_await OpenAsync(entry);
    }
    if (waitForClose) {
        const Task<> closed = entry->Closed.GetTask();
        entry.reset(); // The wait is cancelled when the entry goes with the window.
        co_await closed;
    }
}

Task<> PopupManager::OpenAsync(std::shared_ptr<Entry> entry) {
    QQuickItem* const root = co_await root_.AppearedAsync();
    if (entry->Closed.IsCompleted())
        co_return;
    try {
        entry->Shown = &Overlay::Create(*root, Overlay::Layer::Popups, *entry->Popup);
    } catch (...) {
        std::erase(open_, entry);
        throw;
    }
    // Its view may have closed it on being made.
    co_await (entry->Closed.IsCompleted() ? entry->Shown->LeaveAsync(false) : entry->Shown->EnterAsync(true));
}

Task<> PopupManager::CloseAsync(std::shared_ptr<PopupViewModel> popup) {
    thread_.Check();
    if (const auto entry = Find(open_, *popup)) {
        std::erase(open_, entry);
        leaving_.push_back(entry);
        if (entry->Shown)
            co_await entry->Shown->LeaveAsync(true);
        std::erase(leaving_, entry);
        entry->Closed.SetCompleted();
    } else if (auto leaving = Find(leaving_, *popup)) {
        const Task<> closed = leaving->Closed.GetTask();
        // Held through the wait, the entry would keep its own completion alive once the first close stops short.
        leaving.reset();
        co_await closed;
    }
}

std::shared_ptr<PopupManager::Entry> PopupManager::Find(const Entries& entries, const PopupViewModel& popup) {
    const auto found = std::ranges::find(entries, &popup, [](const auto& entry) { return entry->Popup.get(); });
    return found != entries.end() ? *found : nullptr;
}

} // namespace Korvid
