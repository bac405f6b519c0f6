#pragma once

#include "framework/errors/Exception.h"

#include <optional>

namespace Korvid {

/// A T, or the script's undefined; for the few places where that means something else than null. Where null is
/// possible too, T says so: `Undefinable<std::optional<double>>`. The untyped form of this is Value itself.
template <class T>
class Undefinable {
public:
    Undefinable() = default;
    Undefinable(T value) : value_(std::in_place, std::move(value)) {}

    static Undefinable Undefined() { return {}; }

    bool IsDefined() const { return value_.has_value(); }

    const T& Value() const {
        if (!value_)
            throw InvalidOperationException(u"Value is not defined. Us IsDefined prior to access to Value"_s);
        return *value_;
    }

    T GetValueOrDefault(T defaultValue = {}) const { return value_ ? *value_ : std::move(defaultValue); }

    friend bool operator==(const Undefinable&, const Undefinable&) = default;

private:
    std::optional<T> value_;
};

} // namespace Korvid
