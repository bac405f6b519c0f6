#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

class Value;

/// A mandatory member of a filter is missing.
class InvalidFilterException : public NotSupportedException {
public:
    InvalidFilterException(const QString& member, const Value& filter);
};

/// A condition has a value that its operator does not take for its field.
class NotSupportedFilterException : public NotSupportedException {
public:
    NotSupportedFilterException(const QString& typeName, const Value& filter);
};

/// The member of a filter object, or an `InvalidFilterException`.
const Value& MandatoryMember(const Value& filter, const QString& member);

/// A filter as error messages show it.
QString FilterText(const Value& filter);

} // namespace Korvid
