#pragma once

#include "database/filters/FieldReference.h"
#include "database/filters/FilterValue.h"

#include <vector>

namespace Korvid {

enum class FilterOperator {
    And,
    Or,
    Not,
    Equal,
    NotEqual,
    LessThan,
    LessOrEqual,
    GreaterThan,
    GreaterOrEqual,
    In,
    NotIn,
    Includes,
};

/// A parsed filter: a tree whose leaves are conditions on one field each. Immutable, so usable from any thread, and
/// valid for as long as the model that it was parsed against.
struct Filter {
    /// Checks the JSON filter against the definition and resolves what it takes from the user.
    static Filter Create(const Value& filter, const BaseObjectDefinition& definition, const FilterContext& context,
                         FilterType filterType);

    /// An "and" without operands, which is also the default, lets every row pass.
    FilterOperator Operator = FilterOperator::And;
    /// Of `And`, `Or` and `Not`.
    std::vector<Filter> Operands = {};
    FieldReference Field = {};
    FilterValue Comparand = {};
};

} // namespace Korvid
