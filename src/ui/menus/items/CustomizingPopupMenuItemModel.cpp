/*
 * Reads a script's menu entry into native fields and carries out its tap. The constructor fetches
 * the keys in one call, checks caption and action type, and leaves the rest to
 * PopupMenuItemModel::Initialize. RunAsync then takes the first case that fits: the message of a
 * disabled entry, the action, or the sub-menu.
 */
#include "ui/menus/items/CustomizingPopupMenuItemModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/texts/Texts.h"
#include "scripting/objects/IJsObject.h"
#include "ui/menus/items/IMenuItemHost.h"
#include "ui/menus/provider/PopupMenuUtility.h"

namespace Korvid {

CustomizingPopupMenuItemModel::CustomizingPopupMenuItemModel(const JsObjectPtr& item, bool isSelected) {
    QString id, caption, icon, colorStyle, disabledMessage;
    std::optional<QString> actionType;
    std::optional<bool> disabled;
    std::optional<ValueList> items;
    item->GetProperties("id", id, "caption", caption, "icon", icon, "colorStyle", colorStyle, "actionType", actionType,
                        "actionAsync", actionAsync_, "disabled", disabled, "disabledMessage", disabledMessage, "items",
                        items);
    // Refuses null alone; a caption that is empty but not null passes.
    if (caption.isNull())
        throw JsApiInvalidUsageException(u"Caption of a menu item can not be null!"_s);
    auto type = ActionType::Action;
    if (actionType) {
        // Looked up only when the key is there, so a missing `actionType` stays Action while an
        // unknown name throws.
        const auto found = FindActionType(*actionType);
        if (!found)
            throw ArgumentException(Format("Requested value '{}' was not found in ActionType.", *actionType));
        type = *found;
    }
    disabledMessage_ = std::move(disabledMessage);
    Initialize(std::move(id), std::move(caption), std::move(icon), ParseColorStyle(colorStyle, ColorStyle::Primary),
               type, disabled.value_or(false), isSelected, std::move(items));
}

Task<> CustomizingPopupMenuItemModel::RunAsync(MenuAnchor anchor, std::shared_ptr<IMenuItemHost> host) {
    if (IsDisabled()) {
        host->ShowSnackbar(disabledMessage_.isEmpty() ? Texts::General("MenuItemDisabledMessage") : disabledMessage_);
    } else if (actionAsync_) {
        co_await actionAsync_->CallAsyncThisAsync();
    } else if (SubMenuItems()) {
        // The entries are built anew from the kept list at each tap; should that throw,
        // ActionAsync catches it and shows the error through the host.
        co_await host->ShowSubMenuAsync(PopupMenuUtility::GetPopupMenuItemModels(*SubMenuItems()), std::move(anchor));
    }
}

} // namespace Korvid
