/*
 * Keeps the log of single changes that belong to modification blocks. Append writes a record in
 * one of two forms, depending on whether it concerns a field, and the queries return records in
 * the order of their SequenceNumber, whichever way they select them.
 */
#include "database/modifications/ModificationLog.h"

#include "database/modifications/ModificationValueColumns.h"
#include "database/sqlite/SqlText.h"
#include "database/sqlite/SqliteConnection.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/logging/Log.h"

#include <QSet>

#include <algorithm>

namespace Korvid {

// The record is taken by value because its StoredValue is replaced by the stored form before it is
// written and logged.
void ModificationLog::Append(ModificationRecord record) {
    if (record.HasField()) {
        try {
            record.StoredValue = ModificationValueColumns::ToStoredForm(record.StoredValue);
            InsertWithField(record);
        } catch (const Exception& error) {
            // A failed conversion and a failed insert both reach the caller as a database
            // exception with the same message and the first exception as its cause.
            throw DatabaseException::New(error.Message(), std::current_exception());
        }
    } else {
        InsertWithoutField(record);
    }
    Log::LogInfo("Created {}", [&] { return record.ToCreatedString(); });
}

void ModificationLog::InsertWithField(const ModificationRecord& record) {
    const Value& value = record.StoredValue;
    // The two value columns depend on the value, so their names are formatted into the text. The
    // seven plain placeholders take the numbers 1 to 7, and ?8 stands twice, so the eighth value
    // is bound once and written to both columns.
    const QString sql = Format("INSERT INTO `$Modification` (ObjectType, ObjectUid, OperationType, BlockId, "
                               "UidFieldName, Field, DataModelType, {}, {}) VALUES (?, ?, ?, ?, ?, ?, ?, ?8, ?8)",
                               ModificationValueColumns::OfValue().ColumnFor(value),
                               ModificationValueColumns::OfBackend().ColumnFor(value));
    connection_.Command(sql).ExecuteNonQuery(
        {TextOrNull(record.ObjectType), TextOrNull(record.ObjectUid), record.OperationType, TextOrNull(record.BlockId),
         TextOrNull(record.UidFieldName), TextOrNull(record.Field), TextOrNull(record.DataModelType), value});
}

void ModificationLog::InsertWithoutField(const ModificationRecord& record) {
    // The field and value columns are not named here and so take their defaults.
    connection_
        .Command(u"INSERT INTO `$Modification` (ObjectType, ObjectUid, OperationType, BlockId, UidFieldName) "
                 "VALUES (?, ?, ?, ?, ?)"_s)
        .ExecuteNonQuery({TextOrNull(record.ObjectType), TextOrNull(record.ObjectUid), record.OperationType,
                          TextOrNull(record.BlockId), TextOrNull(record.UidFieldName)});
}

bool ModificationLog::IsEmpty() {
    // EXISTS gives 1 or 0 and can stop at the first row, so a long log need not be counted.
    return connection_.Command(u"SELECT EXISTS (SELECT 1 FROM `$Modification`)"_s).ExecuteScalar() == 0;
}

std::vector<ModificationRecord> ModificationLog::QueryAll() {
    return connection_.Command(u"SELECT * FROM `$Modification` ORDER BY SequenceNumber"_s)
        .ExecuteQuery({}, ModificationRecord::FromRow);
}

std::vector<ModificationRecord> ModificationLog::QueryOfBlocks(const QStringList& blockIds) {
    std::vector<ModificationRecord> records =
        connection_.Command(Format("SELECT * FROM `$Modification` WHERE BlockId IN ({})", Sql::Placeholders()))
            .ExecuteQueryInChunks(blockIds, ModificationRecord::FromRow);
    // Each chunk is a query of its own, so its rows can have lower numbers than those of the chunk
    // before; only sorting the whole list restores the order.
    std::ranges::sort(records, {}, &ModificationRecord::SequenceNumber);
    return records;
}

std::vector<ModificationRecord> ModificationLog::QueryExceptOfBlocks(const QStringList& blockIds) {
    const QSet<QString> excluded(blockIds.begin(), blockIds.end());
    std::vector<ModificationRecord> records = QueryAll();
    // Filtered here because NOT IN cannot be split into chunks: each chunk would return the
    // records that another one excludes. QueryAll has sorted the records, and erase_if keeps their
    // order.
    std::erase_if(records, [&](const ModificationRecord& record) { return excluded.contains(record.BlockId); });
    return records;
}

} // namespace Korvid
