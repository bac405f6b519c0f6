#include "data/conversion/DataTypeConverter.h"

#include "data/conversion/HubValueException.h"
#include "database/model/BaseObjectDefinition.h"
#include "foundation/errors/DataExceptions.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "scripting/objects/UnrepresentableValue.h"

namespace Korvid {

namespace DataTypeConverter {
namespace {

FormatException NotA(const char* expected, const Value& value) {
    return FormatException(Format("'{}' is not {}.", Excerpt(value), expected));
}

template <class Integer>
int ToInteger(const Value& value) {
    bool isWhole = value.IsInteger();
    const qint64 number = isWhole ? value.AsInt64() : value.ToString().toLongLong(&isWhole);
    if (!isWhole)
        throw NotA("a whole number", value);
    if (!std::in_range<Integer>(number))
        throw OverflowException(Format("{} is out of the field's range.", number));
    return static_cast<int>(number);
}

double ToDouble(const Value& value) {
    bool isNumber = value.IsNumber();
    const double number = isNumber ? value.AsDouble() : value.ToString().toDouble(&isNumber);
    if (!isNumber || std::isnan(number))
        throw NotA("a number", value);
    return number;
}

bool ParseBool(const Value& value) {
    if (value.IsBool())
        return value.AsBool();
    const QString text = value.ToString().trimmed().toLower();
    if (text != u"true" && text != u"false")
        throw NotA("a boolean", value);
    return text == u"true";
}

DateTime ParseInstant(const Value& value) {
    if (value.IsDateTime())
        return value.AsDateTime();
    const QString text = value.ToString();
    const bool isTimeOfDay = text.indexOf(u':') == 2;
    return DateTime::Parse(isTimeOfDay ? u"1970-01-01T"_s + text : text);
}

/// JSON has bytes only as Base64.
QByteArray ParseBytes(const Value& value) {
    if (!value.IsString())
        return value.AsBytes();
    const auto decoded =
        QByteArray::fromBase64Encoding(value.AsString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw FormatException(u"The text is not Base64."_s);
    return *decoded;
}

QString JoinSelection(const Value& value) {
    if (value.IsString())
        return value.AsString();
    QStringList items;
    for (const Value& item : value.AsList())
        items.append(item.AsString());
    return items.join(MultiSelectionSeparator);
}

QStringList SplitSelection(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(MultiSelectionSeparator);
}

ValueType RequireValueType(const QString& uid, const QString& type, const QString& fieldName,
                           const QString& fieldType) {
    if (const std::optional<ValueType> valueType = TypeParser::FindValueType(fieldType))
        return *valueType;
    const QString problem = fieldType.isEmpty()
                                ? Format("Type for '{}' is not specified.", fieldName)
                                : Format("Unknown type '{}'. Field '{}' cannot be parsed.", fieldType, fieldName);
    throw ArgumentException(Format("{} Related record [uid: '{}', type: '{}']", problem, uid, type));
}

/// Numbers are read the same way wherever they come from.
Value ConvertNumber(const Value& value, ValueType valueType) {
    switch (valueType) {
    case ValueType::Byte:
        return ToInteger<quint8>(value);
    case ValueType::Int32:
        return ToInteger<qint32>(value);
    case ValueType::Decimal:
        return Decimal::Parse(value.ToString());
    default:
        return ToDouble(value);
    }
}

Value ConvertHubServerRawValue(const Value& value, ValueType valueType) {
    switch (valueType) {
    case ValueType::String:
        return value.ToString();
    case ValueType::Boolean:
        return ParseBool(value);
    case ValueType::DateTime:
        return ParseInstant(value);
    case ValueType::ByteArray:
        return ParseBytes(value);
    case ValueType::StringArray:
        return JoinSelection(value);
    default:
        return ConvertNumber(value, valueType);
    }
}

} // namespace

const QString& GetReferenceType(const BaseObjectDefinition& flatDefinition, const QString& fieldName) {
    if (flatDefinition.Lookups.Contains(fieldName))
        return TypeParser::Types::Lookup;
    if (const Field* field = flatDefinition.TryGetField(fieldName))
        return field->Type;
    throw InvalidTypeException::New(Format("Cannot identify type for '{}.{}'", flatDefinition.Name, fieldName));
}

Value ConvertDatabaseRawValueToValueType(const QString& uid, const QString& type, const QString& fieldName,
                                         const Value& value, const QString& fieldType) {
    if (value.IsNullOrUndefined())
        return nullptr;
    return ConvertDatabaseRawValue(value, RequireValueType(uid, type, fieldName, fieldType));
}

CustomizingRecord ConvertDatabaseRecordToCustomizingRecord(const DatabaseRecord& record, FieldTypeLookup fieldTypeOf) {
    CustomizingRecord converted{record.HashNumber, record.TableName, record.Uid};
    const RecordFields& fields = record.DatabaseFields;
    converted.Fields.Reserve(fields.Names().size());
    for (qsizetype column = 0; column < fields.Names().size(); ++column) {
        const QString& name = fields.Names()[column];
        converted.Fields.Append(name, ConvertDatabaseRawValueToValueType(record.Uid, record.TableName, name,
                                                                         fields.Values()[column],
                                                                         fieldTypeOf(record.TableName, name)));
    }
    return converted;
}

std::vector<CustomizingRecord> ConvertDatabaseRecordsToCustomizingRecords(std::span<const DatabaseRecord> records,
                                                                          FieldTypeLookup fieldTypeOf) {
    std::vector<CustomizingRecord> converted;
    converted.reserve(records.size());
    for (const DatabaseRecord& record : records)
        converted.push_back(ConvertDatabaseRecordToCustomizingRecord(record, fieldTypeOf));
    return converted;
}

Value ConvertDatabaseRawValue(const Value& value, ValueType valueType) {
    if (value.IsNullOrUndefined())
        return nullptr;
    switch (valueType) {
    case ValueType::String:
        return value;
    case ValueType::Boolean:
        return value.AsInt64() == 1;
    case ValueType::DateTime:
        return DateTime::FromUtcTicks(value.AsInt64());
    case ValueType::ByteArray:
        return value.AsBytes();
    case ValueType::StringArray:
        return SplitSelection(value.ToString());
    default:
        return ConvertNumber(value, valueType);
    }
}

Value ConvertHubServerRawValueToValueType(const QString& uid, const QString& type, const QString& fieldName,
                                          const Value& value, const QString& fieldType) {
    if (value.IsNullOrUndefined())
        return nullptr;
    try {
        // The reader keeps a number that no double holds, so that it fails here with the record and the field named.
        if (value.IsDouble() && !std::isfinite(value.AsDouble()))
            throw NotA("a finite number", value);
        return ConvertHubServerRawValue(value, RequireValueType(uid, type, fieldName, fieldType));
    } catch (...) {
        Log::LogErrorException(
            std::current_exception(),
            Format("Exception converting value to target type. value: '{}', type: '{}', record: '{}.{}','{}'",
                   Excerpt(value), fieldType, type, fieldName, uid));
        // The synchronization stops at it; what goes up names the record and the field for the office to mend.
        throw HubValueException(type, uid, fieldName, std::current_exception());
    }
}

Value ConvertScriptValue(const Value& value, ValueType valueType) {
    // Stored, it would be the null that JSON makes of it, where the script meant something else.
    if (const auto given = UnrepresentableValue::OfGiven(value))
        throw InvalidCastException(Format("it is {}.", given->Description()));
    if (value.IsNullOrUndefined())
        return nullptr;
    if (value.IsMap() || value.IsHandle() || (value.IsList() && valueType != ValueType::StringArray))
        throw InvalidCastException(Format("A {} has no stored form.", NameOf(value.Kind())));
    for (const Value& item : value.ListOrEmpty()) {
        if (item.AsString().contains(MultiSelectionSeparator))
            throw NotA("a single choice", item);
    }
    if (valueType == ValueType::Boolean && (value == 0 || value == 1))
        return value == 1;
    const Value stored = ConvertHubServerRawValue(value, valueType);
    if (stored.IsDouble() && !std::isfinite(stored.AsDouble()))
        throw NotA("a finite number", value);
    return stored;
}

void AddHubServerValues(HubServerRecord& record, const ValueMap& values, FieldTypeLookup fieldTypeOf) {
    for (const auto& [name, value] : values) {
        Value converted =
            ConvertHubServerRawValueToValueType(record.Uid, record.Type, name, value, fieldTypeOf(record.Type, name));
        if (!record.Fields.TryAdd(name, std::move(converted)))
            throw ArgumentException(Format("Record '{}' has both a field and a lookup named '{}'.", record.Uid, name));
    }
}

} // namespace DataTypeConverter

} // namespace Korvid
