/*
 * Keeps the edges between computations and the sources they read, and carries changes along them.
 * Reads during a run become edges; Propagate follows these, outdates and queues the dependents,
 * and the end of the outermost batch notifies the queued sources and then settles them. The queue
 * is both the worklist of that walk and the list of pending notifications. A queued source knows
 * its slot, so moving or destroying it just nulls the slot and shifts no other.
 */
#include "framework/observables/DependencyGraph.h"

#include "framework/contracts/DebugLogger.h"
#include "framework/errors/FailureReport.h"
#include "framework/observables/ObservableObject.h"
#include "framework/support/Format.h"
#include "framework/support/TypeName.h"

namespace Quillmark {
namespace {

// The trace of what a computation watches and hears, written for the computation when its class is enabled in the
// debug logger ("Quillmark.Derived" for every derived value).

void WriteFor(const Computation& reader, LoggingLevel level, FunctionRef<QString()> message) {
    // The cast gives the same pointer that ~ChangeSource passes to DebugLogger::Forget.
    DebugLogger::WriteLine(static_cast<const ChangeSource*>(&reader), typeid(reader), level, message);
}

} // namespace

void DependencyGraph::TraceRead(const Computation& reader, const ChangeSource& source, bool isRepeated) {
    const ObservableObject* owner = source.property_.Owner;
    const auto textOf = [&] { return owner ? FullTypeName(typeid(*owner)) : FullTypeName(typeid(source)); };
    if (!owner || !source.property_.Name) {
        if (!isRepeated) {
            WriteFor(reader, LoggingLevel::Verbose, [&] {
                return Format("Attaching changing event on {} '{}'", source.IsCollection() ? "collection" : "value",
                              textOf());
            });
        }
        return;
    }
    const char* name = source.property_.Name;
    if (isRepeated) {
        WriteFor(reader, LoggingLevel::Verbose,
                 [&] { return Format("No add property '{}' of value '{}': is already added", name, textOf()); });
        return;
    }
    // RecordRead traces before it adds the edge, so the first property read of an owner finds no
    // edge to that owner here.
    bool isOwnerWatched = false;
    for (const Dependency* edge = reader.firstSource_; edge && !isOwnerWatched; edge = edge->NextSource)
        isOwnerWatched = edge->Source && edge->Source->property_.Owner == owner;
    if (!isOwnerWatched)
        WriteFor(reader, LoggingLevel::Verbose,
                 [&] { return Format("Attaching changing event on value '{}'", textOf()); });
    WriteFor(reader, LoggingLevel::Verbose,
             [&] { return Format("Adding property '{}' to changing event of value '{}'", name, textOf()); });
}

void DependencyGraph::TraceChange(const Computation& dependent, const ChangeSource& source) {
    WriteFor(dependent, LoggingLevel::Normal, [&] {
        const ObservableObject* owner = source.property_.Owner;
        return Format("Event received on {}: {}", owner ? FullTypeName(typeid(*owner)) : FullTypeName(typeid(source)),
                      source.DescribeChange());
    });
}

DependencyGraph& DependencyGraph::OfThisThread() {
    // Never destroyed, since cells in static objects outlive the main thread's variables. An idle graph holds no
    // memory.
    [[clang::no_destroy]] constinit thread_local DependencyGraph graph;
    return graph;
}

// Marks the sources the reader already has as read in this run, so that Computation::Record adds
// edges only for new ones. Numbers start at 1, so a source never read, with 0, matches no run.
DependencyGraph::Run DependencyGraph::BeginRun(const Computation& reader) {
    const Run run{&reader, ++runCount_};
    for (const Dependency* edge = reader.firstSource_; edge; edge = edge->NextSource) {
        if (edge->Source)
            edge->Source->lastReadInRun_ = run.Number;
    }
    return SwitchRun(run);
}

void DependencyGraph::RecordRead(const ChangeSource& source) {
    if (!run_.Reader)
        return;
    // Only the last run is remembered. If run 1 reads a source, a nested run 2 reads it too and
    // run 1 reads it again, run 1 gets a second edge; that is harmless, as OutdateDependents
    // passes over a dependent it has already marked.
    const bool isRepeated = std::exchange(source.lastReadInRun_, run_.Number) == run_.Number;
    if (DebugLogger::IsLoggingEnabled())
        TraceRead(*run_.Reader, source, isRepeated);
    if (isRepeated)
        return;
    // Appended to the source's list, so dependents are outdated in the order of their reads, but
    // put first in the reader's list, whose order does not matter.
    auto* edge = new Dependency{&source, run_.Reader, source.lastDependent_, nullptr, run_.Reader->firstSource_};
    (source.lastDependent_ ? source.lastDependent_->NextDependent : source.firstDependent_) = edge;
    source.lastDependent_ = edge;
    run_.Reader->firstSource_ = edge;
}

void DependencyGraph::DropSources(const Computation& dependent) {
    while (const Dependency* edge = dependent.firstSource_) {
        // An edge whose source is gone has no valid neighbours in the dependents' list, so it is
        // only freed.
        if (const ChangeSource* source = edge->Source) {
            Dependency* previous = edge->PreviousDependent;
            Dependency* next = edge->NextDependent;
            (previous ? previous->NextDependent : source->firstDependent_) = next;
            (next ? next->PreviousDependent : source->lastDependent_) = previous;
        }
        dependent.firstSource_ = edge->NextSource;
        delete edge;
    }
}

// The edges belong to their readers and are freed by DropSources; here they just lose their
// source.
void DependencyGraph::Remove(ChangeSource& source) {
    for (Dependency* edge = source.firstDependent_; edge; edge = edge->NextDependent)
        edge->Source = nullptr;
    if (source.queuePosition_ >= 0)
        queue_[source.queuePosition_] = nullptr;
}

void DependencyGraph::Propagate(ChangeSource& source) {
    BeginBatch();
    Enqueue(source);
    const qsizetype firstDependent = std::ssize(queue_);
    OutdateDependents(source);
    // The queue grows while this loop walks it, which reaches indirect dependents too. If A reads
    // S, and B reads A and then S, the queue becomes S, A, B; B is already outdated when A's turn
    // comes and is not queued again. The cast holds because OutdateDependents queues nothing but
    // computations.
    for (qsizetype position = firstDependent; position < std::ssize(queue_); ++position) {
        const auto& dependent = static_cast<const Computation&>(*queue_[position]);
        // Done only now, since unlinking edges while OutdateDependents walks the source's list
        // would break that walk.
        DropSources(dependent);
        OutdateDependents(dependent);
    }
    EndBatch();
}

void DependencyGraph::OutdateDependents(const ChangeSource& source) {
    using State = Computation::State;
    const bool isTraced = DebugLogger::IsLoggingEnabled();
    for (const Dependency* edge = source.firstDependent_; edge; edge = edge->NextDependent) {
        auto& dependent = const_cast<Computation&>(*edge->Dependent);
        // A running computation is not queued: its own Run reports the disturbance. One that is
        // already outdated is skipped, so it is not notified again until a read makes it current.
        if (dependent.state_ == State::Running) {
            dependent.state_ = State::Disturbed;
        } else if (dependent.state_ == State::Current) {
            if (isTraced)
                TraceChange(dependent, source);
            dependent.state_ = State::Outdated;
            Enqueue(dependent);
        }
    }
}

// A source queued twice moves to the end and is notified once, after its latest change.
void DependencyGraph::Enqueue(ChangeSource& source) {
    if (source.queuePosition_ >= 0)
        queue_[source.queuePosition_] = nullptr;
    source.queuePosition_ = std::ssize(queue_);
    queue_.push_back(&source);
}

void DependencyGraph::BeginBatch() {
    if (batchDepth_++ == 0)
        batchStart_ = std::ssize(queue_);
}

void DependencyGraph::EndBatch() {
    // The depth is 0 again before handlers run, so a change made by one opens its own batch at the
    // current end of the queue. With 3 entries queued, that segment starts at 3 and is cut back to
    // 3 before the handler goes on. `batchStart_` is overwritten by it, but this call holds its
    // start by value.
    if (--batchDepth_ == 0)
        NotifyFrom(batchStart_);
}

void DependencyGraph::NotifyFrom(qsizetype start) {
    // Keeps what handlers read from becoming sources of the computation that was interrupted.
    const Run interrupted = SwitchRun({});
    const qsizetype end = std::ssize(queue_);
    for (qsizetype position = start; position < end; ++position) {
        try {
            // Looked up by index each time, because a handler may grow the queue, or null a later
            // slot by destroying or changing its source.
            if (ChangeSource* source = queue_[position])
                source->Notify();
        } catch (...) {
            ReportFailure(u"A change handler failed."_s, std::current_exception());
        }
    }
    // Settling waits for all handlers, so a derived value that one of them read again is current
    // and keeps its new value, while one nobody read drops the old.
    for (qsizetype position = start; position < end; ++position) {
        if (ChangeSource* source = std::exchange(queue_[position], nullptr)) {
            source->queuePosition_ = -1;
            source->Settle();
        }
    }
    queue_.resize(start);
    if (queue_.empty())
        queue_.shrink_to_fit();
    SwitchRun(interrupted);
}

} // namespace Quillmark
