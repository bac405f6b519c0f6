#pragma once

#include <QHashFunctions>
#include <QList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace Quillmark {

template <class T>
concept IsScalarList = std::is_scalar_v<typename T::value_type> && std::is_same_v<T, QList<typename T::value_type>>;

/// Whether storing `right` over `left` would change nothing: `==`, except that NaN is the same as NaN, weak pointers
/// compare by identity, and values of a type without `==` always differ.
template <class T>
bool IsSameValue(const T& left, const T& right) {
    if constexpr (std::is_floating_point_v<T>)
        return left == right || (std::isnan(left) && std::isnan(right));
    else if constexpr (std::is_same_v<T, std::optional<double>>)
        return left && right ? IsSameValue(*left, *right) : left == right;
    else if constexpr (requires { left.lock() == right.lock(), left.expired(); })
        return left.lock() == right.lock();
    else if constexpr (IsScalarList<T>)
        return std::ranges::equal(left, right); // Qt's own comparison hands memcmp a null pointer for an empty list.
    else if constexpr (QTypeTraits::has_operator_equal_v<T>)
        return left == right;
    else
        return false;
}

/// For templates over values and pointers alike: false for whatever is not a plain or smart pointer.
template <class T>
bool IsNullPointer(const T& value) {
    if constexpr (std::is_pointer_v<T> || requires { value.get() == nullptr; })
        return !value;
    else
        return false;
}

/// The hash of a type that has either a `std::hash` or a `qHash`.
template <class T>
std::size_t HashOf(const T& value) {
    if constexpr (requires { std::hash<T>()(value); })
        return std::hash<T>()(value);
    else
        return qHash(value, std::size_t{0});
}

} // namespace Quillmark
