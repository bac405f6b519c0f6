#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// What the development menu may do to the database. Any thread.
class IDatabaseManagerDevelopment {
public:
    virtual ~IDatabaseManagerDevelopment() = default;

    /// Forgets every local change that the hub server has not confirmed. Waits until no transaction is open, and is
    /// refused while an editing session is.
    virtual Task<> CleanUpAllModificationsAsync() = 0;
};

} // namespace Korvid
