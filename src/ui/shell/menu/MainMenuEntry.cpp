/*
 * Turns a tap on a menu entry into activation by the owner and, where the entry can use the side
 * bar, into opening or closing it. The active flag, the side bar's state and a tap count decide
 * that together.
 */
#include "ui/shell/menu/MainMenuEntry.h"

#include "framework/contracts/DbC.h"
#include "framework/observables/Observe.h"

#include <limits>

namespace Korvid {

MainMenuEntry::MainMenuEntry(IMainMenuEntryOwner& owner, std::weak_ptr<const void> ownerLifetime,
                             std::shared_ptr<IMainMenuItem> item, bool isLarge)
    : owner_(owner),
      ownerLifetime_(std::move(ownerLifetime)),
      item_(DbC::AssureArgumentNotNull(std::move(item), "item")),
      isLarge_(isLarge) {
    SetIsSidebarCapable(!item_->IsPopup() && item_->IsSidebarCapable());
    // Leaving an entry closes its side bar.
    subscriptions_ += Observe([this] { return IsActive(); },
                              [this](bool isActive) {
                                  if (!isActive)
                                      SetIsSidebarActive(false);
                              });
}

qint64 MainMenuEntry::SortKey(int menuPosition) {
    // A negative position is added to the maximum, so it cannot overflow: -1 gives max - 1 and -2
    // gives max - 2, which sorts just before it.
    return menuPosition >= 0 ? menuPosition : std::numeric_limits<qint64>::max() + menuPosition;
}

Task<> MainMenuEntry::ActivateAsync() {
    // Comes before the call to the owner, so that the choice rests on whether the entry was active
    // before this tap.
    if (IsSidebarCapable())
        HandleIndicator();
    if (ownerLifetime_.expired())
        co_return;
    co_await owner_.ActivateMenuItemAsync(Shared(this), true);
}

void MainMenuEntry::HandleIndicator() {
    ++clickedOnButton_;
    if (!IsActive() && !IsSidebarActive() && clickedOnButton_ < 2) {
        clickedOnButton_ = 0;
        return;
    }
    if (IsSidebarActive())
        clickedOnButton_ = 0;
    SetIsSidebarActive(!IsSidebarActive());
}

} // namespace Korvid
