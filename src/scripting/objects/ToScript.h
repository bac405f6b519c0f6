#pragma once

#include "foundation/values/Value.h"
#include "scripting/objects/Undefinable.h"

namespace Korvid {

/// The Value that scripts get for a native result. Besides whatever converts to Value, that is an optional (null), an
/// Undefinable, a sequence, a record with a `ToValue()` member, and an enumerator that has a `NameOf(enumerator)`.
template <class T>
Value ToScript(const T& result) {
    if constexpr (requires { result.IsDefined(); }) {
        return result.IsDefined() ? ToScript(result.Value()) : Value();
    } else if constexpr (requires { result.has_value(); }) {
        return result ? ToScript(*result) : Value::Null();
    } else if constexpr (requires { result.ToValue(); }) {
        return result.ToValue();
    } else if constexpr (std::is_enum_v<T>) {
        return NameOf(result);
    } else if constexpr (std::is_convertible_v<const T&, Value>) {
        return result;
    } else {
        ValueList items;
        items.reserve(std::ssize(result));
        for (const typename T::value_type& item : result)
            items.append(ToScript(item));
        return items;
    }
}

} // namespace Korvid
