#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "ui/dialogs/selection/IPopupDialogProvider.h"

namespace Korvid {

/// Shows each selection dialog as a popup of its own. Has no state. Belongs to the UI thread.
class PopUpDialogProvider : public IPopupDialogProvider {
public:
    Task<std::optional<DialogOption>> ShowSelectionAsync(QString title, QString message,
                                                         QList<DialogOption> options) override;

private:
    const ThreadAffinity thread_;
};

} // namespace Korvid
