#pragma once

#include "foundation/records/DialogOption.h"
#include "framework/collections/ListProperties.h"
#include "ui/dialogs/selection/PopUpOption.h"
#include "ui/theme/overlays/PopupViewModel.h"

namespace Korvid {

/// A selection dialog: a title, a message, a column of option buttons and one cancel button. It is shown once and
/// remembers which option was tapped. Belongs to the UI thread.
class PopUpDialogViewModel : public PopupViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QString, Title)
    STORED_PROPERTY(QString, Message)
    /// The card stays hidden until the dialog is filled.
    STORED_PROPERTY(bool, ShowContent)
    STORED_VALUE(ObjectList<PopUpOption>, Options)
    DERIVED_LIST(PopUpOption, CommandList, Options())
    STORED_OBJECT(PopUpOption, CancelOption)

public:
    /// What an option button stood for, once it was tapped; nothing for the cancel button.
    const std::optional<DialogOption>& CommandFound() const { return commandFound_; }

    /// Remembers the choice and closes the dialog.
    Task<> SelectOptionAsync(std::optional<DialogOption> choice);

    /// A button whose command selects `choice` for as long as this dialog lives.
    std::shared_ptr<PopUpOption> MakeOption(std::optional<DialogOption> choice, QString caption,
                                            std::optional<ColorStyle> color, QString id);

private:
    std::optional<DialogOption> commandFound_;
};

} // namespace Korvid
