/*
 * Hands the command to SetCommand and keeps the badge function for Badge to evaluate.
 */
#include "ui/theme/title_bar/TitleBarButtonBase.h"

namespace Korvid {

TitleBarButtonBase::TitleBarButtonBase(std::shared_ptr<ICommand> command, BadgeFunction badge)
    : badge_(std::move(badge)) {
    SetCommand(std::move(command));
}

} // namespace Korvid
