#pragma once

#include "framework/observables/ChangeSource.h"
#include "framework/support/Equality.h"

#include <utility>

namespace Quillmark {

/// A stored value that computations can depend on. It belongs to the thread that created it.
template <class T>
class Observable : public ChangeSource {
public:
    Observable() = default;
    explicit Observable(T initial) : value_(std::move(initial)) {}
    explicit Observable(PropertyIdentity property, T initial = T())
        : ChangeSource(property), value_(std::move(initial)) {}

    T Get() const {
        ReportRead();
        return value_;
    }

    /// Stores and notifies unless the value is the same; returns whether it did.
    bool Set(T value) {
        if (IsSameValue(value_, value))
            return false;
        // The previous value lives until everyone has heard of the new one.
        std::swap(value_, value);
        ReportChange();
        return true;
    }

protected:
    T value_{};
};

} // namespace Quillmark
