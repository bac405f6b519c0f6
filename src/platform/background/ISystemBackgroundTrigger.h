#pragma once

#include "framework/tasks/Task.h"

#include <chrono>

namespace Korvid {

/// The system's side of the background trigger: it starts the application for a background run when it is due, also
/// while the application is not running. UI thread.
class ISystemBackgroundTrigger {
public:
    virtual ~ISystemBackgroundTrigger() = default;

    /// Replaces an earlier registration with one that fires every `interval`. Throws NotSupportedException where the
    /// system cannot start the application so.
    virtual Task<> RegisterAsync(std::chrono::minutes interval) = 0;
    /// Removes the registration, if there is one.
    virtual Task<> UnregisterAsync() = 0;
};

} // namespace Korvid
