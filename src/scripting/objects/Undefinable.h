#pragma once

#include "foundation/values/Value.h"
#include "framework/errors/Exception.h"

#include <optional>

namespace Korvid {

// Of FromScript.h and ToScript.h, which the one who reads a holder's ToString() includes.
template <class T>
struct ScriptType;
template <class T>
Value ToScript(const T& result);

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

    /// For logs: "<undefined>", or the value followed by "<undefinable>", where null shows as nothing; then the name of
    /// T, as in "5<undefinable>(Nullable<Double>)".
    QString ToString() const {
        const QString held = value_ ? ToScript(*value_).ToString() + u"<undefinable>"_s : u"<undefined>"_s;
        return Format("{}({})", held, ScriptType<T>::Info.Name());
    }

    friend bool operator==(const Undefinable&, const Undefinable&) = default;

private:
    std::optional<T> value_;
};

} // namespace Korvid
