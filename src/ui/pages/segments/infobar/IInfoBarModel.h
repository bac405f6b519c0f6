#pragma once

#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

/// The strip at the bottom of a page that sums up what a tab shows, made from the tab's `infoBar` prop. The tab keeps
/// it. Belongs to the UI thread.
class IInfoBarModel : public ElementModelBase {
public:
    /// "List" for the one kind there is.
    virtual QString Type() const = 0;
};

} // namespace Korvid
