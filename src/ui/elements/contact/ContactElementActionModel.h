#pragma once

#include "framework/tasks/Task.h"
#include "ui/menus/items/PopupMenuItemModelBase.h"

class QQuickItem;

namespace Korvid {

/// One of a contact's buttons, call, route or message: a menu of its targets, prepared when the contact is updated.
/// Immutable; each update of the contact makes new ones.
struct ContactElementActionModel {
    /// "actions.call", "actions.route" or "actions.message", also the button's automation id.
    QString Id;
    QString Icon;
    QString Caption;
    /// The targets in the script's order, then the script's own entry, if any.
    MenuItemList Entries;

    /// Opens the menu at the button that was pressed.
    Task<> ShowMenuAsync(QQuickItem* anchor) const;
};

using ContactElementActionModels = QList<std::shared_ptr<const ContactElementActionModel>>;

} // namespace Korvid
