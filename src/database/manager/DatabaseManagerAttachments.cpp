/*
 * Looks after attachment records and the handlers that belong to them, either of which can be
 * present without the other. Each method queues one call to database.Attachments on the database
 * thread and hands the result back through its task, with arguments copied into the work.
 */
#include "database/manager/DatabaseManager.h"
#include "database/manager/DatabaseThread.h"

namespace Korvid {

Task<bool> DatabaseManager::DoAttachmentTablesExistAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Attachments.DoAttachmentTablesExist(); });
}

// A uid without a record gives nullopt, so test the result before using it.
Task<std::optional<DatabaseRecord>> DatabaseManager::QueryAttachmentRecordsAsync(QString uid) {
    return thread_->RunAsync([=](LocalDatabase& database) { return database.Attachments.QueryRecord(uid); });
}

Task<std::vector<DatabaseRecord>> DatabaseManager::QueryAttachmentRecordsWithoutIdAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Attachments.QueryRecordsWithoutId(); });
}

Task<std::vector<DatabaseRecord>> DatabaseManager::QueryAttachmentRecordsWithoutHandlerAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Attachments.QueryRecordsWithoutHandler(); });
}

Task<std::vector<AttachmentHandlerRecord>> DatabaseManager::QueryAttachmentHandlerAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Attachments.QueryHandlers(); });
}

Task<std::vector<AttachmentHandlerRecord>> DatabaseManager::QueryAttachmentHandlerAsync(QStringList uids) {
    return thread_->RunAsync([=](LocalDatabase& database) { return database.Attachments.QueryHandlers(uids); });
}

// Mirror image of QueryAttachmentRecordsWithoutHandlerAsync: that one finds records lacking a
// handler, this one handlers lacking a record. A complete pair belongs in neither result.
Task<std::vector<AttachmentHandlerRecord>> DatabaseManager::QueryAttachmentHandlerWithoutRecordAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Attachments.QueryHandlersWithoutRecord(); });
}

Task<std::vector<AttachmentHandlerRecord>> DatabaseManager::QueryAttachmentHandlerWithoutLinkAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Attachments.QueryHandlersWithoutLink(); });
}

// The vector is captured by copy, so the work owns what it writes even after this call has
// returned.
Task<> DatabaseManager::UpsertObjectsAsync(std::vector<AttachmentHandlerRecord> attachmentHandlers) {
    return thread_->RunAsync([=](LocalDatabase& database) { database.Attachments.UpsertHandlers(attachmentHandlers); });
}

Task<> DatabaseManager::RemoveAttachmentHandlerAsync(QStringList uids) {
    return thread_->RunAsync([=](LocalDatabase& database) { database.Attachments.RemoveHandlers(uids); });
}

} // namespace Korvid
