/*
 * Gives this thread's dependency graph an empty run and later restores the interrupted one, so
 * nested instances must end in reverse order.
 */
#include "framework/observables/Untracked.h"

#include "framework/observables/DependencyGraph.h"

namespace Quillmark {

Untracked::Untracked() {
    const auto interrupted = DependencyGraph::OfThisThread().SwitchRun({});
    reader_ = interrupted.Reader;
    run_ = interrupted.Number;
}

Untracked::~Untracked() {
    DependencyGraph::OfThisThread().SwitchRun({reader_, run_});
}

} // namespace Quillmark
