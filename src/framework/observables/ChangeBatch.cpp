/*
 * Counts its scope into the thread's batch depth; only the outermost end notifies.
 */
#include "framework/observables/ChangeBatch.h"

#include "framework/observables/DependencyGraph.h"

namespace Quillmark {

ChangeBatch::ChangeBatch() {
    DependencyGraph::OfThisThread().BeginBatch();
}

ChangeBatch::~ChangeBatch() {
    DependencyGraph::OfThisThread().EndBatch();
}

} // namespace Quillmark
