/*
 * Holds what one dialog button shows and runs, and maps an option's colour to a button style.
 */
#include "ui/dialogs/selection/PopUpOption.h"

namespace Korvid {

PopUpOption::PopUpOption(std::shared_ptr<ICommand> command, QString commandName, ButtonStyle color, QString id)
    : command_(std::move(command)), commandName_(std::move(commandName)), color_(color), id_(std::move(id)) {}

ButtonStyle PopUpOption::GetStyleForButtonByColorStyle(std::optional<ColorStyle> color) {
    // An option without a colour counts as primary, and any colour without a case of its own ends
    // in the primary style too.
    switch (color.value_or(ColorStyle::Primary)) {
    case ColorStyle::Danger:
        return ButtonStyle::ButtonTextDanger;
    case ColorStyle::Positive:
        return ButtonStyle::ButtonTextPositive;
    default:
        return ButtonStyle::ButtonTextPrimary;
    }
}

} // namespace Korvid
