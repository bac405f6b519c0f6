/*
 * Connects a cell to the graph of the thread that created it: reads and changes go there, and the
 * graph calls back into Notify when a batch ends. The destructor takes the cell out of the graph's
 * edges and queue.
 */
#include "framework/observables/ChangeSource.h"

#include "framework/contracts/DebugLogger.h"
#include "framework/observables/DependencyGraph.h"
#include "framework/observables/ObservableObject.h"
#include "framework/support/TypeName.h"

namespace Quillmark {

ChangeSource::ChangeSource(PropertyIdentity property) : property_(property), graph_(&DependencyGraph::OfThisThread()) {}

ChangeSource::~ChangeSource() {
    // Not asking for the graph otherwise lets an unused cell die on any thread.
    if (firstDependent_ || queuePosition_ >= 0)
        Graph().Remove(*this);
    if (DebugLogger::IsLoggingEnabled())
        DebugLogger::Forget(this);
}

void ChangeSource::ReportRead() const {
    Graph().RecordRead(*this);
}

void ChangeSource::ReportChange() {
    Graph().Propagate(*this);
}

// Without an owner nothing is announced, yet the dependents are still outdated and notified.
void ChangeSource::Notify() {
    if (property_.Owner)
        property_.Owner->Announce(property_);
}

QString ChangeSource::DescribeChange() const {
    return property_.Name ? DebugLogger::ToString(QString::fromLatin1(property_.Name)) : FullTypeName(typeid(*this));
}

// Builds without Qt's assertions skip this check, so callers must keep to the creating thread
// themselves.
DependencyGraph& ChangeSource::Graph() const {
    Q_ASSERT_X(graph_ == &DependencyGraph::OfThisThread(), property_.Name ? property_.Name : "ChangeSource",
               "an observable value is used outside the thread that created it");
    return *graph_;
}

} // namespace Quillmark
