#pragma once

#include "framework/events/Subscription.h"
#include "framework/tasks/Task.h"

#include <functional>

namespace Korvid {

enum class ExpirationActionResult { Revoked, Denied };

/// Keeps the application running while the user is away from it. Called, and calls back, on the UI thread.
class ILongRunningTasks {
public:
    virtual ~ILongRunningTasks() = default;

    /// The declaration lasts as long as the result. `expirationAction` hears when the system refuses or withdraws it;
    /// a refusal is told there, never thrown.
    virtual Task<Subscription>
    DeclareLongRunningBackgroundTaskAsync(std::function<void(ExpirationActionResult)> expirationAction) = 0;
};

} // namespace Korvid
