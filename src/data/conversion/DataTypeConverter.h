#pragma once

#include "database/model/HashIdOptimizer.h"
#include "database/model/TypeParser.h"
#include "database/records/DatabaseRecord.h"
#include "database/rows/HubServerRecord.h"
#include "framework/support/FunctionRef.h"

namespace Korvid {

/// Turns stored and downloaded values into typed ones, by field type and whatever the culture. Stateless, so usable
/// from any thread. Null stays null, even without a field type; a value that does not fit its type throws.
namespace DataTypeConverter {

inline constexpr QChar MultiSelectionSeparator = u';';

/// Gives the field type for a type's field or lookup; an empty text when there is none.
using FieldTypeLookup = FunctionRef<QString(const QString& type, const QString& fieldName)>;

/// "lookup" for a lookup of the table, else the field's type. Throws `InvalidTypeException` when it is neither.
const QString& GetReferenceType(const BaseObjectDefinition& flatDefinition, const QString& fieldName);

/// A stored value as a business object holds it.
Value ConvertDatabaseRawValueToValueType(const QString& uid, const QString& type, const QString& fieldName,
                                         const Value& value, const QString& fieldType);
/// A stored row with its values as a business object holds them. A value that may cross threads.
struct CustomizingRecord {
    int HashNumber = 0;
    /// The table's name.
    QString Type;
    QString Uid;
    /// In the row's order of columns.
    ValueMap Fields = {};
};

/// Each column of the row converted by the field type that `fieldTypeOf` gives for the row's table. Throws at the first
/// value that does not fit, with nothing logged.
CustomizingRecord ConvertDatabaseRecordToCustomizingRecord(const DatabaseRecord& record, FieldTypeLookup fieldTypeOf);
/// The same for each row, in order, up to the first that fails.
std::vector<CustomizingRecord> ConvertDatabaseRecordsToCustomizingRecords(std::span<const DatabaseRecord> records,
                                                                          FieldTypeLookup fieldTypeOf);

/// The same for a type that was looked up once for a whole column.
Value ConvertDatabaseRawValue(const Value& value, ValueType valueType);

/// A value of the hub server's JSON in the form in which it is stored. A failure is also logged.
Value ConvertHubServerRawValueToValueType(const QString& uid, const QString& type, const QString& fieldName,
                                          const Value& value, const QString& fieldType);

/// A script's value, with arrays as lists, in the form in which it is stored.
Value ConvertScriptValue(const Value& value, ValueType valueType);

/// Adds the converted `values` to the record's fields. Throws for a name that it has already.
void AddHubServerValues(HubServerRecord& record, const ValueMap& values, FieldTypeLookup fieldTypeOf);

/// A template only because the hub client, which declares `ObjectRecord`, comes after this library.
template <class ObjectRecord>
HubServerRecord ConvertObjectRecordToHubServerRecord(const ObjectRecord& source, const HashIdOptimizer& hashIds,
                                                     FieldTypeLookup fieldTypeOf) {
    HubServerRecord record{source.Type, source.Uid, hashIds.GetHashNumber(source.HashId)};
    record.Fields.Reserve(source.Fields.Size() + source.Lookups.Size());
    AddHubServerValues(record, source.Fields, fieldTypeOf);
    AddHubServerValues(record, source.Lookups, fieldTypeOf);
    return record;
}

} // namespace DataTypeConverter

} // namespace Korvid
