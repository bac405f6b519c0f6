#pragma once

#include "framework/support/Prelude.h"

#include <QString>

#include <fmt/format.h>

template <>
struct fmt::formatter<QStringView> : fmt::formatter<fmt::string_view> {
    fmt::format_context::iterator format(QStringView text, fmt::format_context& context) const;
};

template <>
struct fmt::formatter<QString> : fmt::formatter<QStringView> {};

/// Whatever has a `QString ToString() const` can be formatted.
template <class Type>
    requires std::is_same_v<decltype(std::declval<const Type&>().ToString()), QString>
struct fmt::formatter<Type> : fmt::formatter<QStringView> {
    auto format(const Type& value, fmt::format_context& context) const {
        return fmt::formatter<QStringView>::format(value.ToString(), context);
    }
};

namespace Quillmark {

QString FormatArguments(fmt::string_view pattern, fmt::format_args arguments);

/// Fills the "{}" of a pattern that is checked at compile time. Numbers come out the same in every locale.
template <class... Arguments>
QString Format(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    return FormatArguments(pattern, fmt::make_format_args(arguments...));
}

} // namespace Quillmark
