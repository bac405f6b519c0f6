#pragma once

#include "framework/support/Prelude.h"

#include <functional>
#include <memory>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

class NavigationUri;

/// A page that can leave a compact view of itself on screen when it is left with back. UI thread.
class IMinimizableView {
public:
    virtual ~IMinimizableView() = default;

    virtual bool IsMinimizable() const = 0;
    /// The compact view, or null; it calls `close` to remove itself.
    virtual std::shared_ptr<ObservableObject> GetMinimizedView(const NavigationUri& uri,
                                                               std::function<void()> close) = 0;
};

} // namespace Korvid
