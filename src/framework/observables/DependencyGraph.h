#pragma once

#include "framework/observables/Computation.h"

#include <utility>
#include <vector>

namespace Quillmark {

/// One edge: `Dependent` read `Source`. It is a link in a list of each, so that either can leave in constant time.
struct Dependency {
    /// Null once the source is destroyed.
    const ChangeSource* Source;
    const Computation* Dependent;
    Dependency* PreviousDependent;
    Dependency* NextDependent;
    Dependency* NextSource;
};

/// Which computation read what, and what is waiting to be notified. Each thread has its own; only the classes of this
/// folder use it.
///
/// A change travels in two steps. The first outdates every dependent and runs no foreign code, so that the handlers of
/// the second never see a derived value that contradicts its sources.
class DependencyGraph {
public:
    /// The computation that reads are reported to; none while untracked.
    struct Run {
        const Computation* Reader = nullptr;
        std::uint64_t Number = 0;
    };

    static DependencyGraph& OfThisThread();

    /// Both return the run that was in progress.
    Run BeginRun(const Computation& reader);
    Run SwitchRun(Run run) { return std::exchange(run_, run); }

    void RecordRead(const ChangeSource& source);
    void DropSources(const Computation& dependent);
    void Remove(ChangeSource& source);
    void Propagate(ChangeSource& source);

    void BeginBatch();
    void EndBatch();

private:
    void Enqueue(ChangeSource& source);
    void OutdateDependents(const ChangeSource& source);
    static void TraceRead(const Computation& reader, const ChangeSource& source, bool isRepeated);
    static void TraceChange(const Computation& dependent, const ChangeSource& source);
    void NotifyFrom(qsizetype start);

    Run run_;
    std::uint64_t runCount_ = 0;
    /// A stack of segments: a change made by a handler is notified in full before that handler goes on.
    std::vector<ChangeSource*> queue_;
    qsizetype batchStart_ = 0;
    int batchDepth_ = 0;
};

} // namespace Quillmark
