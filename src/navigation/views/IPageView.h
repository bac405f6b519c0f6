#pragma once

#include <memory>

namespace Korvid {

class IIdentifiable;

/// A page's view, as the stack of pages and the remote control see it. UI thread.
class IPageView {
public:
    virtual ~IPageView() = default;

    /// The page's model, whose id names the page.
    virtual std::shared_ptr<IIdentifiable> Model() const = 0;
};

} // namespace Korvid
