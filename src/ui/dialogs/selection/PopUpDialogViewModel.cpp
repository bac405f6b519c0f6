/*
 * Links each button to the dialog it closes: MakeOption builds a command that calls
 * SelectOptionAsync, which stores the choice and then closes the popup.
 */
#include "ui/dialogs/selection/PopUpDialogViewModel.h"

#include "framework/commands/Commands.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(PopUpDialogViewModel, "Tambrel.Dialogs", "PopUpDialogView");

Task<> PopUpDialogViewModel::SelectOptionAsync(std::optional<DialogOption> choice) {
    // Keeps the dialog alive until the close has finished, even if its other owners let go
    // meanwhile.
    const auto self = Shared(this);
    // Stored before closing, because the provider reads it as soon as the popup has ended.
    commandFound_ = std::move(choice);
    co_await CloseAsync();
}

std::shared_ptr<PopUpOption> PopUpDialogViewModel::MakeOption(std::optional<DialogOption> choice, QString caption,
                                                              std::optional<ColorStyle> color, QString id) {
    // The dialog owns its buttons, so theirs is a weak hold.
    auto select = [dialog = std::weak_ptr(Shared(this)), choice = std::move(choice)] {
        const auto self = dialog.lock();
        return self ? self->SelectOptionAsync(choice) : Task<>();
    };
    return Make<PopUpOption>(MakeCommand(std::move(select)), std::move(caption),
                             PopUpOption::GetStyleForButtonByColorStyle(color), std::move(id));
}

} // namespace Korvid
