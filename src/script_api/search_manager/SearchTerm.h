#pragma once

#include "foundation/values/Value.h"

#include <optional>

namespace Korvid {

/// What a search is restricted to.
struct SearchOption {
    /// The business-object types to search; all that have a handler when absent.
    std::optional<QStringList> RestrictToBusinessObjects;

    bool operator==(const SearchOption&) const = default;
};

/// One search as the search page asks for it. Immutable.
struct SearchTerm {
    /// As typed.
    QString Term;
    /// The search input element's context, handed to the scripts as it is.
    Value Context = Value::Null();
    SearchOption Options = {};

    bool operator==(const SearchTerm&) const = default;
};

} // namespace Korvid
