#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"

namespace Korvid {

/// The overlay that covers the window while web-service calls run. Any thread.
class IWebServiceProvider {
public:
    virtual ~IWebServiceProvider() = default;

    /// Shows the overlay unless one is shown already, and ends at once. Its Cancel button cancels `source`.
    virtual Task<> ShowLoadingScreenAsync(CancellationSource source) = 0;
    /// Ends once the overlay has been visible for its minimum time and is gone, or at once when there is none.
    virtual Task<> CloseLoadingScreenAsync() = 0;

    /// Whoever runs calls under the overlay cancels them when this is raised. The overlay's own Cancel button does not
    /// raise it: that cancels the source the overlay was shown for.
    Event<> OnClosing;
    void OnClosingEvent() const { OnClosing.Raise(); }
};

} // namespace Korvid
