#include "database/attachments/AttachmentStore.h"

#include "database/sqlite/SqlText.h"
#include "database/sqlite/SqliteConnection.h"
#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"

namespace Korvid {
namespace {

using Handler = AttachmentHandlerRecord;

/// A column that holds an enumerator by its name; `Names` is in the order of the enumerators. The names are written
/// out here rather than taken from `NameOf`: they are what stored rows hold, so they must read back whatever becomes
/// of the enumerators' names, and `WithoutData` is left out since it is never stored. A value without a name is
/// refused in a column that every row needs, and written as NULL in one that may be empty.
template <class Enum>
struct EnumColumn {
    Value Write(std::optional<Enum> value) const {
        if (!value)
            return nullptr;
        const auto index = static_cast<qsizetype>(*value);
        if (index >= 0 && index < Names.size())
            return Names[index];
        if (!Required)
            return nullptr;
        throw ArgumentOutOfRangeException(Name, Format("This {} of an attachment transfer cannot be stored.", Name));
    }

    Enum Read(const SqliteRow& row) const {
        const QString text = row.Text(Name);
        const qsizetype index = Names.indexOf(text);
        if (index < 0)
            throw FormatException(Format("'{}' is no {} of an attachment transfer.", text, Name));
        return static_cast<Enum>(index);
    }

    std::optional<Enum> ReadOptional(const SqliteRow& row) const {
        return row.Get(Name).IsNull() ? std::nullopt : std::optional(Read(row));
    }

    QString Name;
    QStringList Names;
    bool Required = false;
};

const EnumColumn<Handler::DirectionTypes> DirectionColumn{"Direction", {"Download", "Upload"}, true};
const EnumColumn<Handler::StatusTypes> StatusColumn{
    "Status", {"Pending", "Synchronizing", "Finished", "Remote", "Error"}, true};
const EnumColumn<Handler::ErrorTypes> ErrorTypeColumn{"ErrorType", {"Permanent", "Temporary"}};
const EnumColumn<Handler::DownloadModeType> DownloadModeColumn{"DownloadMode", {"Offline", "OnDemand"}};

const QString SelectHandlers = u"SELECT * FROM `$AttachmentHandler` AS handler"_s;
const QString HasRecord = u"EXISTS (SELECT 1 FROM `_attachment` WHERE `$uid` = handler.AttachmentUid)"_s;

Handler ReadHandler(const SqliteRow& row) {
    return {
        .Uid = row.Text(u"AttachmentUid"),
        .Direction = DirectionColumn.Read(row),
        .Status = StatusColumn.Read(row),
        .File = row.Text(u"File"),
        .Thumbnail = row.Text(u"Thumbnail"),
        .ErrorMessage = row.Text(u"ErrorMessage"),
        .ErrorType = ErrorTypeColumn.ReadOptional(row),
        .LastReportedQueuePosition = row.Integer(u"QueuePosition"),
        .RetryAt = row.Instant(u"RetryAt"),
        .ViewedAt = row.Instant(u"ViewedAt"),
        .OriginalFileName = row.Text(u"OriginalFileName"),
        .TotalSize = row.Integer(u"TotalSize"),
        .FileExtension = row.Text(u"FileExtension"),
        .DownloadMode = DownloadModeColumn.ReadOptional(row).value_or(Handler::DownloadModeType::Offline),
    };
}

/// A row that cannot be read costs only itself: the transfers of every other row are restored and shown all the
/// same. It is named in the log, and stays in the table as it is.
std::optional<Handler> ReadHandlerOrSkip(const SqliteRow& row) {
    try {
        return ReadHandler(row);
    } catch (const FormatException& error) {
        Log::LogError("Leaving out the stored transfer of attachment '{}', which cannot be read: {}",
                      row.Text(u"AttachmentUid"), error.Message());
        return std::nullopt;
    }
}

std::vector<Handler> Readable(const std::vector<std::optional<Handler>>& rows) {
    std::vector<Handler> handlers;
    handlers.reserve(rows.size());
    for (const std::optional<Handler>& row : rows) {
        if (row)
            handlers.push_back(*row);
    }
    return handlers;
}

DatabaseRecord ReadAttachment(const SqliteRow& row) {
    return DatabaseRecord::FromRow(DatabaseConstants::AttachmentTable::Name, row);
}

} // namespace

bool AttachmentStore::DoAttachmentTablesExist() {
    return connection_.TableExists(DatabaseConstants::AttachmentTable::Name) ||
           connection_.TableExists(DatabaseConstants::AttachmentLinkTable::Name);
}

std::optional<DatabaseRecord> AttachmentStore::QueryRecord(const QString& uid) {
    const std::vector<DatabaseRecord> records =
        connection_.Command(u"SELECT * FROM `_attachment` WHERE `$uid` = ? ORDER BY `$localStatus` LIMIT 1"_s)
            .ExecuteQuery({uid}, ReadAttachment);
    return records.empty() ? std::nullopt : std::optional(records.front());
}

std::vector<DatabaseRecord> AttachmentStore::QueryRecordsWithoutId() {
    return connection_.Command(u"SELECT * FROM `_attachment` WHERE `Id` IS NULL"_s).ExecuteQuery({}, ReadAttachment);
}

std::vector<DatabaseRecord> AttachmentStore::QueryRecordsWithoutHandler() {
    return connection_
        .Command(u"SELECT * FROM `_attachment` AS record WHERE `$localStatus` = 0 AND NOT EXISTS "
                 "(SELECT 1 FROM `$AttachmentHandler` WHERE AttachmentUid = record.`$uid`)"_s)
        .ExecuteQuery({}, ReadAttachment);
}

std::vector<Handler> AttachmentStore::QueryHandlers() {
    return Readable(connection_.Command(SelectHandlers).ExecuteQuery({}, ReadHandlerOrSkip));
}

std::vector<Handler> AttachmentStore::QueryHandlers(const QStringList& uids) {
    return Readable(connection_.Command(Format("{} WHERE AttachmentUid IN ({})", SelectHandlers, Sql::Placeholders()))
                        .ExecuteQueryInChunks(uids, ReadHandlerOrSkip));
}

std::vector<Handler> AttachmentStore::QueryHandlersWithoutRecord() {
    return Readable(
        connection_.Command(Format("{} WHERE NOT {}", SelectHandlers, HasRecord)).ExecuteQuery({}, ReadHandlerOrSkip));
}

std::vector<Handler> AttachmentStore::QueryHandlersWithoutLink() {
    // One NULL among the links would make NOT IN match nothing. NOT EXISTS has no such trap, but no index starts with
    // this column, so it would scan all links for every handler.
    return Readable(connection_
                        .Command(Format("{} WHERE NOT {} OR AttachmentUid NOT IN "
                                        "(SELECT `_attachment` FROM `_attachmentLink` WHERE `_attachment` IS NOT NULL)",
                                        SelectHandlers, HasRecord))
                        .ExecuteQuery({}, ReadHandlerOrSkip));
}

void AttachmentStore::UpsertHandlers(const std::vector<Handler>& handlers) {
    PreparedSQLiteCommand& upsert = connection_.Command(
        Format("INSERT OR REPLACE INTO `$AttachmentHandler` (AttachmentUid, Direction, Status, File, Thumbnail, "
               "ErrorMessage, ErrorType, QueuePosition, RetryAt, ViewedAt, OriginalFileName, TotalSize, "
               "FileExtension, DownloadMode) VALUES ({})",
               Sql::Placeholders(14)));
    // All or none: a queue is written whole, and its positions hold only together.
    connection_.Atomically([&] {
        for (const Handler& handler : handlers) {
            upsert.ExecuteNonQuery(
                {handler.Uid, DirectionColumn.Write(handler.Direction), StatusColumn.Write(handler.Status),
                 TextOrNull(handler.File), TextOrNull(handler.Thumbnail), TextOrNull(handler.ErrorMessage),
                 ErrorTypeColumn.Write(handler.ErrorType), handler.LastReportedQueuePosition, handler.RetryAt,
                 handler.ViewedAt, TextOrNull(handler.OriginalFileName), handler.TotalSize,
                 TextOrNull(handler.FileExtension), DownloadModeColumn.Write(handler.DownloadMode)});
        }
    });
}

void AttachmentStore::RemoveHandlers(const QStringList& uids) {
    PreparedSQLiteCommand& remove = connection_.Command(
        Format("DELETE FROM `$AttachmentHandler` WHERE AttachmentUid IN ({})", Sql::Placeholders()));
    connection_.Atomically([&] { remove.ExecuteNonQueryInChunks(uids); });
}

} // namespace Korvid
