#pragma once

#include "screens/about/items/IInfoItemOwner.h"

namespace Korvid {

/// What the pages with information items do for them: the desktop opens web pages, and the view services ask. UI
/// thread.
class InfoItemOwner : public IInfoItemOwner {
public:
    void NavigateTo(QUrl webPageUri) override;
    Task<std::optional<DialogOption>> DisplaySelectionDialogAsync(QString title, QList<DialogOption> options) override;
};

} // namespace Korvid
