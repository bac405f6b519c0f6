#include "framework/observables/ReadTracker.h"

#include <QScopeGuard>

namespace Quillmark {
namespace {

/// The tracker whose own change is being reported on this thread.
constinit thread_local const ReadTracker* reportingOwnChange = nullptr;

} // namespace

void ReadTracker::Track(FunctionRef<void()> function) const {
    ReportRead();
    // No source notifies a change to a computation that is running, so what the call changed would go unheard. A call
    // that changes its input every time gets one report, or a callback that tracks again would never come to rest.
    if (Record(function) || reportingOwnChange == this)
        return;
    const auto restore = qScopeGuard([outer = std::exchange(reportingOwnChange, this)] { reportingOwnChange = outer; });
    // The callback may destroy this.
    const_cast<ReadTracker*>(this)->ReportChange();
}

void ReadTracker::Notify() {
    // A copy, since the callback may destroy the tracker.
    const auto changed = changed_;
    changed();
}

} // namespace Quillmark
