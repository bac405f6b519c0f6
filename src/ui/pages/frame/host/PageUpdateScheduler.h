#pragma once

#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

/// Decides when a script page's generator runs. A request waits while the page is hidden or its model holds updates
/// back, and costs nothing until then. At most one run goes at a time: a request during a run makes one more run after
/// it, since each run takes the request before it starts, never after. Without a request, a refresh only asks the
/// page's elements. Plain state, UI thread.
class PageUpdateScheduler {
public:
    /// What the page does next.
    enum class Next { Nothing, RefreshElements, StartRuns };

    /// A run is wanted; RunIfNeeded tells when it may start.
    void Request() {
        thread_.Check();
        isRequested_ = true;
    }
    /// A run when one is requested, the page shows and no run goes on; a refresh of the elements when none is
    /// requested.
    Next RunIfNeeded(bool isHeldBack);

    bool IsVisible() const { return isVisible_; }
    void SetVisible(bool visible) {
        thread_.Check();
        isVisible_ = visible;
    }
    bool IsRequested() const { return isRequested_; }
    bool IsRunning() const { return isRunning_; }

    /// For the loop of runs that StartRuns begins: whether to run once more now. Takes the request when it says yes,
    /// and ends the loop when it says no.
    bool TakeRun(bool isHeldBack);

private:
    bool CanRun(bool isHeldBack) const { return isRequested_ && isVisible_ && !isHeldBack; }

    bool isRequested_ = false;
    bool isVisible_ = true;
    bool isRunning_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
