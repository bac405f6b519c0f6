#pragma once

#include "framework/tasks/DebounceDispatcher.h"
#include "framework/tasks/ThreadAffinity.h"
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

    /// Before each trim, `release` runs on this thread and lets go of what is kept only to be quicker next time, such
    /// as caches and garbage not yet collected, so that the trim gives that back too. Its failure does not stop the
    /// trim.
    explicit IdleMemoryTrim(std::function<void()> trim = ReturnFreeMemory, std::chrono::milliseconds quiet = Quiet,
                            std::function<Task<>()> release = {});

    /// Work has happened: the trim follows once `quiet` has passed without more.
    void Notice();
    /// Work that lasts, such as a synchronization, has begun: until it has ended, nothing is released or trimmed, as
    /// the release would wait for the renderer between frames that the work keeps drawing.
    void LastingWorkBegan() {
        thread_.Check();
        ++lasting_;
    }
    void LastingWorkEnded();

private:
    ThreadAffinity thread_;
    int lasting_ = 0;
    const std::function<void()> trim_;
    const std::function<Task<>()> release_;
    DebounceDispatcher debounce_;
};

} // namespace Korvid
