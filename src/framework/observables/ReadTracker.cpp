#include "framework/observables/ReadTracker.h"

namespace Quillmark {

void ReadTracker::Track(FunctionRef<void()> function) const {
    ReportRead();
    Record(function);
}

void ReadTracker::Notify() {
    // A copy, since the callback may destroy the tracker.
    const auto changed = changed_;
    changed();
}

} // namespace Quillmark
