#pragma once

#include <memory>

namespace Korvid {

class IPageWithTabsView;

/// A view that holds a page, such as the one that hosts a script page; the side bar and the remote control find the
/// page through it. UI thread.
class IBasePageContainer {
public:
    virtual ~IBasePageContainer() = default;

    /// The page that the container shows, or null; observable.
    virtual std::shared_ptr<IPageWithTabsView> BasePage() const = 0;
};

} // namespace Korvid
