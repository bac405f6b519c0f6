#pragma once

#include "scripting/objects/FromScript.h"
#include "ui/menus/items/PopupMenuItemModel.h"

namespace Korvid {

/// An entry that a script describes:
///
///     { id: 'call', caption: 'Call', icon: 'Phone', colorStyle: 'danger', actionType: 'actionWithConfirmation',
///       actionAsync: async () => ..., disabled: false, disabledMessage: '...', items: [ ...entries ] }
///
/// Only `caption` is required. A tap runs `actionAsync`, or else opens `items` as a sub-menu.
class CustomizingPopupMenuItemModel : public PopupMenuItemModel {
public:
    /// `item` must be readable here: a snapshot, or a live handle on the script thread. Throws
    /// JsApiInvalidUsageException without a caption, ArgumentException for a key of the wrong type or an unknown
    /// `actionType`, whose names are matched exactly.
    explicit CustomizingPopupMenuItemModel(const JsObjectPtr& item, bool isSelected = false);

protected:
    Task<> RunAsync(MenuAnchor anchor, std::shared_ptr<IMenuItemHost> host) override;

private:
    QString disabledMessage_;
    JsFunctionPtr actionAsync_;
};

} // namespace Korvid
