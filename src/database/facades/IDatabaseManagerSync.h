#pragma once

#include "database/facades/IDatabaseManagerBase.h"
#include "database/modifications/ModificationBlockRecord.h"
#include "database/modifications/ModificationRecord.h"
#include "database/rows/FullDownloadPlan.h"
#include "database/rows/HubServerRecord.h"
#include "database/rows/SyncStatusRecord.h"

#include <vector>

namespace Korvid {

/// The database as the synchronization uses it. See `IDatabaseManagerBase` for the rules.
class IDatabaseManagerSync : public virtual IDatabaseManagerBase {
public:
    // The database as a whole. Setting up, dropping and restoring roll back a transaction that is still open.

    /// Whether it has been set up. Creates no file.
    virtual Task<bool> DoesDatabaseExistAsync() = 0;
    /// True also for the file of a later client, which must not be taken for outdated and replaced. For the same
    /// reason it fails while a full or failing disk keeps the file from being read or migrated.
    virtual Task<bool> IsLatestSchemaVersionAsync() = 0;
    virtual Task<bool> CheckForDatabaseFilesAsync() = 0;
    virtual Task<qint64> GetDatabaseSizeAsync() = 0;

    /// Starts from an empty file: unsent changes are lost.
    virtual Task<> SetupAsync(QString customizingPackageVersion, QString metaDataVersion,
                              std::shared_ptr<const BusinessModel> model, UserPropertiesForDatabase userProperties) = 0;
    /// Replaces the model and empties the business tables and the marks, all or nothing. Unsent changes and attachment
    /// transfers stay. Exclusive.
    virtual Task<> ResetDataModelAndTablesAsync(QString customizingPackageVersion, QString metaDataVersion,
                                                std::shared_ptr<const BusinessModel> model,
                                                UserPropertiesForDatabase userProperties) = 0;
    /// Reads the model and the user properties anew.
    virtual Task<> ResetMetadataAndPreparedStatementsAsync() = 0;
    /// Leaves the backup.
    virtual Task<> DropDatabaseAsync() = 0;

    /// Replaces the backup by a snapshot of what is committed; a failure leaves the previous backup. Exclusive.
    virtual Task<> BackUpDatabaseAsync() = 0;
    virtual Task<bool> DoesDatabaseBackupExistAsync() = 0;
    /// Keeps the backup. A missing or unreadable one leaves the database as it is.
    virtual Task<> RestoreDatabaseFromBackupAsync() = 0;
    virtual Task<> DeleteDatabaseBackupAsync() = 0;

    /// Completes when the transactions that were open or waiting have ended.
    virtual Task<> AwaitCompletionOfTransactionAsync() = 0;

    // Downloaded rows and marks, which no query sees before their adoption. See `RowWriter` and `RowAdoption`.

    virtual Task<> UpsertTemporaryObjectsAsync(std::vector<HubServerRecord> hubServerRecords,
                                               CancellationToken cancellation = {},
                                               bool isTemporaryDeleted = false) = 0;
    /// Downloaded updates: staged as by `UpsertTemporaryObjectsAsync`, or written once while the full download's plan
    /// says so.
    virtual Task<> StoreDownloadedObjectsAsync(std::vector<HubServerRecord> hubServerRecords,
                                               CancellationToken cancellation = {}) = 0;
    virtual Task<> UpdateTemporaryObjectRecordAsync(QString objectType, QString objectUid, QString fieldName,
                                                    Value fieldValue) = 0;
    /// The hash numbers of the places at which the record has a row after the adoption. A delta keeps the adopted rows
    /// that nothing downloaded replaces. See `RowStaging`.
    virtual Task<std::vector<int>> QueryPlacesAfterAdoptionAsync(QString objectType, QString objectUid,
                                                                 bool fullSync) = 0;
    /// Keeps the record at those places, with what hangs below it there, whatever was downloaded.
    virtual Task<> StageSubtreesAsync(QString objectType, QString objectUid, std::vector<int> hashNumbers,
                                      bool fullSync) = 0;
    virtual Task<bool> AnyTemporaryChangeAsync() = 0;
    virtual Task<QStringList> QueryBusinessObjectsWithTemporaryChangesAsync() = 0;
    /// Discards what was downloaded for the type before. A full synchronization is pending from now until its adoption.
    virtual Task<> BeginFullDownloadAsync(QString businessObjectType) = 0;
    virtual Task<bool> IsFullSyncPendingAsync() = 0;
    /// The first step of a full download, in a transaction of the caller's. It writes once into a store that has no
    /// adopted row and no unsent change, and goes on doing so for an earlier download that did if all of that one's
    /// answers are preserved; otherwise it stages. The plan holds until the adoption.
    virtual Task<FullDownloadPlan> PlanFullDownloadAsync(bool answersArePreserved) = 0;
    /// Whether the pending full download writes once. Its adoption then only replaces and deletes what was staged, as
    /// a delta's does.
    virtual Task<bool> IsFullDownloadWrittenOnceAsync() = 0;
    virtual Task<> AdoptObjectRecordsAsync(bool fullSync) = 0;

    virtual Task<> UpsertTemporarySyncStatusRecordAsync(SyncStatusRecord syncStatusRecord) = 0;
    /// This and the next fail with `WatermarkNullException` when a mark was stored as a null string.
    virtual Task<std::vector<SyncStatusRecord>> QueryAdoptedSyncStatusRecordsAsync() = 0;
    virtual Task<std::vector<SyncStatusRecord>> QueryTemporarySyncStatusRecordsAsync() = 0;
    virtual Task<> AdoptSyncStatusRecordsAsync() = 0;

    // What speeds up reading and is best built after a large download. A new model's tables have neither lookup indices
    // nor full-text triggers. Each of these is exclusive, and all or nothing.

    virtual Task<> CreateIndicesAsync() = 0;
    virtual Task<> DropIndicesAsync() = 0;
    virtual Task<> RebuildFtsTableAsync() = 0;
    virtual Task<> CreateFtsTriggersAsync() = 0;

    // Modifications, each in the order of recording

    virtual Task<std::vector<ModificationRecord>> QueryAllModificationRecordsAsync() = 0;
    virtual Task<std::vector<ModificationRecord>> QueryModificationRecordsAsync(QStringList blockIds) = 0;
    virtual Task<std::vector<ModificationRecord>> QueryModificationRecordsExceptAsync(QStringList blockIds) = 0;

    // Modification blocks

    /// The locked blocks, oldest first: once per predecessor, or once without one. Outside a transaction of the
    /// caller's own, this also sees the block of a save that may still be rolled back.
    virtual Task<std::vector<ModificationBlockDependency>> QueryModificationBlockDependenciesAsync() = 0;
    /// Fails when there is none.
    virtual Task<ModificationBlockRecord> QueryModificationBlockAsync(QString modificationBlockId) = 0;
    /// The blocks queued for a root of this type that are transferred, failed or blocked.
    virtual Task<QStringList> QueryPendingModificationBlockIdsAsync(QString businessObjectType) = 0;
    virtual Task<> SwitchModificationBlockStatusToTransferredAsync(QStringList blockIds,
                                                                   CancellationToken cancellation = {}) = 0;
    virtual Task<> SwitchModificationBlockStatusToFailedAsync(std::vector<ModificationBlockFailure> failures) = 0;
    /// Removes the blocks with their modifications and queue records.
    virtual Task<> CleanUpModificationsAsync(QStringList blockIds) = 0;
};

} // namespace Korvid
