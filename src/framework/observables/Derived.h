#pragma once

#include "framework/observables/Computation.h"
#include "framework/observables/Untracked.h"

#include <functional>
#include <optional>
#include <utility>

namespace Quillmark {

/// A value computed from observable ones: on the first read, and on the first read after any of them changed. A change
/// notifies once, without comparing results, and not again until the value has been read. It belongs to the thread
/// that created it.
template <class T>
class Derived : public Computation {
public:
    explicit Derived(std::function<T()> compute) : compute_(std::move(compute)) {}
    /// For the macros. A plain function spares every file that includes a view-model one `std::function` per property.
    Derived(PropertyIdentity property, void* owner, T (*compute)(void*))
        : Computation(property), compute_([=] { return compute(owner); }) {}

    /// Throws what the computation threw, until something that it read changes.
    T Get() const {
        Read([this] { ReplaceUntracked(value_, compute_()); });
        return *value_;
    }

private:
    // The outdated value is kept this long so that a weak cache can hand the same object to the next computation.
    void Settle() override {
        if (IsOutdated() || HasFailed())
            std::exchange(value_, std::nullopt);
    }

    std::function<T()> compute_;
    mutable std::optional<T> value_;
};

} // namespace Quillmark
