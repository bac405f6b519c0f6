#pragma once

#include "framework/tasks/Task.h"

#include <memory>

namespace Korvid {

class ShellPage;

/// A stack of pages in one area of the shell. UI thread.
class IPageContainer {
public:
    virtual ~IPageContainer() = default;

    /// The page on top, or null.
    virtual std::shared_ptr<ShellPage> CurrentPage() const = 0;
    /// Below 1 pushes the page; otherwise it replaces that many pages from the top.
    virtual Task<> PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace) = 0;
    /// Closes and removes the top page; `doNotifyShown` tells the one beneath that it is visible again.
    virtual Task<> PopPageAsync(bool doNotifyShown) = 0;
};

} // namespace Korvid
