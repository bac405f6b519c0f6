#pragma once

#include "foundation/records/DialogOption.h"
#include "framework/tasks/Task.h"

#include <QUrl>

namespace Korvid {

/// The page that shows information items, which opens their web pages and dialogs on their behalf. UI thread.
class IInfoItemOwner {
public:
    virtual ~IInfoItemOwner() = default;

    /// Opens the address outside the application, without waiting.
    virtual void NavigateTo(QUrl webPageUri) = 0;
    /// The option that the user chose, or none.
    virtual Task<std::optional<DialogOption>> DisplaySelectionDialogAsync(QString title,
                                                                          QList<DialogOption> options) = 0;
};

} // namespace Korvid
