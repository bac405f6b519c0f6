#pragma once

#include "framework/errors/Exception.h"
#include "framework/support/TypeName.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace Quillmark {

/// Contract checks. A message is formatted only when its check fails, and a check of a value returns that value, so
/// that it fits into an initializer: `store_(DbC::AssureArgumentNotNull(std::move(store), "store"))`.
namespace DbC {

/// Whether a pointer, function, optional or Qt value holds nothing. A number, a flag or an enumeration counts as null
/// at its default: zero, false, the value 0.
template <class Type>
bool IsNull(const Type& value) {
    if constexpr (std::is_arithmetic_v<Type> || std::is_enum_v<Type>)
        return value == Type{};
    else if constexpr (requires { value.isNull(); })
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

/// Throws `error` itself unless the condition holds.
template <class Error>
    requires std::derived_from<std::decay_t<Error>, std::exception>
void Assure(bool condition, Error&& error) {
    if (!condition)
        throw std::forward<Error>(error);
}

// The condition as a function, called once: `Assure([&] { return IsOpen(); }, "not open")`.

template <std::predicate Condition, class... Arguments>
void Assure(Condition condition, fmt::format_string<const Arguments&...> message = "", const Arguments&... arguments) {
    Assure(static_cast<bool>(condition()), message, arguments...);
}

template <std::predicate Condition, std::invocable CreateError>
void Assure(Condition condition, CreateError createError) {
    Assure(static_cast<bool>(condition()), std::move(createError));
}

// A condition on a value, which the check returns: `const auto count = Assure(Count(), IsPositive, "{}", name);`.

template <class Type, class... Arguments, std::predicate<const std::remove_reference_t<Type>&> Condition>
Type Assure(Type&& value, Condition condition, fmt::format_string<const Arguments&...> message = "",
            const Arguments&... arguments) {
    Assure(static_cast<bool>(condition(std::as_const(value))), message, arguments...);
    return std::forward<Type>(value);
}

template <class Type, std::predicate<const std::remove_reference_t<Type>&> Condition, class Failure>
    requires std::invocable<Failure> || std::derived_from<std::decay_t<Failure>, std::exception>
Type Assure(Type&& value, Condition condition, Failure&& failure) {
    Assure(static_cast<bool>(condition(std::as_const(value))), std::forward<Failure>(failure));
    return std::forward<Type>(value);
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

/// Throws `ArgumentException` for a null value. An own message names the argument only where it says so.
template <class Type, class... Arguments>
Type AssureArgumentNotNull(Type&& value, const char* /*argumentName*/, fmt::format_string<const Arguments&...> message,
                           const Arguments&... arguments) {
    if (IsNull(value))
        throw ArgumentException(Format(message, arguments...));
    return std::forward<Type>(value);
}

template <class Type>
Type AssureArgumentNotNull(Type&& value, const char* argumentName) {
    return AssureArgumentNotNull(std::forward<Type>(value), argumentName, "DbC: argument {} may not be null",
                                 argumentName);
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

/// The condition on the value, which the check returns.
template <class Type, class... Arguments, std::predicate<const std::remove_reference_t<Type>&> Condition>
Type AssureArgumentInRange(Type&& value, const char* argumentName, Condition condition,
                           fmt::format_string<const Arguments&...> message, const Arguments&... arguments) {
    AssureArgumentInRange(argumentName, static_cast<bool>(condition(std::as_const(value))), message, arguments...);
    return std::forward<Type>(value);
}

template <class Type, std::predicate<const std::remove_reference_t<Type>&> Condition>
Type AssureArgumentInRange(Type&& value, const char* argumentName, Condition condition) {
    return AssureArgumentInRange(std::forward<Type>(value), argumentName, std::move(condition),
                                 "DbC: argument {} is out of range", argumentName);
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
