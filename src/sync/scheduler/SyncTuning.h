#pragma once

#include <chrono>

/// The times and bounds of the synchronization's schedule.
namespace Korvid::SyncTuning {

/// After a success, and after a failure that may be gone by then.
constexpr std::chrono::minutes RegularWait{1};
/// After a failure that trying again will not cure.
constexpr std::chrono::minutes PostponedWait{10};
/// The foreground timer gives its request up after this, so that a hung run cannot stop synchronization for good.
constexpr std::chrono::minutes EmergencyLimit{60};

/// What the hub server refuses is repeated at once only so often; more would be a hot loop against it.
constexpr int ImmediateRetries = 1;

/// How long an exit waits for a cancelled run. One that takes longer is cut off, which the database survives.
constexpr std::chrono::seconds ExitPatience{15};

} // namespace Korvid::SyncTuning
