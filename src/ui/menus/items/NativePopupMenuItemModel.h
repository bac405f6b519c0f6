#pragma once

#include "ui/menus/items/PopupMenuItemModel.h"

#include <functional>

namespace Korvid {

/// How native code describes a menu entry.
struct NativePopupItem {
    QString Id;
    QString Caption;
    /// Shown when the disabled entry is tapped; empty for the general text.
    QString DisabledMessage;
    QString IconName;
    std::function<Task<>()> ActionAsync;
    ColorStyle Color = ColorStyle::Primary;
    Korvid::ActionType ActionType = ActionType::Drilldown;
    bool IsDisabled = false;
};

/// An entry that native code makes, such as those of the more menu. It never has a sub-menu.
class NativePopupMenuItemModel : public PopupMenuItemModel {
public:
    /// Throws ArgumentException for an enabled entry without an action.
    explicit NativePopupMenuItemModel(NativePopupItem item, bool isSelected = false);

protected:
    /// A selected entry stays where it is; a disabled one tells why.
    Task<> RunAsync(MenuAnchor anchor, std::shared_ptr<IMenuItemHost> host) override;

private:
    NativePopupItem item_;
};

} // namespace Korvid
