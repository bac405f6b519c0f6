#pragma once

#include <utility>

namespace Korvid {

/// A value that remembers whether its last assignment changed it.
template <class T>
class StateRecognition {
public:
    explicit StateRecognition(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }
    void SetValue(T value) {
        hasChanged_ = value != value_;
        value_ = std::move(value);
    }

    /// Reading leaves the flag as it is; a user that has acted on a change clears it here.
    bool HasChanged() const { return hasChanged_; }
    void SetHasChanged(bool hasChanged) { hasChanged_ = hasChanged; }

private:
    T value_;
    bool hasChanged_ = false;
};

} // namespace Korvid
