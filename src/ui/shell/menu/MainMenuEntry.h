#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewProperty.h"
#include "navigation/menu/IMainMenuProvider.h"
#include "ui/theme/icons/IconUtils.h"

#include <qqmlregistration.h>

namespace Korvid {

class MainMenuEntry;

/// Runs the entries of a main menu.
class IMainMenuEntryOwner {
public:
    virtual ~IMainMenuEntryOwner() = default;

    virtual Task<> ActivateMenuItemAsync(std::shared_ptr<MainMenuEntry> entry, bool saveState) = 0;
};

/// One entry of the main menu's bar, over the item that a provider contributed: its caption and icon, whether it is
/// the active one and whether its page is shown in the side bar. Belongs to the UI thread.
class MainMenuEntry : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    VIEW_PROPERTY(QString, Caption, Caption, CONSTANT)
    VIEW_PROPERTY(QString, ImageSource, ImageSource, CONSTANT)
    VIEW_PROPERTY(bool, IsPopup, IsPopup, CONSTANT)
    VIEW_PROPERTY(double, BoxViewWidthRequest, BoxViewWidthRequest, CONSTANT)
    STORED_PROPERTY(bool, IsActive)
    STORED_PROPERTY(bool, IsSidebarCapable)
    STORED_PROPERTY(bool, IsSidebarActive)
    /// Whether a tap opens a menu, as the more entry's does, and then whether it is open.
    STORED_PROPERTY(bool, OpensMenu)
    STORED_PROPERTY(bool, IsMenuOpen)
    DERIVED_PROPERTY(bool, IsActiveAndSidebarCapable, IsActive() && IsSidebarCapable())
    COMMAND(ShowCommand, ActivateAsync())

public:
    /// Throws ArgumentException without an item. The owner is used until `ownerLifetime` expires. `isLarge` is
    /// whether the large layouts apply.
    MainMenuEntry(IMainMenuEntryOwner& owner, std::weak_ptr<const void> ownerLifetime,
                  std::shared_ptr<IMainMenuItem> item, bool isLarge);

    QString Id() const { return item_->Id(); }
    QString Caption() const { return item_->Caption(); }
    /// A script names a stock icon by its key ("stock-Calendar"); the view needs the picture's resource.
    QString ImageSource() const { return IconUtils::GetIcon(item_->Icon()); }
    bool IsPopup() const { return item_->IsPopup(); }
    const std::shared_ptr<IMainMenuItem>& Item() const { return item_; }
    /// The item's position with the negative ones after all others, -1 last.
    qint64 MenuPosition() const { return SortKey(item_->MenuPosition()); }
    /// The width of the mark of the active entry, which only the large layout shows.
    double BoxViewWidthRequest() const { return isLarge_ ? 3 : 0; }

    /// What a tap does: the first tap on an entry selects it; on an active entry whose page may go in the side bar,
    /// each tap opens or closes the side bar.
    Task<> ActivateAsync();

    static qint64 SortKey(int menuPosition);

private:
    void HandleIndicator();

    IMainMenuEntryOwner& owner_;
    const std::weak_ptr<const void> ownerLifetime_;
    const std::shared_ptr<IMainMenuItem> item_;
    const bool isLarge_;
    int clickedOnButton_ = 0;
    Subscriptions subscriptions_;
};

} // namespace Korvid
