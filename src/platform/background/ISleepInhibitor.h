#pragma once

#include "framework/events/Subscription.h"
#include "framework/tasks/Task.h"

#include <functional>
#include <optional>

namespace Korvid {

/// Keeps the computer awake for work that must go on while the user is away. Any thread.
class ISleepInhibitor {
public:
    virtual ~ISleepInhibitor() = default;

    /// Nothing when the system refuses. The hold lasts as long as the result, which may be released on any thread.
    /// `revoked` hears, at most once and on the UI thread, that the computer goes to sleep all the same. Throws
    /// NotSupportedException where the system offers no such hold.
    virtual Task<std::optional<Subscription>> InhibitAsync(QString why, std::function<void()> revoked) = 0;
};

} // namespace Korvid
