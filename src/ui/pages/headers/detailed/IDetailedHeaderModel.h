#pragma once

#include "ui/pages/headers/tabbed/ITabbedHeaderModel.h"

#include <QStringList>

namespace Korvid {

/// A header of up to three title lines, which may let its page be minimized. UI thread.
class IDetailedHeaderModel : public virtual ITabbedHeaderModel {
public:
    /// The script's title lines in order; the first is never empty, but the list may be.
    virtual QStringList Title() const = 0;
};

} // namespace Korvid
