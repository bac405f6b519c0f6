/*
 * Records changes to objects and leads them through their life in blocks. A block id comes from
 * CreateModificationBlockAsync, the recording methods file their records under it, and
 * CreateModificationBlockQueueRecordAsync ties the block to a root object. Blocks can then be
 * locked, marked as transferred or failed, and removed or cleaned up. Apart from Queues, each
 * method does its work on the database thread, where records belong to database.Modifications and
 * blocks to database.Blocks.
 */
#include "database/manager/DatabaseManager.h"
#include "database/manager/DatabaseThread.h"
#include "database/modifications/ModificationStatusModel.h"

namespace Korvid {

// The record is copied into the work, which therefore does not depend on the caller's strings. A
// change to how records are appended needs to be made only here.
Task<> DatabaseManager::RecordModificationAsync(ModificationRecord record) {
    return thread_->RunAsync([=](LocalDatabase& database) { database.Modifications.Append(record); });
}

// The second Create is the operation: the record says that the object was created. It names no
// field and no value, so those members keep their defaults.
Task<> DatabaseManager::CreateCreateModificationAsync(QString objectType, QString objectUid, QString blockId,
                                                      QString uidFieldName) {
    // Designated initializers must follow the order in which ModificationRecord declares its
    // members, or this does not compile. A member left out silently gets its default.
    return RecordModificationAsync({.ObjectUid = objectUid,
                                    .ObjectType = objectType,
                                    .BlockId = blockId,
                                    .OperationType = ModificationOperation::Create,
                                    .UidFieldName = uidFieldName});
}

Task<> DatabaseManager::CreateDeleteModificationAsync(QString objectType, QString objectUid, QString blockId,
                                                      QString uidFieldName) {
    return RecordModificationAsync({.ObjectUid = objectUid,
                                    .ObjectType = objectType,
                                    .BlockId = blockId,
                                    .OperationType = ModificationOperation::Delete,
                                    .UidFieldName = uidFieldName});
}

Task<> DatabaseManager::CreateUpdateModificationAsync(QString objectType, QString objectUid, QString fieldName,
                                                      Value fieldValue, QString blockId, QString uidFieldName,
                                                      QString dataModelType) {
    // Only an update carries a DataModelType. For field F with value V it yields Field = F,
    // StoredValue = V and the operation Update; a set fills the same members except the type.
    return RecordModificationAsync({.ObjectUid = objectUid,
                                    .ObjectType = objectType,
                                    .Field = fieldName,
                                    .BlockId = blockId,
                                    .OperationType = ModificationOperation::Update,
                                    .DataModelType = dataModelType,
                                    .UidFieldName = uidFieldName,
                                    .StoredValue = fieldValue});
}

Task<> DatabaseManager::CreateSetModificationAsync(QString objectType, QString objectUid, QString fieldName,
                                                   Value fieldValue, QString blockId, QString uidFieldName) {
    return RecordModificationAsync({.ObjectUid = objectUid,
                                    .ObjectType = objectType,
                                    .Field = fieldName,
                                    .BlockId = blockId,
                                    .OperationType = ModificationOperation::Set,
                                    .UidFieldName = uidFieldName,
                                    .StoredValue = fieldValue});
}

Task<> DatabaseManager::CreateUnsetModificationAsync(QString objectType, QString objectUid, QString fieldName,
                                                     QString blockId, QString uidFieldName) {
    // StoredValue is left at its default: the operation type says that the field is unset, so do
    // not read the missing value as one to store.
    return RecordModificationAsync({.ObjectUid = objectUid,
                                    .ObjectType = objectType,
                                    .Field = fieldName,
                                    .BlockId = blockId,
                                    .OperationType = ModificationOperation::Unset,
                                    .UidFieldName = uidFieldName});
}

Task<std::vector<ModificationRecord>> DatabaseManager::QueryAllModificationRecordsAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Modifications.QueryAll(); });
}

Task<std::vector<ModificationRecord>> DatabaseManager::QueryModificationRecordsAsync(QStringList blockIds) {
    return thread_->RunAsync([=](LocalDatabase& database) { return database.Modifications.QueryOfBlocks(blockIds); });
}

// Complement of QueryModificationRecordsAsync: with records in blocks A, B and C and the list [A],
// that one returns those of A and this one those of B and C.
Task<std::vector<ModificationRecord>> DatabaseManager::QueryModificationRecordsExceptAsync(QStringList blockIds) {
    return thread_->RunAsync(
        [=](LocalDatabase& database) { return database.Modifications.QueryExceptOfBlocks(blockIds); });
}

Task<QString> DatabaseManager::CreateModificationBlockAsync() {
    return thread_->RunAsync([](LocalDatabase& database) {
        // The version is read in the same piece of work that creates the block, so no other queued
        // work can change it in between.
        return database.Blocks.CreateBlock(database.Metadata.CustomizingPackageVersion());
    });
}

Task<> DatabaseManager::CreateModificationBlockQueueRecordAsync(QString businessObjectType,
                                                                QString businessObjectRootUid, QString blockId) {
    return thread_->RunAsync([=](LocalDatabase& database) {
        // The values go by position: type, root uid, block id. All three are strings, so a swapped
        // pair would still compile.
        database.Blocks.Enqueue({businessObjectType, businessObjectRootUid, blockId});
    });
}

Task<> DatabaseManager::LockAllOpenModificationBlocksAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { database.Blocks.LockAllOpen(); });
}

Task<> DatabaseManager::LockModificationBlocksAsync(QStringList blockIds) {
    return thread_->RunAsync([=](LocalDatabase& database) { database.Blocks.Lock(blockIds); });
}

Task<> DatabaseManager::SwitchModificationBlockStatusToTransferredAsync(QStringList blockIds,
                                                                        CancellationToken cancellation) {
    // The token is copied into the work and handed to MarkTransferred, so a cancellation can still
    // arrive after this method has returned.
    return thread_->RunAsync([=](LocalDatabase& database) { database.Blocks.MarkTransferred(blockIds, cancellation); });
}

Task<> DatabaseManager::SwitchModificationBlockStatusToFailedAsync(std::vector<ModificationBlockFailure> failures) {
    return thread_->RunAsync([=](LocalDatabase& database) { database.Blocks.MarkFailed(failures); });
}

Task<> DatabaseManager::RemoveModificationBlocksAsync(QStringList blockIds) {
    return thread_->RunAsync([=](LocalDatabase& database) { database.Blocks.Remove(blockIds); });
}

Task<> DatabaseManager::CleanUpModificationsAsync(QStringList blockIds) {
    return thread_->RunAsync([=](LocalDatabase& database) { database.Blocks.CleanUp(blockIds); });
}

Task<> DatabaseManager::CleanUpAllModificationsAsync() {
    // The user asked for it and waits for its outcome.
    return thread_->RunOutsideEditingSessionsAsync([](LocalDatabase& database) { database.Blocks.CleanUpAll(); });
}

Task<bool> DatabaseManager::DoesOpenModificationBlocksExistAsync() {
    // MayHaveUnsent can say yes without being certain; OnLogoutRequestedAsync uses the answer to
    // warn before a logout.
    return thread_->RunAsync([](LocalDatabase& database) { return database.Blocks.MayHaveUnsent(); });
}

Task<ModificationBlockRecord> DatabaseManager::QueryModificationBlockAsync(QString modificationBlockId) {
    return thread_->RunAsync([=](LocalDatabase& database) { return database.Blocks.QueryBlock(modificationBlockId); });
}

Task<QStringList> DatabaseManager::QueryPendingModificationBlockIdsAsync(QString businessObjectType) {
    return thread_->RunAsync(
        [=](LocalDatabase& database) { return database.Blocks.QueryPendingIds(businessObjectType); });
}

Task<std::vector<ModificationBlockDependency>> DatabaseManager::QueryModificationBlockDependenciesAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Blocks.QueryDependencies(); });
}

ModificationQueueList DatabaseManager::Queues() const {
    // Nothing is queued here: the status model is shared with the database thread, so the caller
    // does not wait behind other database work.
    return modificationStatus_->Queues();
}

} // namespace Korvid
