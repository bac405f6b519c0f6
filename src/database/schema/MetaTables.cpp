/*
 * Builds the column lists and constraints from which the bookkeeping tables are created and
 * migrated. Each accessor builds its table once, on the first call, and then returns the same
 * constant object, so references and the pointers from `All` stay valid while the program runs.
 * The migration reads these layouts too, taking columns by position in places, so reordering or
 * inserting columns can change what an old file is upgraded to.
 */
#include "database/schema/MetaTables.h"

#include "database/schema/DatabaseConstants.h"
#include "framework/support/Prelude.h"

namespace Korvid::MetaTables {
namespace {

const QString PrimaryKey = u"PRIMARY KEY"_s;
// SQLite accepts AUTOINCREMENT only on an INTEGER primary key. It never hands out the number of a
// deleted row again, so a higher number means a later insert.
const QString Sequence = u"PRIMARY KEY AUTOINCREMENT"_s;
// SQLite refuses to add a NOT NULL column without a default to an existing table, so a migration
// step cannot add a column with this constraint alone.
const QString NotNull = u"NOT NULL"_s;
// Applies on insert only: an UPDATE has to set `UpdatedAt` itself.
const QString DefaultNow = u"DEFAULT CURRENT_TIMESTAMP"_s;

// Calls `ModificationBlock()`, so that table must never refer back through this function: its
// static would be re-entered during its own initialisation.
TableConstraint BlockReference(const QString& name) {
    return TableConstraint::BuildForeignKeyConstraint(name, {"BlockId"}, ModificationBlock().TableName, {"Id"},
                                                      "NO ACTION");
}

std::vector<Column> Concatenate(std::initializer_list<std::vector<Column>> groups) {
    std::vector<Column> columns;
    for (const std::vector<Column>& group : groups)
        columns.insert(columns.end(), group.begin(), group.end());
    return columns;
}

} // namespace

const Table& Metadata() {
    static const Table table{"$Metadata", {{"Key", ValueType::String, PrimaryKey}, {"Value"}}};
    return table;
}

// The key spans status and type, so one type can have a row with status 0 beside one with status
// 1. Adoption relies on this: setting 1 to 0 collides with the old row, which REPLACE then
// removes.
const Table& SyncStatus() {
    static const Table table{
        "$SyncStatus",
        {
            {"BusinessObjectType"},
            {"SyncTimestamp", ValueType::DateTime},
            {DatabaseConstants::LocalStatusColumnName, ValueType::Int32, "DEFAULT 0"},
        },
        {TableConstraint::BuildPrimaryKeyConstraint("pk_BusinessObjectTypeAndLocalStatus",
                                                    {DatabaseConstants::LocalStatusColumnName, "BusinessObjectType"})},
    };
    return table;
}

// A file migrated from version 5 has `ErrorCode` before `RetryAt`, since added columns go to the
// end in the order of the step. Address the columns by name.
const Table& ModificationBlock() {
    static const Table table{
        "$ModificationBlock",
        {
            {"Id", ValueType::String, PrimaryKey},
            {"Status"},
            {"Message"},
            {"DataModelVersion", ValueType::String, NotNull},
            {"RetryAt"},
            {"ErrorCode"},
        },
    };
    return table;
}

const Table& Modification() {
    static const Table table{
        "$Modification",
        Concatenate({
            {
                {"SequenceNumber", ValueType::Int64, Sequence},
                {"ObjectUid", ValueType::String, NotNull},
                {"ObjectType", ValueType::String, NotNull},
                {"Field"},
            },
            ValueColumns("Value"),
            {
                {"OperationType"},
                {"BlockId", ValueType::String, NotNull},
                {"CreatedAt", ValueType::DateTime, DefaultNow},
                {"UpdatedAt", ValueType::DateTime, DefaultNow},
                {"UidFieldName"},
                {"DataModelType"},
            },
            ValueColumns("Backend"),
        }),
        {BlockReference("fk_ModificationBlock")},
    };
    return table;
}

// The unique constraint covers all three columns: one object may queue for blocks b1 and b2, but
// not twice for b1.
const Table& ModificationBlockQueue() {
    static const Table table{
        "$ModificationBlockQueue",
        {
            {"BusinessObjectRootUid", ValueType::String, NotNull},
            {"BusinessObjectType", ValueType::String, NotNull},
            {"BlockId", ValueType::String, NotNull},
            {"SequenceNumber", ValueType::Int64, Sequence},
        },
        {
            BlockReference("fk_ModificationBlockQueue"),
            TableConstraint::BuildUniqueConstraint("uq_OneBlockPerBusinessObject",
                                                   {"BusinessObjectRootUid", "BusinessObjectType", "BlockId"}),
        },
    };
    return table;
}

// The migration from version 4 creates this table from the first 13 columns, up to `TotalSize`,
// and later steps add the other two. New columns belong at the end.
const Table& AttachmentHandler() {
    static const Table table{
        "$AttachmentHandler",
        {
            {"AttachmentUid", ValueType::String, PrimaryKey},
            {"Direction"},
            {"File"},
            {"Thumbnail"},
            {"Status"},
            {"Url"},
            {"ErrorMessage"},
            {"ErrorType"},
            {"QueuePosition", ValueType::Int32},
            {"RetryAt", ValueType::DateTime},
            {"ViewedAt", ValueType::DateTime},
            {"OriginalFileName"},
            {"TotalSize", ValueType::Int64},
            {"FileExtension"},
            {"DownloadMode"},
        },
    };
    return table;
}

std::vector<const Table*> All() {
    return {&Metadata(),         &SyncStatus(), &ModificationBlock(), &Modification(), &ModificationBlockQueue(),
            &AttachmentHandler()};
}

// The order must not depend on the prefix: the migration pairs both lists by index, copying
// `ValueString` into `BackendString` and so on.
std::vector<Column> ValueColumns(const QString& prefix) {
    return {
        {prefix + "String", ValueType::String}, {prefix + "Long", ValueType::Int64},
        {prefix + "Int", ValueType::Int32},     {prefix + "Double", ValueType::Double},
        {prefix + "Float", ValueType::Float},   {prefix + "ByteArray", ValueType::ByteArray},
        {prefix + "Bool", ValueType::Boolean},  {prefix + "Date", ValueType::DateTime},
    };
}

} // namespace Korvid::MetaTables
