#pragma once

#include <QString>

#include <optional>

namespace Korvid {

/// What the values of a field or column are.
enum class ValueType {
    ByteArray,
    Boolean,
    Byte,
    Int32,
    Int64,
    Float,
    Double,
    Decimal,
    String,
    StringArray,
    DateTime,
};

/// Connects the business model's field types to SQLite's column types. Stateless, so usable from any thread.
namespace TypeParser {

namespace Types {
inline const QString Binary = QStringLiteral("binary");
inline const QString Bool = QStringLiteral("bool");
inline const QString Byte = QStringLiteral("byte");
inline const QString Number = QStringLiteral("number");
inline const QString Integer = QStringLiteral("integer");
inline const QString String = QStringLiteral("string");
inline const QString Date = QStringLiteral("date");
inline const QString Time = QStringLiteral("time");
inline const QString DateTime = QStringLiteral("dateTime");
inline const QString Selection = QStringLiteral("selection");
inline const QString MultiSelection = QStringLiteral("multiSelection");
inline const QString MultiLineString = QStringLiteral("multiLineString");
inline const QString Double = QStringLiteral("double");
inline const QString Phone = QStringLiteral("phone");
inline const QString Email = QStringLiteral("email");
inline const QString Currency = QStringLiteral("currency");
inline const QString Float = QStringLiteral("float");
inline const QString Reference = QStringLiteral("reference");
inline const QString Lookup = QStringLiteral("lookup");
} // namespace Types

/// Nothing for a name that is none of `Types`.
std::optional<ValueType> FindValueType(const QString& fieldType);

/// Throws `ArgumentException` for a name that is none of `Types`.
ValueType FieldDataTypeToValueType(const QString& fieldType);

/// "BLOB", "INTEGER", "REAL" or "TEXT".
QString ValueTypeToDatabase(ValueType type);

} // namespace TypeParser
} // namespace Korvid
