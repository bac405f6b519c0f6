#pragma once

#include "framework/tasks/Task.h"
#include "ui/menus/provider/MenuAnchor.h"

#include <QList>

#include <memory>

namespace Korvid {

class PopupMenuItemModelBase;

/// What the tap of a menu item may ask of whoever shows the menu. Belongs to the UI thread.
class IMenuItemHost {
public:
    virtual ~IMenuItemHost() = default;

    /// Ends when the sub-menu is handled; for a bottom sheet, when it has closed again.
    virtual Task<> ShowSubMenuAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> items, MenuAnchor anchor) = 0;
    virtual void ShowSnackbar(const QString& message) = 0;
    virtual Task<> ShowErrorAsync(std::exception_ptr error) = 0;
};

} // namespace Korvid
