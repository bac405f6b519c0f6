#pragma once

#include "framework/support/Format.h"

#include <source_location>
#include <type_traits>

namespace Korvid {

/// A log message that is not built yet, and where it comes from. It refers to the argument that it was made from, so
/// it is only good as a parameter.
class LogText {
public:
    /// From a QString, a literal, or a function that returns one.
    template <class Source>
        requires std::is_convertible_v<const Source&, QString> || std::is_invocable_r_v<QString, const Source&>
    LogText(const Source& source, std::source_location where = std::source_location::current())
        : source_(&source), build_(&BuildFrom<Source>), where_(where) {}

    QString Build() const { return build_(source_); }
    const std::source_location& Where() const { return where_; }

private:
    template <class Source>
    static QString BuildFrom(const void* source) {
        if constexpr (std::is_invocable_v<const Source&>)
            return (*static_cast<const Source*>(source))();
        else
            return *static_cast<const Source*>(source);
    }

    const void* source_;
    QString (*build_)(const void*);
    std::source_location where_;
};

namespace LogDetail {

template <class Argument>
decltype(auto) Evaluate(const Argument& argument) {
    if constexpr (std::is_invocable_v<const Argument&>)
        return argument();
    else
        return (argument);
}

template <class Argument>
using Evaluated = decltype(Evaluate(std::declval<const Argument&>()));

/// A pattern that is checked at compile time, and where it stands.
template <class... Values>
struct Pattern {
    template <std::size_t Size>
    consteval Pattern(const char (&text)[Size], std::source_location where = std::source_location::current())
        : Text(text), Where(where) {}

    fmt::format_string<Values...> Text;
    std::source_location Where;
};

} // namespace LogDetail

template <class... Arguments>
using LogPattern = LogDetail::Pattern<LogDetail::Evaluated<Arguments>...>;

} // namespace Korvid
