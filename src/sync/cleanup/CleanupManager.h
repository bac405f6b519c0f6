#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// The periodic clean-up of local data. Any thread.
class ICleanupManager {
public:
    virtual ~ICleanupManager() = default;

    virtual Task<bool> IsCleanupNecessaryAsync() = 0;
    virtual Task<> RunCleanupAsync() = 0;
};

/// Never has anything to do, because each adoption removes the rows that it replaces. Any thread.
class CleanupManager final : public ICleanupManager {
public:
    /// No limit: there is nothing to clean up.
    static constexpr int Threshold = -1;

    Task<bool> IsCleanupNecessaryAsync() override { return TaskFromResult(false); }
    Task<> RunCleanupAsync() override { return {}; }
};

} // namespace Korvid
