#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"

namespace Korvid {

class BusinessModel;
class IDatabaseManagerLocal;
struct BaseObjectDefinition;
struct RelationField;

// How the write operations read the records that scripts hand in. For the script thread.

/// Which record a script means, and at which place of the model it found it.
struct RecordIdentity {
    QString Uid;
    QString Type;
    int HashNumber = 0;
};

/// Throws `ArgumentException` when the record lacks one of the three system properties.
RecordIdentity AssertRequiredFields(const ValueMap& objectRecord);

/// The place that the record's hash number names. Throws `ArgumentException` when that is of another type.
const BaseObjectDefinition& RequirePlace(const BusinessModel& model, const RecordIdentity& record);

/// For a record that has no stored row, whose changes would reach nothing.
[[noreturn]] void ThrowNotStored(const RecordIdentity& record);

/// Throws as `ThrowNotStored` unless the record has a row. One without a root is stored all the same: a save may have
/// cut it off, and its changes then go with the save's other roots.
Task<> RequireStoredAsync(std::shared_ptr<IDatabaseManagerLocal> database, RecordIdentity record);

/// The name of the lookup or relation that a script gave. Throws `ArgumentException` for none: a missing name is the
/// script's mistake, not a member that the model withholds from it.
QString RequireMemberName(const std::optional<QString>& name);

/// Refuses a member `name` of the record type `type` that the type lacks or that is read-only, as a permission error
/// that names the `kind` of member ("field", "lookup", "relation") and quotes the script's name bounded.
void RequireWritableMember(bool isDefined, bool isReadOnly, const QString& kind, const QString& type,
                           const QString& name);

/// Throws `PermissionException` when `link`, which is the "lookup" or "relation" `name` of `type`, is null or
/// read-only.
const RelationField& RequireWritable(const RelationField* link, const QString& kind, const QString& type,
                                     const QString& name);

/// Throws `PermissionException` unless "$type" is `childType`.
void RequireChildType(const ValueMap& child, const QString& childType);

/// A script's value for a field of `place`, as it is stored. Throws `ArgumentException`, naming the field, for a value
/// that a query could not read back.
Value ToStoredValue(const BaseObjectDefinition& place, const QString& fieldName, const Value& value);

/// A stored value as its modification carries it to the hub server.
Value ToModificationValue(const Value& stored);

} // namespace Korvid
