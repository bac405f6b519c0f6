/*
 * Leads from a field type's name in the business model to a SQLite column type in two steps, with
 * ValueType between them. "currency", for instance, becomes Decimal and then TEXT. Callers that
 * can handle an unknown name use the optional lookup; the throwing variant is built on it.
 */
#include "database/model/TypeParser.h"

#include "framework/errors/Exception.h"

#include <QHash>

namespace Korvid::TypeParser {

std::optional<ValueType> FindValueType(const QString& fieldType) {
    // Built once, on the first call, and only read afterwards. The lookup is case-sensitive:
    // "dateTime" is found, "datetime" is not.
    static const QHash<QString, ValueType> valueTypes{
        {Types::Binary, ValueType::ByteArray},
        {Types::Bool, ValueType::Boolean},
        {Types::Byte, ValueType::Byte},
        {Types::Number, ValueType::Double},
        {Types::Integer, ValueType::Int32},
        {Types::String, ValueType::String},
        {Types::Date, ValueType::DateTime},
        {Types::Time, ValueType::DateTime},
        {Types::DateTime, ValueType::DateTime},
        {Types::Selection, ValueType::String},
        {Types::MultiSelection, ValueType::StringArray},
        {Types::MultiLineString, ValueType::String},
        {Types::Double, ValueType::Double},
        {Types::Phone, ValueType::String},
        {Types::Email, ValueType::String},
        {Types::Currency, ValueType::Decimal},
        {Types::Float, ValueType::Float},
        {Types::Reference, ValueType::String},
        {Types::Lookup, ValueType::String},
    };
    const auto found = valueTypes.constFind(fieldType);
    return found == valueTypes.cend() ? std::nullopt : std::optional(*found);
}

ValueType FieldDataTypeToValueType(const QString& fieldType) {
    const std::optional<ValueType> found = FindValueType(fieldType);
    if (!found)
        throw ArgumentException(Format("Type '{}' is not supported. Could not convert into database type.", fieldType));
    return *found;
}

QString ValueTypeToDatabase(ValueType type) {
    switch (type) {
    case ValueType::ByteArray:
        return u"BLOB"_s;
    case ValueType::Boolean:
    case ValueType::Byte:
    case ValueType::Int32:
    case ValueType::Int64:
    case ValueType::DateTime:
        return u"INTEGER"_s;
    case ValueType::Float:
    case ValueType::Double:
        return u"REAL"_s;
    case ValueType::Decimal:
    case ValueType::String:
    case ValueType::StringArray:
        return u"TEXT"_s;
    }
    // A new ValueType needs its own case above, as reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace Korvid::TypeParser
