#pragma once

#include "framework/errors/Exception.h"
#include "framework/support/TypeName.h"

#include <optional>

namespace Quillmark {

/// Contract checks. A message is formatted only when its check fails, and a check of a value returns that value, so
/// that it fits into an initializer: `store_(DbC::AssureArgumentNotNull(std::move(store), "store"))`.
namespace DbC {

/// Whether a pointer, function, optional or Qt value holds nothing. A number is never null.
template <class Type>
bool IsNull(const Type& value) {
    if constexpr (requires { value.isNull(); })
        return value.isNull();
    else if constexpr (requires { value.has_value(); })
        return !value.has_value();
    else if constexpr (requires { value == nullptr; })
        return value == nullptr;
    else
        return false;
}

/// Throws `InvalidOperationException` unless the condition holds.
template <class... Arguments>
void Assure(bool condition, fmt::format_string<const Arguments&...> message = "", const Arguments&... arguments) {
    if (!condition)
        throw InvalidOperationException(Format(message, arguments...));
}

/// Throws what `createError` returns unless the condition holds.
template <std::invocable CreateError>
void Assure(bool condition, CreateError createError) {
    if (!condition)
        throw createError();
}

template <class Type, class... Arguments>
Type AssureNotNull(Type&& value, fmt::format_string<const Arguments&...> message = "DbC: value may not be null",
                   const Arguments&... arguments) {
    Assure(!IsNull(value), message, arguments...);
    return std::forward<Type>(value);
}

template <class Type, class... Arguments>
Type AssureNull(Type&& value, fmt::format_string<const Arguments&...> message = "DbC: value may not be != null",
                const Arguments&... arguments) {
    Assure(IsNull(value), message, arguments...);
    return std::forward<Type>(value);
}

/// Throws `ArgumentException` for a null value.
template <class Type>
Type AssureArgumentNotNull(Type&& value, const char* argumentName) {
    if (IsNull(value))
        throw ArgumentException(Format("DbC: argument {} may not be null", argumentName));
    return std::forward<Type>(value);
}

template <class... Arguments>
void AssureArgumentInRange(const char* argumentName, bool condition, fmt::format_string<const Arguments&...> message,
                           const Arguments&... arguments) {
    if (!condition)
        throw ArgumentOutOfRangeException(argumentName, Format(message, arguments...));
}

inline void AssureArgumentInRange(const char* argumentName, bool condition) {
    AssureArgumentInRange(argumentName, condition, "DbC: argument {} is out of range", argumentName);
}

/// The object as an `Interface`; throws `InvalidOperationException` if it is none.
template <class Interface, class Type>
Interface& AssureImplements(Type* object) {
    if (auto* implementation = dynamic_cast<Interface*>(object))
        return *implementation;
    throw InvalidOperationException("value does not implement type " + FullTypeName(typeid(Interface)));
}

} // namespace DbC
} // namespace Quillmark
