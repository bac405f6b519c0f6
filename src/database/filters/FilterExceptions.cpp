/*
 * Words the errors for filters that cannot be used, quoting the filter as indented JSON so that
 * the faulty part can be found.
 */
#include "database/filters/FilterExceptions.h"

#include "foundation/values/Json.h"

namespace Korvid {

InvalidFilterException::InvalidFilterException(const QString& member, const Value& filter)
    : NotSupportedException(Format("Mandatory field '{}' not set in filter.\\nFilter:{}", member, FilterText(filter))) {
}

NotSupportedFilterException::NotSupportedFilterException(const QString& typeName, const Value& filter)
    : NotSupportedException(Format("Not supported value in filter of type '{}': {}.", typeName, FilterText(filter))) {}

// Only an absent member counts as missing. An explicit null is returned, which a comparison with
// null depends on.
const Value& MandatoryMember(const Value& filter, const QString& member) {
    const Value& value = filter[member];
    if (value.IsUndefined())
        throw InvalidFilterException(member, filter);
    return value;
}

QString FilterText(const Value& filter) {
    return ToJsonString(filter, JsonFormat::Indented);
}

} // namespace Korvid
