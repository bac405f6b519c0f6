#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"

namespace Korvid {

class IOverlay;

enum class GoBackResult { Success, CanNotGoBack, NavigationRejected };

/// The stack of pages. Belongs to the UI thread.
class INavigationManager {
public:
    virtual ~INavigationManager() = default;

    Event<> NavigationStarted;

    virtual Task<GoBackResult> GoBackAsync(bool doCloseMinimizableView, bool doNotifyShown) = 0;

    /// Ends once the overlay is shown. It is held, and stays, until it asks to be closed.
    virtual Task<> ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) = 0;

    /// Keeps the user's input away from all shown views for as long as the result is held.
    virtual Subscription BlockInput() = 0;
};

} // namespace Korvid
