#pragma once

#include "navigation/views/PagesPlaced.h"

#include <memory>

namespace Korvid {

class ShellPage;

/// A stack of pages in one area of the shell. Each change tells `placed` once the pages stand in their new order, and
/// its task ends with its transition; the next change may begin in between. UI thread.
class IPageContainer {
public:
    virtual ~IPageContainer() = default;

    /// The page on top, or null; not one that leaves.
    virtual std::shared_ptr<ShellPage> CurrentPage() const = 0;
    /// Below 1 pushes the page; otherwise it replaces that many pages from the top.
    virtual Task<> PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace,
                                 PagesPlaced placed = {}) = 0;
    /// Closes and removes the top page; `doNotifyShown` tells the one beneath that it is visible again.
    virtual Task<> PopPageAsync(bool doNotifyShown, PagesPlaced placed = {}) = 0;
};

} // namespace Korvid
