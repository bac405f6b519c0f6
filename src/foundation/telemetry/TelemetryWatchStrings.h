#pragma once

#include <QLatin1StringView>

namespace Korvid::TelemetryWatchStrings {

// The names of the usage stopwatches that more than one component knows. The long-term metrics aggregate by name,
// so a name that changes starts its series afresh.
inline constexpr QLatin1StringView WatchStartUpTimeName{"Start Up Time"};
inline constexpr QLatin1StringView WatchRunTimeName{"Runtime"};
inline constexpr QLatin1StringView WatchOfflineTimeName{"Offline Time"};
/// The start of a page's loading watch; the navigation appends the kind of page it loads.
inline constexpr QLatin1StringView WatchLoadingTimeName{"Loading Time "};

} // namespace Korvid::TelemetryWatchStrings
