#pragma once

#include "navigation/views/IPageElements.h"

#include <QString>

namespace Korvid {

/// What a page asks of an edit's view-model when it looks an element up by id. Belongs to the UI thread.
class IEditViewModelBase {
public:
    virtual ~IEditViewModelBase() = default;

    /// Of the part that `subId` names in a composite edit, which throws for a name it does not know; a plain edit
    /// ignores it.
    virtual EditInfo GetInfo(const QString& subId) const = 0;
};

} // namespace Korvid
