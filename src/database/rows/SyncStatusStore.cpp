#include "database/rows/SyncStatusStore.h"

#include "database/sqlite/SqliteConnection.h"
#include "foundation/errors/DatabaseExceptions.h"

namespace Korvid {
namespace {

/// The column is declared INTEGER and would turn a text such as "12345" into a number, which is how early versions
/// stored an instant. It leaves bytes alone.
Value ToStoredMark(const QString& mark) {
    return mark.isNull() ? Value::Null() : Value(mark.toUtf8());
}

QString FromStoredMark(const Value& stored) {
    if (stored.IsNull())
        throw WatermarkNullException::New(
            u"Missing HighWaterMark for BusinessObjectType. Will try a full sync next..."_s);
    if (stored.IsBytes())
        return stored.AsBytes().isEmpty() ? u""_s : QString::fromUtf8(stored.AsBytes());
    return stored.IsInteger() ? DateTime::FromUtcTicks(stored.AsInt64()).ToString() : stored.ToString();
}

} // namespace

void SyncStatusStore::UpsertTemporary(const SyncStatusRecord& record) const {
    connection_
        .Command(u"INSERT OR REPLACE INTO `$SyncStatus` (BusinessObjectType, SyncTimestamp, `$localStatus`) "
                 u"VALUES (?, ?, 1)"_s)
        .ExecuteNonQuery({record.BusinessObjectType, ToStoredMark(record.SyncHighWaterMark)});
}

std::vector<SyncStatusRecord> SyncStatusStore::Query(LocalStatus status) const {
    return connection_
        .Command(u"SELECT BusinessObjectType, SyncTimestamp FROM `$SyncStatus` WHERE `$localStatus` = ?"_s)
        .ExecuteQuery({int(status)},
                      [](const SqliteRow& row) { return SyncStatusRecord{row.TextAt(0), FromStoredMark(row.At(1))}; });
}

void SyncStatusStore::Adopt() const {
    // The primary key makes each temporary mark replace the adopted one of its type.
    connection_.Command(u"UPDATE OR REPLACE `$SyncStatus` SET `$localStatus` = 0 WHERE `$localStatus` = 1"_s)
        .ExecuteNonQuery();
}

} // namespace Korvid
