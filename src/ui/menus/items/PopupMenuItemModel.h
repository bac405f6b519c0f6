#pragma once

#include "foundation/colors/ColorStyle.h"
#include "ui/controls/action_buttons/ActionType.h"
#include "ui/menus/items/PopupMenuItemModelBase.h"

namespace Korvid {

/// An entry with a colour and a kind of action, as native code and scripts describe one.
class PopupMenuItemModel : public PopupMenuItemModelBase {
public:
    Korvid::ActionType ActionType() const { return actionType_; }
    Korvid::ColorStyle ColorStyle() const { return colorStyle_; }

protected:
    /// A disabled entry is Neutral; one without a colour Primary.
    void Initialize(QString id, QString caption, QString icon, std::optional<Korvid::ColorStyle> colorStyle,
                    Korvid::ActionType actionType, bool isDisabled, bool isSelected,
                    std::optional<ValueList> subMenuItems);

private:
    Korvid::ActionType actionType_ = ActionType::Action;
    Korvid::ColorStyle colorStyle_ = ColorStyle::Primary;
};

} // namespace Korvid
