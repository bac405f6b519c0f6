#pragma once

#include "framework/observables/ChangeSource.h"
#include "framework/support/FunctionRef.h"

#include <exception>

namespace Quillmark {

/// Records what a function reads, and is outdated by the first change of any of it. It belongs to the thread that
/// created it.
class Computation : public ChangeSource {
public:
    using ChangeSource::ChangeSource;
    ~Computation() override;

    /// Outdates this as a change of one of its sources would.
    void ReportChange() override;

protected:
    bool IsOutdated() const { return state_ == State::Outdated; }
    bool HasFailed() const { return failure_ != nullptr; }

    /// Runs `compute` if this is outdated and reports the read. A failure is kept, and thrown to every reader.
    void Read(FunctionRef<void()> compute) const;
    /// Runs `function` and adds what it reads to the sources. Returns false when one of them changed meanwhile.
    bool Record(FunctionRef<void()> function) const;
    /// Makes the next read compute again, without notifying anyone.
    void Forget();

private:
    friend DependencyGraph;

    /// Disturbed: still running, and a source changed after it was read.
    enum class State : std::uint8_t { Outdated, Running, Disturbed, Current };

    void Evaluate(FunctionRef<void()> compute) const;
    /// Returns whether the run was undisturbed.
    bool Run(FunctionRef<void()> function) const;

    mutable Dependency* firstSource_ = nullptr;
    mutable std::exception_ptr failure_;
    mutable State state_ = State::Outdated;
};

} // namespace Quillmark
