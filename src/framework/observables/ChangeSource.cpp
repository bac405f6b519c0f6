#include "framework/observables/ChangeSource.h"

#include "framework/observables/DependencyGraph.h"
#include "framework/observables/ObservableObject.h"

namespace Quillmark {

ChangeSource::ChangeSource(PropertyIdentity property) : property_(property), graph_(&DependencyGraph::OfThisThread()) {}

ChangeSource::~ChangeSource() {
    // Not asking for the graph otherwise lets an unused cell die on any thread.
    if (firstDependent_ || queuePosition_ >= 0)
        Graph().Remove(*this);
}

void ChangeSource::ReportRead() const {
    Graph().RecordRead(*this);
}

void ChangeSource::ReportChange() {
    Graph().Propagate(*this);
}

void ChangeSource::Notify() {
    if (property_.Owner)
        property_.Owner->Announce(property_);
}

DependencyGraph& ChangeSource::Graph() const {
    Q_ASSERT_X(graph_ == &DependencyGraph::OfThisThread(), property_.Name ? property_.Name : "ChangeSource",
               "an observable value is used outside the thread that created it");
    return *graph_;
}

} // namespace Quillmark
