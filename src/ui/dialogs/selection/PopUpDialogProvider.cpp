/*
 * Turns a list of options into one popup and its outcome back into an option. The non-cancel
 * options become buttons in their given order, the first cancel option supplies the separate
 * cancel button, and the answer is read from the view-model once the popup has closed.
 */
#include "ui/dialogs/selection/PopUpDialogProvider.h"

#include "foundation/texts/Texts.h"
#include "ui/dialogs/selection/PopUpDialogViewModel.h"

#include <algorithm>

namespace Korvid {

Task<std::optional<DialogOption>> PopUpDialogProvider::ShowSelectionAsync(QString title, QString message,
                                                                          QList<DialogOption> options) {
    thread_.Check();
    const auto dialog = Make<PopUpDialogViewModel>();
    const auto cancel = std::ranges::find_if(options, &DialogOption::IsCancel);
    const std::optional<DialogOption> cancelOption =
        cancel == options.end() ? std::nullopt : std::optional<DialogOption>(*cancel);

    dialog->SetTitle(title);
    dialog->SetMessage(message);
    const QString cancelCaption =
        cancelOption && !cancelOption->Caption.isNull() ? cancelOption->Caption : Texts::General("Cancel");
    // This button carries no choice, so tapping it leaves CommandFound empty, just like closing
    // the popup another way.
    dialog->SetCancelOption(dialog->MakeOption(std::nullopt, cancelCaption,
                                               cancelOption ? cancelOption->Color : std::nullopt,
                                               cancelOption ? cancelOption->Id : QString()));
    ObjectList<PopUpOption> buttons;
    for (const DialogOption& option : options) {
        // Of A, B (cancel) and C (cancel), only A becomes a button here; B is the cancel button
        // and C is not shown.
        if (!option.IsCancel)
            buttons.append(dialog->MakeOption(option, option.Caption, option.Color, option.Id));
    }
    dialog->SetOptions(std::move(buttons));
    dialog->SetShowContent(true);

    co_await dialog->ShowAsync(true);
    co_return dialog->CommandFound() ? dialog->CommandFound() : cancelOption;
}

} // namespace Korvid
