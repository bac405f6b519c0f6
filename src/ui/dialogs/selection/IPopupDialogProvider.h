#pragma once

#include "foundation/records/DialogOption.h"
#include "framework/tasks/Task.h"

#include <QList>

namespace Korvid {

/// Asks the user to choose one of a few options in a modal dialog. Belongs to the UI thread.
class IPopupDialogProvider {
public:
    virtual ~IPopupDialogProvider() = default;

    /// Ends when the dialog has closed, with the option that was tapped. Any other way of closing it answers the first
    /// option marked as the cancel option, or nothing. Title and message may be empty; several dialogs may be open.
    virtual Task<std::optional<DialogOption>> ShowSelectionAsync(QString title, QString message,
                                                                 QList<DialogOption> options) = 0;
};

} // namespace Korvid
