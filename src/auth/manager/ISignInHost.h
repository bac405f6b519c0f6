#pragma once

#include "foundation/records/DialogOption.h"
#include "framework/tasks/Task.h"

#include <QList>

#include <memory>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

/// What the sign-in needs of the layers above it, which start-up connects: the sign-in overlay, dialogs and the log of
/// unsent changes. Belongs to the UI thread.
class ISignInHost {
public:
    virtual ~ISignInHost() = default;

    /// Lays the sign-in overlay over the application, if it is not there yet, and shows `content` in it.
    virtual Task<> ShowLoginUiAsync(std::shared_ptr<ObservableObject> content) = 0;
    /// Harmless when it is not shown.
    virtual void HideLoginUi() = 0;
    /// Tells the user something about a sign-in that succeeded, where it stays after the overlay has gone.
    virtual void ShowNotice(QString text) = 0;
    /// The chosen option; the cancel option or none when the dialog was closed otherwise.
    virtual Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString message,
                                                                       QList<DialogOption> options) = 0;
    virtual Task<> LogOpenModificationsAsync() = 0;
};

} // namespace Korvid
