#pragma once

#include "navigation/views/IPageElements.h"

#include <QString>

namespace Korvid {

/// What a page asks of an edit's view-model: its info when it looks an element up by id, and its disposal once the
/// page that shows it is closed for good. Belongs to the UI thread.
class IEditViewModelBase {
public:
    virtual ~IEditViewModelBase() = default;

    /// A focused input edit commits first; then the view-model lets go of what it hears from its model. Only the
    /// first call acts.
    virtual void Dispose() = 0;

    /// Of the part that `subId` names in a composite edit, which throws for a name it does not know; a plain edit
    /// ignores it.
    virtual EditInfo GetInfo(const QString& subId) const = 0;
};

} // namespace Korvid
