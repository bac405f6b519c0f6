/*
 * Reads and writes the stored transfers and finds those that no longer match an attachment record
 * or link, all through one borrowed connection.
 */
#pragma once

#include "database/attachments/AttachmentHandlerRecord.h"
#include "database/records/DatabaseRecord.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace Korvid {

class SqliteConnection;

/// Keeps the state of attachment transfers and matches it against the attachment records. Owned by the database thread.
class AttachmentStore {
public:
    explicit AttachmentStore(SqliteConnection& connection) : connection_(connection) {}

    // One of the two tables is enough for true.
    bool DoAttachmentTablesExist();
    // Of several rows with this uid, the one with the lowest `$localStatus` is given.
    std::optional<DatabaseRecord> QueryRecord(const QString& uid);
    std::vector<DatabaseRecord> QueryRecordsWithoutId();
    std::vector<DatabaseRecord> QueryRecordsWithoutHandler();

    std::vector<AttachmentHandlerRecord> QueryHandlers();
    std::vector<AttachmentHandlerRecord> QueryHandlers(const QStringList& uids);
    std::vector<AttachmentHandlerRecord> QueryHandlersWithoutRecord();
    std::vector<AttachmentHandlerRecord> QueryHandlersWithoutLink();

    void UpsertHandlers(const std::vector<AttachmentHandlerRecord>& handlers);
    void RemoveHandlers(const QStringList& uids);

private:
    // Not owned, so it must outlive the store.
    SqliteConnection& connection_;
};

} // namespace Korvid
