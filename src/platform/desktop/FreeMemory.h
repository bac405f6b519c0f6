#pragma once

namespace Korvid {

/// Hands the memory that the allocator holds free, in every thread's heap, back to the system, after work that freed
/// much of what it had taken. Takes a few milliseconds. Any thread.
void ReturnFreeMemory();

} // namespace Korvid
