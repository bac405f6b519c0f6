#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <vector>

namespace Korvid {

class PopupViewModel;
class RootView;

/// The stack of open popups, for the NavigationHelper. Belongs to the UI thread.
class PopupManager : public LifetimeBound {
public:
    explicit PopupManager(RootView& root) : root_(root) {}

    /// Null when none is open.
    std::shared_ptr<PopupViewModel> CurrentView() const;

    Task<> ShowAsync(std::shared_ptr<PopupViewModel> popup, bool waitForClose);
    /// For a popup that is on its way out already, this only waits.
    Task<> CloseAsync(std::shared_ptr<PopupViewModel> popup);

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Task<> OpenAsync(std::shared_ptr<Entry> entry);
    static std::shared_ptr<Entry> Find(const Entries& entries, const PopupViewModel& popup);

    RootView& root_;
    /// The bottom one first.
    Entries open_;
    Entries leaving_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
