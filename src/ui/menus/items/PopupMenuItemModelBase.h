#pragma once

#include "foundation/records/IIdentifiable.h"
#include "foundation/values/Value.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Task.h"
#include "ui/menus/provider/MenuAnchor.h"

#include <optional>

namespace Korvid {

class IMenuItemHost;

/// One entry of a popup, context or more menu. Only the selection changes once it is built; the menu marks the entry
/// whose sub-menu is open. Belongs to the UI thread.
class PopupMenuItemModelBase : public ObservableObject, public IIdentifiable {
    STORED_VALUE(bool, IsSelected)

public:
    QString Id() const override { return id_; }
    const QString& Caption() const { return caption_; }
    /// An icon name, or empty.
    const QString& IconName() const { return iconName_; }
    bool IsDisabled() const { return isDisabled_; }
    /// A script's `items`, which may be empty; absent for an entry that has no sub-menu.
    const std::optional<ValueList>& SubMenuItems() const { return subMenuItems_; }
    bool HasSubMenuItems() const { return subMenuItems_ && !subMenuItems_->isEmpty(); }

    /// What a tap does. `anchor` is the tapped row. A failure goes to the host's error page, never to the caller.
    Task<> ActionAsync(MenuAnchor anchor, std::shared_ptr<IMenuItemHost> host);

protected:
    void Initialize(QString id, QString caption, QString icon, bool isDisabled, bool isSelected);
    void SetSubMenuItems(std::optional<ValueList> items) { subMenuItems_ = std::move(items); }

    /// The tap itself, which may throw.
    virtual Task<> RunAsync(MenuAnchor anchor, std::shared_ptr<IMenuItemHost> host) = 0;

private:
    QString id_;
    QString caption_;
    QString iconName_;
    bool isDisabled_ = false;
    std::optional<ValueList> subMenuItems_;
};

using MenuItemPtr = std::shared_ptr<PopupMenuItemModelBase>;
using MenuItemList = QList<MenuItemPtr>;

} // namespace Korvid
