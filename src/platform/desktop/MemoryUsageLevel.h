#pragma once

namespace Korvid {

/// How close the application is to the memory it may use; only `OverLimit` calls for a warning.
enum class MemoryUsageLevel { Low = 0, Medium = 1, High = 2, OverLimit = 3 };

} // namespace Korvid
