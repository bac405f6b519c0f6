#pragma once

#include "framework/observables/Computation.h"

#include <functional>

namespace Quillmark {

/// Collects what any number of calls read, and reports the first change of any of it, once; then it starts afresh.
/// For functions with parameters, whose result a `Derived` cannot keep. It belongs to the thread that created it.
class ReadTracker : private Computation {
public:
    explicit ReadTracker(std::function<void()> changed) : changed_(std::move(changed)) {}

    /// Runs `function` every time. The computation in progress, if any, comes to depend on what it reads too. A change
    /// that the call itself makes to what it has read is reported before this returns.
    void Track(FunctionRef<void()> function) const;

private:
    void Notify() override;

    std::function<void()> changed_;
};

} // namespace Quillmark
