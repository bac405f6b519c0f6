#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// What the parts of a page, such as its footer, may ask of the page that holds them. UI thread.
class ICustomPageOwner {
public:
    virtual ~ICustomPageOwner() = default;

    /// Changes the page's options, keeping those that `options` does not name when `merge` is true; the page runs
    /// again only when asked to.
    virtual void SetPageOptions(ValueMap options, bool merge) = 0;
    /// Runs the page's generator again.
    virtual void UpdatePage() = 0;
};

} // namespace Korvid
