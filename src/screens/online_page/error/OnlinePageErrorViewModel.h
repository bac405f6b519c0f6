#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"

#include <qqmlregistration.h>

namespace Korvid {

/// What an online page shows in place of a page that failed to load: the texts for an HTTP status, and the command of
/// its back button. UI thread.
class OnlinePageErrorViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QString, ErrorHeader)
    STORED_PROPERTY(QString, ErrorDescription)
    /// Set by the page: back in the page's own history, or out of the page.
    STORED_OBJECT(ICommand, BackButton)

public:
    /// A description that is not empty is shown as it is; otherwise the status's own text, or its number.
    void SetError(int code, const QString& description = {});
};

} // namespace Korvid
