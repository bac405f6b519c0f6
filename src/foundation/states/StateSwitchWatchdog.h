#pragma once

#include "framework/tasks/Cancellation.h"

#include <functional>
#include <source_location>

namespace Korvid {

/// Logs a state switch that is still running after ten seconds; it exists for as long as the switch runs. Belongs to
/// the switching thread.
class StateSwitchWatchdog {
public:
    /// `stateName` names the current state; it is asked now, and again when the time is up.
    explicit StateSwitchWatchdog(std::function<QString()> stateName,
                                 std::source_location where = std::source_location::current());
    ~StateSwitchWatchdog();
    Q_DISABLE_COPY_MOVE(StateSwitchWatchdog)

private:
    CancellationSource finished_;
};

} // namespace Korvid
