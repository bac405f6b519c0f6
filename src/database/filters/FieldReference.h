#pragma once

#include "database/model/TypeParser.h"

#include <QString>

#include <vector>

namespace Korvid {

class Value;
struct BaseObjectDefinition;

/// A model's own filters are static, those of scripts dynamic. Only a dynamic one may name "$uid".
enum class FilterType { StaticFilter = 0, DynamicFilter = 1 };

/// One step over a lookup, a relation or up to the parent: to the rows of `Target` whose `ToColumn` equals the current
/// row's `FromColumn`.
struct FieldHop {
    QString FromColumn;
    const BaseObjectDefinition* Target = nullptr;
    QString ToColumn;
    bool IsToParent = false;
};

/// The column that a condition tests, and the way to it through the model. Immutable, so usable from any thread.
struct FieldReference {
    /// Reads a condition's "field" or "parentField". Every name in the result is one that the model has.
    static FieldReference Parse(const Value& condition, const BaseObjectDefinition& definition, FilterType filterType);

    std::vector<FieldHop> Hops;
    QString Column;
    QString DataType;
    ValueType Kind = ValueType::String;
};

} // namespace Korvid
