#pragma once

#include "framework/commands/ICommand.h"
#include "framework/observables/ViewProperty.h"
#include "ui/menus/items/PopupMenuItemModelBase.h"
#include "ui/theme/label_models/LabelViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// What every row of a menu shows of its entry. Belongs to the UI thread.
///
/// A row's view runs `Command` with itself as the parameter, and names its kind in `menuAnchorKind`, so that a
/// sub-menu knows where to open.
class PopupMenuItemViewModelBase : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    VIEW_PROPERTY(bool, ShowMenuItemDivider, ShowMenuItemDivider, CONSTANT)
    STORED_OBJECT(LabelViewModel, Caption)
    DERIVED_OBJECT(ICommand, Command, command_)
    DERIVED_PROPERTY(bool, IsSelected, model_->IsSelected())

public:
    const MenuItemPtr& Model() const { return model_; }
    /// "[-]" for an entry without an id.
    QString Id() const { return id_; }
    /// The first row has no line above it.
    bool ShowMenuItemDivider() const { return hasDivider_; }
    const std::optional<ValueList>& SubMenuItems() const { return model_->SubMenuItems(); }

protected:
    /// `command` is what the menu does with a tap on the row; its parameter is the row.
    PopupMenuItemViewModelBase(MenuItemPtr model, bool hasDivider, std::shared_ptr<ICommand> command);

private:
    MenuItemPtr model_;
    QString id_;
    bool hasDivider_;
    std::shared_ptr<ICommand> command_;
};

} // namespace Korvid
