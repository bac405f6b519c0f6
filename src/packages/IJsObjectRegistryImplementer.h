#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// A script service that keeps what scripts registered with it: pages, menu entries, handlers, callbacks. Called on
/// any thread, one service after the other.
class IJsObjectRegistryImplementer {
public:
    virtual ~IJsObjectRegistryImplementer() = default;

    /// Drops everything that belongs to the package that ran: before another package, or the same one again, is
    /// injected, and at logout.
    virtual Task<> ResetAsync() = 0;
    /// Drops what a hot update of the scripts replaces.
    virtual Task<> ResetForHotReloadAsync() = 0;
};

} // namespace Korvid
