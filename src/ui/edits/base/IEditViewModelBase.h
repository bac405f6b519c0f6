#pragma once

#include "navigation/views/IPageElements.h"

#include <QString>

namespace Korvid {

/// What a page asks of an edit's view-model when it looks an element up by id. Belongs to the UI thread.
class IEditViewModelBase {
public:
    virtual ~IEditViewModelBase() = default;

    /// Of the part that `subId` names in a composite edit; a plain edit ignores it.
    virtual EditInfo GetInfo(const QString& subId) = 0;
};

} // namespace Korvid
