#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// A script service that has work to do in the engine once the package's code has run. Called on any thread, one
/// service after the other, in the engine's order of registration.
class IJsEngineInitialization {
public:
    virtual ~IJsEngineInitialization() = default;

    virtual Task<> PerformInitializationAsync() = 0;
};

} // namespace Korvid
