/*
 * Turns each row, sync status and table operation of the manager into work queued on the database
 * thread and returns a task for its outcome. Reads go through `RowReader`, writes through
 * `RowWriter`, and staged rows through `RowStaging` and `RowAdoption`, which are built over the
 * current commands only when the work runs. A full download is steered by two metadata markers:
 * planning or beginning it sets them, storing a batch reads them, and adoption removes them.
 * Definitions come in by reference, so queued work holds their model instead.
 */
#include "database/manager/DatabaseManager.h"
#include "database/manager/DatabaseThread.h"
#include "database/model/BusinessModel.h"
#include "database/rows/RowAdoption.h"
#include "database/rows/RowReader.h"
#include "database/rows/RowStaging.h"
#include "database/rows/RowWriter.h"
#include "database/rows/SyncStatusStore.h"

namespace Korvid {
namespace {

using Records = std::vector<DatabaseRecord>;

/// Queues `work(const View&)` for a `RowReader`, `RowWriter` or `RowAdoption`.
template <class View, class Work>
auto RunWithAsync(DatabaseThread& thread, Work work) {
    // The view is built inside the queued work, so it uses the model and user that are stored when
    // the work runs, not those at the time of the call. The lambda is mutable because `work` may
    // be a move-only function that changes when called.
    return thread.RunAsync(
        [work = std::move(work)](LocalDatabase& database) mutable { return work(View(database.Commands.Current())); });
}

/// Keeps the definition's model alive while the work waits in the queue.
template <class Definition>
std::shared_ptr<const Definition> Held(const Definition& definition, const BaseObjectDefinition& node) {
    // This shared pointer points at `definition` but shares ownership of the whole model, so
    // nothing is copied and the definition lives as long as the pointer does. `node.Model` must be
    // set, and a `shared_ptr` must already own the model.
    return {node.Model->shared_from_this(), &definition};
}

// For a definition that is itself the node that knows its model.
std::shared_ptr<const BaseObjectDefinition> Held(const BaseObjectDefinition& node) {
    return Held(node, node);
}

// `change` is a member pointer, so one helper serves index and full-text changes alike. The model
// is looked up when the work runs, and the call fails if none is installed.
Task<> ChangeTablesAsync(DatabaseThread& thread, void (BusinessTables::*change)(const BusinessModel&)) {
    return thread.RunExclusivelyAsync([change](LocalDatabase& database) {
        // No transaction is open at this point, so the change gets one of its own: an exception
        // undoes the whole change, and no outer rollback can take it back later.
        database.Connection.Atomically([&] { (database.Tables.*change)(*database.Metadata.Model()); });
    });
}

} // namespace

// The lambda uses only `node` and `cancellation`, so the caller may let go of `definition` as soon
// as the call returns.
Task<Records> DatabaseManager::QueryAsync(const BaseObjectDefinition& definition, CancellationToken cancellation) {
    return RunWithAsync<RowReader>(
        *thread_, [=, node = Held(definition)](const RowReader& rows) { return rows.Query(*node, cancellation); });
}

Task<Records> DatabaseManager::QueryAsync(const BaseObjectDefinition& definition, QStringList uids,
                                          QString uidColumnName, CancellationToken cancellation) {
    return RunWithAsync<RowReader>(*thread_, [=, node = Held(definition)](const RowReader& rows) {
        return rows.Query(*node, uids, uidColumnName, cancellation);
    });
}

Task<Records> DatabaseManager::QueryAsync(QString objectType, QStringList uids, QString uidColumnName) {
    return RunWithAsync<RowReader>(*thread_,
                                   [=](const RowReader& rows) { return rows.Query(objectType, uids, uidColumnName); });
}

// Runs the ordinary query with a list of one uid and tests whether a row came back, so it follows
// the same rules as `QueryAsync` on what counts as found.
Task<bool> DatabaseManager::AnyAsync(const BaseObjectDefinition& definition, QString uid) {
    return RunWithAsync<RowReader>(*thread_, [=, node = Held(definition)](const RowReader& rows) {
        return !rows.Query(*node, QStringList{uid}).empty();
    });
}

// A business definition is kept alive through the model of its `Root`, which therefore must not be
// null.
Task<QStringList> DatabaseManager::QueryUidsByFilterAsync(const IBusinessDefinition& definition, QString filterJson,
                                                          ValueList additions) {
    return RunWithAsync<RowReader>(*thread_, [=, held = Held(definition, *definition.Root)](const RowReader& rows) {
        return rows.QueryUidsByFilter(*held, filterJson, additions);
    });
}

Task<Records> DatabaseManager::SearchAsync(QString searchQuery, QStringList businessObjectTypes,
                                           CancellationToken cancellation) {
    return RunWithAsync<RowReader>(
        *thread_, [=](const RowReader& rows) { return rows.Search(searchQuery, businessObjectTypes, cancellation); });
}

// The reader is a temporary that ends with the call, so `read` must not keep a reference to it.
Task<> DatabaseManager::WithRowReaderAsync(UniqueFunction<void(const RowReader&)> read) {
    return RunWithAsync<RowReader>(*thread_, std::move(read));
}

// Like `WithRowReaderAsync`, but `read` waits for a point between background writes. The queued
// work returns the task of that wait instead of running `read` directly.
Task<> DatabaseManager::WithSettledRowReaderAsync(UniqueFunction<void(const RowReader&)> read) {
    return thread_->RunAsync([read = std::move(read)](LocalDatabase& database) mutable {
        // The reader is built in the inner function, after the wait. Commands fetched before it
        // could be replaced by the time `read` runs, since they are valid only until the next call
        // of `Current()`.
        return database.Transactions.RunBetweenBackgroundWritesAsync(
            [&database, read = std::move(read)] { read(RowReader(database.Commands.Current())); });
    });
}

// Writes the records as adopted at once, so they need no later adoption, unlike those of
// `UpsertTemporaryObjectsAsync`.
Task<> DatabaseManager::UpsertObjectsAsync(std::vector<HubServerRecord> hubServerRecords) {
    return RunWithAsync<RowWriter>(*thread_, [records = std::move(hubServerRecords)](const RowWriter& rows) {
        rows.Upsert(records, LocalStatus::Adopted);
    });
}

Task<QStringList> DatabaseManager::UpdateObjectRecordAsync(const BaseObjectDefinition& definition, QString objectUid,
                                                           ValueMap fields) {
    return RunWithAsync<RowWriter>(*thread_, [=, node = Held(definition)](const RowWriter& rows) {
        return rows.Update(*node, objectUid, fields);
    });
}

Task<Records> DatabaseManager::UpdateObjectRecordAsync(QString objectType, QString objectUid, QString fieldName,
                                                       Value fieldValue) {
    return RunWithAsync<RowWriter>(*thread_, [=](const RowWriter& rows) {
        return rows.UpdateField(objectType, objectUid, fieldName, fieldValue);
    });
}

Task<> DatabaseManager::DeleteRecordsAsync(Records databaseRecords) {
    return RunWithAsync<RowWriter>(
        *thread_, [records = std::move(databaseRecords)](const RowWriter& rows) { rows.Delete(records); });
}

// One flag covers the whole batch: with `isTemporaryDeleted` every record is staged as `Deleted`,
// otherwise as `Upserted`. Upserts and deletions therefore need separate calls.
Task<> DatabaseManager::UpsertTemporaryObjectsAsync(std::vector<HubServerRecord> hubServerRecords,
                                                    CancellationToken cancellation, bool isTemporaryDeleted) {
    return RunWithAsync<RowWriter>(*thread_, [=, records = std::move(hubServerRecords)](const RowWriter& rows) {
        rows.Upsert(records, isTemporaryDeleted ? LocalStatus::Deleted : LocalStatus::Upserted, cancellation);
    });
}

// Stores one batch of a download, either directly or staged, as decided by the marker that
// `PlanFullDownloadAsync` leaves in the metadata. The plan must therefore have run before the
// first batch is queued.
Task<> DatabaseManager::StoreDownloadedObjectsAsync(std::vector<HubServerRecord> hubServerRecords,
                                                    CancellationToken cancellation) {
    return thread_->RunAsync([=, records = std::move(hubServerRecords)](LocalDatabase& database) {
        // The marker is read for each batch on the database thread, so a batch follows the plan in
        // force when it runs. `WriteOnce` is also told whether there are any local modifications.
        const RowWriter rows(database.Commands.Current());
        if (database.Metadata.Find(MetadataKey::FullDownloadWritesOnce))
            rows.WriteOnce(records, !database.Modifications.IsEmpty(), cancellation);
        else
            rows.Upsert(records, LocalStatus::Upserted, cancellation);
    });
}

Task<> DatabaseManager::UpdateTemporaryObjectRecordAsync(QString objectType, QString objectUid, QString fieldName,
                                                         Value fieldValue) {
    return RunWithAsync<RowWriter>(*thread_, [=](const RowWriter& rows) {
        rows.UpdateTemporaryField(objectType, objectUid, fieldName, fieldValue);
    });
}

// The `RowStaging` lives for this call only, so `fullSync` has to be passed again to
// `StageSubtreesAsync`.
Task<std::vector<int>> DatabaseManager::QueryPlacesAfterAdoptionAsync(QString objectType, QString objectUid,
                                                                      bool fullSync) {
    return thread_->RunAsync([=](LocalDatabase& database) {
        return RowStaging(database.Commands.Current(), fullSync).PlacesAfterAdoption(objectType, objectUid);
    });
}

Task<> DatabaseManager::StageSubtreesAsync(QString objectType, QString objectUid, std::vector<int> hashNumbers,
                                           bool fullSync) {
    return thread_->RunAsync([=](LocalDatabase& database) {
        RowStaging(database.Commands.Current(), fullSync).StageSubtrees(objectType, objectUid, hashNumbers);
    });
}

Task<bool> DatabaseManager::AnyTemporaryChangeAsync() {
    return RunWithAsync<RowAdoption>(*thread_, [](const RowAdoption& rows) { return rows.AnyTemporaryChange(); });
}

Task<QStringList> DatabaseManager::QueryBusinessObjectsWithTemporaryChangesAsync() {
    return RunWithAsync<RowAdoption>(
        *thread_, [](const RowAdoption& rows) { return rows.BusinessObjectsWithTemporaryChanges(); });
}

// Marks a full download as pending and clears the temporary rows of one business object type.
// Calling it for several types is fine, as the marker is just replaced by the same value.
Task<> DatabaseManager::BeginFullDownloadAsync(QString businessObjectType) {
    return thread_->RunAsync([=](LocalDatabase& database) {
        // The marker goes in first: if discarding fails, the download still counts as pending.
        database.Metadata.Insert({{MetadataKey::FullSyncPending, u"true"_s}});
        RowAdoption(database.Commands.Current()).DiscardTemporaryRows(businessObjectType);
    });
}

// Only the presence of the marker counts, not its text. A file without the metadata table gives
// false.
Task<bool> DatabaseManager::IsFullSyncPendingAsync() {
    return thread_->RunAsync(
        [](LocalDatabase& database) { return database.Metadata.Find(MetadataKey::FullSyncPending).has_value(); });
}

// Decides whether the rows of a full download are written as adopted at once or staged first. An
// empty database gives {true, false}. With rows present, an earlier write-once download goes on as
// {true, false} if the answers are preserved and turns into {false, true} if not. Rows without the
// marker give {false, false}.
Task<FullDownloadPlan> DatabaseManager::PlanFullDownloadAsync(bool answersArePreserved) {
    return thread_->RunAsync([=](LocalDatabase& database) {
        const bool wroteOnce = database.Metadata.Find(MetadataKey::FullDownloadWritesOnce).has_value();
        // Empty means neither adopted rows nor logged modifications. Temporary rows do not count.
        // The modifications are looked up only when there is no adopted row.
        const bool isEmpty =
            !RowAdoption(database.Commands.Current()).AnyAdoptedRow() && database.Modifications.IsEmpty();
        // The rows of an earlier one can be told from a save's only by its answers: they must be the same.
        const bool writesOnce = isEmpty || (wroteOnce && answersArePreserved);
        // Both markers go into one `Insert`, so write-once mode is never stored without the
        // pending mark. The other branch removes only the mode and leaves `FullSyncPending` as it
        // is.
        if (writesOnce)
            database.Metadata.Insert(
                {{MetadataKey::FullSyncPending, u"true"_s}, {MetadataKey::FullDownloadWritesOnce, u"true"_s}});
        else
            database.Metadata.Remove(MetadataKey::FullDownloadWritesOnce);
        // `wroteOnce` is the state from before the marker was changed above, so the second field
        // is true exactly when an earlier write-once download is given up for staging.
        return FullDownloadPlan{.WritesOnce = writesOnce, .StoresAnswersFromStart = wroteOnce && !writesOnce};
    });
}

Task<bool> DatabaseManager::IsFullDownloadWrittenOnceAsync() {
    return thread_->RunAsync([](LocalDatabase& database) {
        return database.Metadata.Find(MetadataKey::FullDownloadWritesOnce).has_value();
    });
}

// Adopts the staged rows and, for a full sync, ends the download by removing its markers. A
// partial adoption leaves the markers alone, so a pending full download stays pending.
Task<> DatabaseManager::AdoptObjectRecordsAsync(bool fullSync) {
    return thread_->RunAsync([=](LocalDatabase& database) {
        const bool wroteOnce = database.Metadata.Find(MetadataKey::FullDownloadWritesOnce).has_value();
        // The flag is true only for a full sync whose rows were staged. With `fullSync` true and
        // the write-once marker present it is false, as those rows were already written as
        // adopted.
        RowAdoption(database.Commands.Current()).AdoptObjectRecords(fullSync && !wroteOnce);
        // The markers go only after the adoption has succeeded. If it throws, they stay, and the
        // full sync is still seen as pending.
        if (fullSync) {
            database.Metadata.Remove(MetadataKey::FullSyncPending);
            database.Metadata.Remove(MetadataKey::FullDownloadWritesOnce);
        }
    });
}

Task<> DatabaseManager::CleanupRecordsAsync(const BaseObjectDefinition& definition) {
    return RunWithAsync<RowAdoption>(
        *thread_, [table = Held(definition)](const RowAdoption& rows) { rows.CleanupRecords(*table); });
}

// Sync status records are staged like rows: written as temporary here, read back with
// `QueryTemporarySyncStatusRecordsAsync` and taken over by `AdoptSyncStatusRecordsAsync`.
Task<> DatabaseManager::UpsertTemporarySyncStatusRecordAsync(SyncStatusRecord syncStatusRecord) {
    return thread_->RunAsync([=](LocalDatabase& database) { database.SyncStatus.UpsertTemporary(syncStatusRecord); });
}

Task<std::vector<SyncStatusRecord>> DatabaseManager::QueryAdoptedSyncStatusRecordsAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.SyncStatus.Query(LocalStatus::Adopted); });
}

// Temporary records are those with the status `Upserted`.
Task<std::vector<SyncStatusRecord>> DatabaseManager::QueryTemporarySyncStatusRecordsAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.SyncStatus.Query(LocalStatus::Upserted); });
}

Task<> DatabaseManager::AdoptSyncStatusRecordsAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { database.SyncStatus.Adopt(); });
}

// Like the three operations below, this waits until no transaction is open, so a long transaction
// delays it.
Task<> DatabaseManager::CreateIndicesAsync() {
    return ChangeTablesAsync(*thread_, &BusinessTables::CreateIndices);
}

Task<> DatabaseManager::DropIndicesAsync() {
    return ChangeTablesAsync(*thread_, &BusinessTables::DropIndices);
}

Task<> DatabaseManager::RebuildFtsTableAsync() {
    return ChangeTablesAsync(*thread_, &BusinessTables::RebuildFtsTables);
}

Task<> DatabaseManager::CreateFtsTriggersAsync() {
    return ChangeTablesAsync(*thread_, &BusinessTables::CreateFtsTriggers);
}

} // namespace Korvid
