#include "ui/menus/items/PopupMenuItemModel.h"

namespace Korvid {

void PopupMenuItemModel::Initialize(QString id, QString caption, QString icon,
                                    std::optional<Korvid::ColorStyle> colorStyle, Korvid::ActionType actionType,
                                    bool isDisabled, bool isSelected, std::optional<ValueList> subMenuItems) {
    actionType_ = actionType;
    // An entry that asks for confirmation says so, unless it only opens its sub-menu.
    if (actionType_ == ActionType::ActionWithConfirmation && !subMenuItems)
        caption += u" \u2026"_s;
    colorStyle_ = isDisabled ? ColorStyle::Neutral : colorStyle.value_or(ColorStyle::Primary);
    SetSubMenuItems(std::move(subMenuItems));
    PopupMenuItemModelBase::Initialize(std::move(id), std::move(caption), std::move(icon), isDisabled, isSelected);
}

} // namespace Korvid
