#pragma once

#include "sync/runs/SynchronizationAction.h"

#include <exception>

namespace Korvid {

class ISyncTelemetry;

/// Decides what the failure of `action` means, and logs it. Gives the action that cures it, if there is one, and
/// otherwise throws a `SynchronizationException` that says how long the cause is expected to last.
SynchronizationAction MapSynchronizationError(const std::exception_ptr& error, SynchronizationAction action,
                                              ISyncTelemetry& telemetry);

} // namespace Korvid
