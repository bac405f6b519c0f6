/*
 * Evaluates lazily and tracks its progress in `state_`: a read runs an outdated computation, the
 * graph records its sources meanwhile, and a later change of one outdates it again.
 */
#include "framework/observables/Computation.h"

#include "framework/errors/Exception.h"
#include "framework/observables/DependencyGraph.h"

#include <QScopeGuard>

namespace Quillmark {

Computation::~Computation() {
    if (firstSource_)
        Graph().DropSources(*this);
}

// During its own run a change only leaves a mark, which makes Run return false.
void Computation::ReportChange() {
    if (state_ == State::Running || state_ == State::Disturbed) {
        state_ = State::Disturbed;
        return;
    }
    Forget();
    ChangeSource::ReportChange();
}

void Computation::Forget() {
    state_ = State::Outdated;
    Graph().DropSources(*this);
}

void Computation::Read(FunctionRef<void()> compute) const {
    if (state_ == State::Outdated)
        Evaluate(compute);
    else if (state_ != State::Current)
        throw InvalidOperationException(u"A derived value depends on itself."_s);
    // Reported after the inner run, so that the outer reader gets the edge, and before the throw,
    // so that it also depends on a failure.
    ReportRead();
    if (failure_)
        std::rethrow_exception(failure_);
}

void Computation::Evaluate(FunctionRef<void()> compute) const {
    const auto keepFailure = [&] {
        failure_ = nullptr;
        try {
            compute();
        } catch (...) {
            failure_ = std::current_exception();
        }
    };
    // A computation that changed its own input gets one more run. One that always does would never come to rest.
    if (!Run(keepFailure)) {
        // Otherwise sources that only the first run read would stay.
        Graph().DropSources(*this);
        Run(keepFailure);
    }
}

bool Computation::Record(FunctionRef<void()> function) const {
    return Run(function);
}

bool Computation::Run(FunctionRef<void()> function) const {
    DependencyGraph& graph = Graph();
    const State afterwards = state_ == State::Outdated ? State::Current : state_;
    const auto outer = graph.BeginRun(*this);
    state_ = State::Running;
    const auto end = qScopeGuard([&] {
        state_ = afterwards;
        graph.SwitchRun(outer);
    });
    function();
    // Evaluated before the guard restores `state_`.
    return state_ == State::Running;
}

} // namespace Quillmark
