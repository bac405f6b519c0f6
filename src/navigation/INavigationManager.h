#pragma once

#include "framework/events/Subscription.h"
#include "framework/support/Prelude.h"

namespace Korvid {

/// The stack of pages. Belongs to the UI thread.
class INavigationManager {
public:
    virtual ~INavigationManager() = default;

    /// Keeps the user's input away from all shown views for as long as the result is held.
    virtual Subscription BlockInput() = 0;
};

} // namespace Korvid
