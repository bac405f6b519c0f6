#pragma once

#include "database/filters/DateFilterHelper.h"
#include "database/model/TypeParser.h"
#include "database/model/UserPropertiesForDatabase.h"

#include <QTimeZone>

namespace Korvid {

/// What a filter may depend on besides the rows and the current time.
struct FilterContext {
    UserPropertiesForDatabase User;
    QTimeZone Zone;
};

/// What a condition compares with. Immutable, so usable from any thread.
struct FilterValue {
    /// Resolves {"type": "userId"} or {"type": "attribute", "name": ...}, reading the attribute as `dataType`.
    static FilterValue ParseDynamicValue(const Value& object, const QString& dataType, DateFilterHelper::Unit unit,
                                         const FilterContext& context);

    /// The value to bind. A relative date is counted from `now`.
    Value At(DateTime now) const;

    /// Null, a scalar or a list. With the unit `Days` or `Months`, their number.
    Value Constant;
    DateFilterHelper::Unit Unit = DateFilterHelper::Unit::None;
    /// The user has no such value.
    bool IsMissing = false;
    /// Rows pass where there is nothing to compare.
    bool Fallback = false;
};

/// A JSON number, bool or text as a number or a bool; throws `FormatException` for anything else.
Value ToFilterNumber(const Value& value);
bool ToFilterBool(const Value& value);

} // namespace Korvid
