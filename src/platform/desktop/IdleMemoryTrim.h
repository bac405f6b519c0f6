#pragma once

#include "framework/tasks/DebounceDispatcher.h"
#include "platform/desktop/FreeMemory.h"

#include <functional>

namespace Korvid {

/// Gives the memory that the allocator keeps free back to the system once the client has been quiet for a while after
/// a burst of work, such as a synchronization or a series of pages. UI thread.
///
/// The allocator keeps what was freed for the next allocation, in every thread's arena. Trimming holds the arenas'
/// locks for a few milliseconds, so it runs on the pool.
class IdleMemoryTrim : public LifetimeBound {
public:
    /// Long enough that a user who opens page after page does not pay for it at every page.
    static constexpr std::chrono::milliseconds Quiet{2000};

    explicit IdleMemoryTrim(std::function<void()> trim = ReturnFreeMemory, std::chrono::milliseconds quiet = Quiet);

    /// Work has happened: the trim follows once `quiet` has passed without more.
    void Notice();

private:
    const std::function<void()> trim_;
    DebounceDispatcher debounce_;
};

} // namespace Korvid
