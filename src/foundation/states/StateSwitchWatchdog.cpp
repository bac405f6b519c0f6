/*
 * Runs a detached coroutine beside the switch, which logs unless the destructor cancels it within
 * ten seconds.
 */
#include "foundation/states/StateSwitchWatchdog.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Timers.h"

namespace Korvid {

namespace {

Task<> WatchAsync(std::function<QString()> stateName, CancellationToken finished, std::source_location where) {
    // Taken before the first suspension, while the old state is still current.
    const QString previous = stateName();
    co_await Delay(10s, finished);
    // A switch that ended in time leaves here, before anything is logged.
    finished.ThrowIfCancellationRequested();
    const auto message = [&] {
        return Format(
            "State could not be changed within 10 seconds! Previous state: {}, current state: {}, may be blocked.",
            previous, stateName());
    };
    Log::LogFatal(LogText(message, where));
}

} // namespace

StateSwitchWatchdog::StateSwitchWatchdog(std::function<QString()> stateName, std::source_location where) {
    Detach(WatchAsync(std::move(stateName), finished_.Token(), where));
}

StateSwitchWatchdog::~StateSwitchWatchdog() {
    finished_.Cancel();
}

} // namespace Korvid
