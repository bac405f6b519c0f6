/*
 * Checks and converts what a script hands to a write before it is stored. A record map is reduced
 * to a `RecordIdentity`, whose hash number is then resolved to a place that must agree with its
 * type. The member checks turn a missing or read-only member into a permission error. Field values
 * pass through one conversion for the database and a second one for the modification.
 */
#include "data/writes/ScriptRecord.h"

#include "data/conversion/DataTypeConverter.h"
#include "data/queries/SystemProperties.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "foundation/errors/DataExceptions.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/support/Format.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

namespace {

/// A hash number that a script has as text, as one taken from a page's address is, counts as the number; anything that
/// is not a whole number fails as a conversion.
qint32 HashNumberOf(const Value& hashNumber) {
    if (hashNumber.IsString()) {
        bool isNumber = false;
        // `toInt` gives 0 for a failed parse as well, so only the flag tells "0" from "abc". Text
        // beyond 32 bits, such as "3000000000", also leaves it false and goes on to `AsInt32`.
        const qint32 number = hashNumber.AsString().trimmed().toInt(&isNumber);
        if (isNumber)
            return number;
    }
    return hashNumber.AsInt32();
}

} // namespace

RecordIdentity AssertRequiredFields(const ValueMap& objectRecord) {
    const Value& uid = objectRecord[SystemProperties::Uid];
    const Value& type = objectRecord[SystemProperties::Type];
    const Value& hashNumber = objectRecord[SystemProperties::HashNumber];
    // The null test precedes `AsString`, so that only a uid with a value is read as text. Of the
    // hash number only undefined is refused here; a null goes on to `HashNumberOf`.
    if (uid.IsNullOrUndefined() || uid.AsString().isEmpty() || type.IsNullOrUndefined() || hashNumber.IsUndefined())
        throw ArgumentException(u"Given object does not contain an uid, hash number or type."_s);
    return {uid.AsString(), type.AsString(), HashNumberOf(hashNumber)};
}

// The result refers into `model`, so the model has to outlive its use.
const BaseObjectDefinition& RequirePlace(const BusinessModel& model, const RecordIdentity& record) {
    const BaseObjectDefinition& place = model.HashIds().GetDataModelDefinitionFromHashNumber(record.HashNumber);
    if (place.Name != record.Type)
        throw ArgumentException(
            Format("The record's hash number belongs to '{}', not '{}'.", place.Name, Excerpt(record.Type)));
    return place;
}

void ThrowNotStored(const RecordIdentity& record) {
    throw ArgumentException(
        Format("'{}' with uid '{}' is in no stored business object.", Excerpt(record.Type), Excerpt(record.Uid)));
}

// Both parameters are taken by value, because the coroutine still needs them after it has been
// suspended.
Task<> RequireStoredAsync(std::shared_ptr<IDatabaseManagerLocal> database, RecordIdentity record) {
    // The hash number plays no part in this query: a row of the record at another place than the
    // one the script named is enough.
    const auto rows = co_await database->QueryAsync(record.Type, QStringList(record.Uid));
    if (rows.empty())
        ThrowNotStored(record);
}

void RequireWritableMember(bool isDefined, bool isReadOnly, const QString& kind, const QString& type,
                           const QString& name) {
    // The name is the script's, of any length; the type is the model's.
    if (!isDefined)
        throw PermissionException::New(Format("'{}' does not define a {} called '{}'.", type, kind, Excerpt(name)));
    if (isReadOnly) {
        throw PermissionException::New(
            Format("'{}' defines a {} called '{}' but it is not writable by definition.", type, kind, Excerpt(name)));
    }
}

// Only an absent name is refused here; an empty one is returned like any other.
QString RequireMemberName(const std::optional<QString>& name) {
    if (!name)
        throw ArgumentException(u"Value cannot be null. (Parameter 'property')"_s);
    return *name;
}

const RelationField& RequireWritable(const RelationField* link, const QString& kind, const QString& type,
                                     const QString& name) {
    // A null `link` counts as not defined and makes this call throw, so the dereference below is
    // reached only with a link.
    RequireWritableMember(link != nullptr, link && link->ReadOnly, kind, type, name);
    return *link;
}

void RequireChildType(const ValueMap& child, const QString& childType) {
    const Value& type = child[SystemProperties::Type];
    // A missing "$type" and one that is not text end here, so the comparison below can read it as
    // a string.
    if (!type.IsString()) {
        throw PermissionException::New(Format("'$type' is not given or malformed. The record needs '$type': '{}'; "
                                              "it is {}.",
                                              childType, DescribeScriptValue(type)));
    }
    if (type.AsString() != childType) {
        throw PermissionException::New(
            Format("The '$type' given as child record does not match the definition, it must be '{}'", childType));
    }
}

Value ToStoredValue(const BaseObjectDefinition& place, const QString& fieldName, const Value& value) {
    // The type comes from the flat definition of the record type, not from `place` itself, so a
    // field converts alike at each place of that type.
    const QString& fieldType =
        DataTypeConverter::GetReferenceType(place.Model->GetFlatDefinition(place.Name), fieldName);
    // A failure while the script object is unwrapped is reported like a failed conversion. The
    // original exception is passed along as the cause.
    try {
        const JsObjectPtr object = AsJsObject(value);
        return DataTypeConverter::ConvertScriptValue(object ? object->ToPlainValue() : value,
                                                     TypeParser::FieldDataTypeToValueType(fieldType));
    } catch (const Exception& error) {
        throw ArgumentException(Format("The {} field '{}.{}' cannot hold this value: {}", fieldType, place.Name,
                                       fieldName, error.Message()),
                                std::current_exception());
    }
}

// The row keeps the decimal, and only the modification gets the double: a stored decimal 12.50 is
// sent as the number 12.5. Other values pass unchanged.
Value ToModificationValue(const Value& stored) {
    // The log would record a decimal as text, but the hub server expects a number.
    return stored.IsDecimal() ? Value(stored.AsDouble()) : stored;
}

} // namespace Korvid
