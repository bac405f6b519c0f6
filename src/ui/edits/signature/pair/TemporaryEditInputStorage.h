#pragma once

#include "framework/observables/ObservableObject.h"

namespace Korvid {

/// The values of one input that a page may define again while the user types: the first definition fills the input,
/// later ones change only `Init`, and `Last` until the user's first save. What the user typed survives every
/// definition. Belongs to the UI thread.
template <class T>
class TemporaryEditInputStorage : public ObservableObject {
    STORED_VALUE(T, Current)

public:
    const T& Init() const { return init_; }
    const T& Last() const { return last_; }

    void Prepare(T value) {
        init_ = value;
        if (!saved_ || IsNull(last_))
            last_ = value;
        if (!prepared_)
            SetCurrent(std::move(value));
        prepared_ = true;
    }

    void Save() {
        saved_ = true;
        last_ = Current();
    }

private:
    static bool IsNull(const T& value) {
        if constexpr (requires { value.isNull(); })
            return value.isNull();
        else if constexpr (requires { value == nullptr; })
            return value == nullptr;
        else
            return false;
    }

    T init_{};
    T last_{};
    bool saved_ = false;
    bool prepared_ = false;
};

} // namespace Korvid
