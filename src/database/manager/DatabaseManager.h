/*
 * Gathers seven facades into one object, so that a caller can depend on just the facade it needs
 * while the work behind them meets in a single DatabaseThread. Methods that return a Task deliver
 * their result or exception through it; the transaction details, the seal and the modification
 * queues are answered without one. A transaction's id goes from StartTransactionAsync to
 * CommitTransactionAsync or RollbackTransactionAsync, and a savepoint's id takes the same path
 * through its own three methods. Modifications are recorded under a block id that
 * CreateModificationBlockAsync hands out beforehand.
 */
#pragma once

#include "database/facades/IDatabaseManagerCleanup.h"
#include "database/facades/IDatabaseManagerDevelopment.h"
#include "database/facades/IDatabaseManagerInitialization.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/facades/IDatabaseManagerLogout.h"
#include "database/facades/IDatabaseManagerModificationStatus.h"
#include "database/facades/IDatabaseManagerSync.h"

namespace Korvid {

// Only names are needed here, since the members and parameters are smart pointers; this keeps the
// thread and its collaborators out of the files that include this header.
class DatabaseThread;
class IDateTimeService;
class IFileManager;
class ModificationStatusModel;

/// Serves the database's facades by handing each call to a collaborator on the database thread. Created and destroyed
/// on the UI thread; each facade says from where it may be called.
class DatabaseManager : public IDatabaseManagerLocal,
                        public IDatabaseManagerSync,
                        public IDatabaseManagerInitialization,
                        public IDatabaseManagerCleanup,
                        public IDatabaseManagerDevelopment,
                        public IDatabaseManagerLogout,
                        public IDatabaseManagerModificationStatus {
public:
    // Options{} names the default data file; an empty DatabaseName makes the constructor throw.
    struct Options {
        /// In the application data folder.
        QString DatabaseName = DatabaseConstants::DatabaseNameForData;
    };

    /// Returns at once. Opening and migrating an existing file is the first work in the queue.
    DatabaseManager(std::shared_ptr<IFileManager> fileManager, std::shared_ptr<IDateTimeService> clock,
                    const Options& options);
    // Defined in the source file, where DatabaseThread is a complete type: the unique_ptr below
    // cannot delete a type that is only declared.
    ~DatabaseManager() override;

    // The database as a whole
    Task<std::exception_ptr> DatabaseInitializationIssueAsync() override;
    // Asks the metadata, while DoesDbFileExistAsync asks for the file itself. The two are separate
    // questions, so do not replace one with the other.
    Task<bool> DoesDatabaseExistAsync() override;
    Task<bool> IsLatestSchemaVersionAsync() override;
    Task<bool> CheckForDatabaseFilesAsync() override;
    Task<bool> DoesDbFileExistAsync() override;
    Task<qint64> GetDatabaseSizeAsync() override;
    Task<FileInfo> GetDbFileInfoAsync() override;
    // The model is shared and const, so queuing the call copies a pointer and not the model;
    // whoever built it must not change it in the meantime.
    Task<> SetupAsync(QString customizingPackageVersion, QString metaDataVersion,
                      std::shared_ptr<const BusinessModel> model, UserPropertiesForDatabase userProperties) override;
    Task<> ResetDataModelAndTablesAsync(QString customizingPackageVersion, QString metaDataVersion,
                                        std::shared_ptr<const BusinessModel> model,
                                        UserPropertiesForDatabase userProperties) override;
    Task<> DropDatabaseAsync() override;
    Task<> BackUpDatabaseAsync() override;
    Task<bool> DoesDatabaseBackupExistAsync() override;
    Task<> RestoreDatabaseFromBackupAsync() override;
    Task<> DeleteDatabaseBackupAsync() override;
    // Returns the text to show when changes may still be unsent, and nullopt when nothing speaks
    // against logging out.
    Task<std::optional<QString>> OnLogoutRequestedAsync() override;
    // Here nullopt is the good outcome: neither the database nor its backup is left. A text means
    // that something could not be removed.
    Task<std::optional<QString>> OnCleanUpOrderedAsync() override;

    // Transactions
    Task<QString> StartTransactionAsync(TransactionSource source, TransactionType type,
                                        bool breakSeal = false) override;
    // The returned id belongs to ReleaseSavepointAsync or RollbackToSavepointAsync, not to the
    // methods that commit or roll back a whole transaction.
    Task<QString> CreateSavepointAsync() override;
    Task<> CommitTransactionAsync(QString id) override;
    Task<> RollbackTransactionAsync(QString id) override;
    Task<> ReleaseSavepointAsync(QString id) override;
    Task<> RollbackToSavepointAsync(QString id) override;
    // Answers on the calling thread, without a turn in the queue.
    std::shared_ptr<ITransactionDetails> GetTransactionDetails(const QString& id) override;
    Task<> SomeoneWaitsForTransactionAsync(CancellationToken token) override;
    Task<> NobodyWaitsForTransactionAsync(CancellationToken token) override;
    Task<> AwaitCompletionOfTransactionAsync() override;
    // Each call renews the seal, so one handed out earlier no longer passes CheckDatabaseSeal. If
    // two callers seal in turn, the second breaks the seal of the first.
    QString SealDatabase() override;
    bool CheckDatabaseSeal(const QString& seal) override;
    void BreakDatabaseSeal() override;

    // Metadata
    Task<std::shared_ptr<const BusinessModel>> GetBusinessModelDefinitionAsync() override;
    // Null when the model has no views, so check before use. Otherwise the result stays readable
    // after another model has been installed, but it then still shows the old views.
    Task<std::shared_ptr<const NamedMap<NamedMap<const BusinessObjectViewDefinition*>>>>
    GetViewModelDefinitionAsync() override;
    // The result also keeps its model alive; holding it for long holds that whole model in memory.
    Task<std::shared_ptr<const IBusinessDefinition>> GetBusinessDefinitionAsync(QString businessName,
                                                                                bool doNotReturnView) override;
    // nullopt means that there is no record for the key, which differs from a record with an empty
    // text.
    Task<std::optional<QString>> GetMetadataRecordAsync(QString key) override;
    Task<std::optional<QString>> GetBusinessModelVersionAsync() override;
    Task<std::optional<QString>> GetMetaDataVersionAsync() override;
    // Null as long as no user properties have been stored.
    Task<std::shared_ptr<const UserPropertiesForDatabase>> GetUserPropertiesAsync() override;
    Task<> SaveUserPropertiesAsync(UserPropertiesForDatabase userProperties) override;
    Task<> InsertMetadataRecordsAsync(std::vector<MetadataRecord> metadataRecords) override;
    // Takes only the views from the given model; the rest stays as the installed model has it. Use
    // ResetDataModelAndTablesAsync to replace the data model itself.
    Task<> SetModelsAndMetaDataVersionAsync(QString version, std::shared_ptr<const BusinessModel> model) override;
    Task<> UpdateCustomizingVersionAsync(QString customizingPackageVersion) override;
    Task<> ResetMetadataAndPreparedStatementsAsync() override;

    // Rows
    Task<std::vector<DatabaseRecord>> QueryAsync(const BaseObjectDefinition& definition,
                                                 CancellationToken cancellation = {}) override;
    // Default arguments are chosen by the type through which the call is made, not by the override
    // that runs. A default changed here must also be changed in a facade that declares it, or the
    // same call behaves differently through each.
    Task<std::vector<DatabaseRecord>> QueryAsync(const BaseObjectDefinition& definition, QStringList uids,
                                                 QString uidColumnName = DatabaseConstants::UidColumnName,
                                                 CancellationToken cancellation = {}) override;
    Task<std::vector<DatabaseRecord>> QueryAsync(QString objectType, QStringList uids,
                                                 QString uidColumnName = DatabaseConstants::UidColumnName) override;
    Task<bool> AnyAsync(const BaseObjectDefinition& definition, QString uid) override;
    Task<QStringList> QueryUidsByFilterAsync(const IBusinessDefinition& definition, QString filterJson,
                                             ValueList additions = {}) override;
    Task<std::vector<DatabaseRecord>> SearchAsync(QString searchQuery, QStringList businessObjectTypes,
                                                  CancellationToken cancellation = {}) override;
    Task<> WithRowReaderAsync(UniqueFunction<void(const RowReader&)> read) override;
    Task<> WithSettledRowReaderAsync(UniqueFunction<void(const RowReader&)> read) override;
    Task<> UpsertObjectsAsync(std::vector<HubServerRecord> hubServerRecords) override;
    Task<QStringList> UpdateObjectRecordAsync(const BaseObjectDefinition& definition, QString objectUid,
                                              ValueMap fields) override;
    Task<std::vector<DatabaseRecord>> UpdateObjectRecordAsync(QString objectType, QString objectUid, QString fieldName,
                                                              Value fieldValue) override;
    Task<> DeleteRecordsAsync(std::vector<DatabaseRecord> databaseRecords) override;

    // Downloads
    Task<> UpsertTemporaryObjectsAsync(std::vector<HubServerRecord> hubServerRecords,
                                       CancellationToken cancellation = {}, bool isTemporaryDeleted = false) override;
    Task<> StoreDownloadedObjectsAsync(std::vector<HubServerRecord> hubServerRecords,
                                       CancellationToken cancellation = {}) override;
    Task<> UpdateTemporaryObjectRecordAsync(QString objectType, QString objectUid, QString fieldName,
                                            Value fieldValue) override;
    Task<std::vector<int>> QueryPlacesAfterAdoptionAsync(QString objectType, QString objectUid, bool fullSync) override;
    Task<> StageSubtreesAsync(QString objectType, QString objectUid, std::vector<int> hashNumbers,
                              bool fullSync) override;
    Task<bool> AnyTemporaryChangeAsync() override;
    Task<QStringList> QueryBusinessObjectsWithTemporaryChangesAsync() override;
    Task<> BeginFullDownloadAsync(QString businessObjectType) override;
    Task<bool> IsFullSyncPendingAsync() override;
    Task<FullDownloadPlan> PlanFullDownloadAsync(bool answersArePreserved) override;
    Task<bool> IsFullDownloadWrittenOnceAsync() override;
    Task<> AdoptObjectRecordsAsync(bool fullSync) override;
    Task<> UpsertTemporarySyncStatusRecordAsync(SyncStatusRecord syncStatusRecord) override;
    Task<std::vector<SyncStatusRecord>> QueryAdoptedSyncStatusRecordsAsync() override;
    Task<std::vector<SyncStatusRecord>> QueryTemporarySyncStatusRecordsAsync() override;
    Task<> AdoptSyncStatusRecordsAsync() override;
    Task<> CreateIndicesAsync() override;
    Task<> DropIndicesAsync() override;
    Task<> RebuildFtsTableAsync() override;
    Task<> CreateFtsTriggersAsync() override;
    Task<> CleanupRecordsAsync(const BaseObjectDefinition& definition) override;

    // Modifications
    Task<> CreateCreateModificationAsync(QString objectType, QString objectUid, QString blockId,
                                         QString uidFieldName) override;
    Task<> CreateDeleteModificationAsync(QString objectType, QString objectUid, QString blockId,
                                         QString uidFieldName) override;
    Task<> CreateUpdateModificationAsync(QString objectType, QString objectUid, QString fieldName, Value fieldValue,
                                         QString blockId, QString uidFieldName, QString dataModelType) override;
    Task<> CreateSetModificationAsync(QString objectType, QString objectUid, QString fieldName, Value fieldValue,
                                      QString blockId, QString uidFieldName) override;
    Task<> CreateUnsetModificationAsync(QString objectType, QString objectUid, QString fieldName, QString blockId,
                                        QString uidFieldName) override;
    Task<std::vector<ModificationRecord>> QueryAllModificationRecordsAsync() override;
    Task<std::vector<ModificationRecord>> QueryModificationRecordsAsync(QStringList blockIds) override;
    Task<std::vector<ModificationRecord>> QueryModificationRecordsExceptAsync(QStringList blockIds) override;

    // Modification blocks
    Task<QString> CreateModificationBlockAsync() override;
    Task<> CreateModificationBlockQueueRecordAsync(QString businessObjectType, QString businessObjectRootUid,
                                                   QString blockId) override;
    Task<> LockAllOpenModificationBlocksAsync() override;
    Task<> LockModificationBlocksAsync(QStringList blockIds) override;
    Task<> SwitchModificationBlockStatusToTransferredAsync(QStringList blockIds,
                                                           CancellationToken cancellation = {}) override;
    Task<> SwitchModificationBlockStatusToFailedAsync(std::vector<ModificationBlockFailure> failures) override;
    Task<> RemoveModificationBlocksAsync(QStringList blockIds) override;
    Task<> CleanUpModificationsAsync(QStringList blockIds) override;
    Task<> CleanUpAllModificationsAsync() override;
    // True means that unsent changes may exist, so treat it as a warning and not as proof.
    Task<bool> DoesOpenModificationBlocksExistAsync() override;
    Task<ModificationBlockRecord> QueryModificationBlockAsync(QString modificationBlockId) override;
    Task<QStringList> QueryPendingModificationBlockIdsAsync(QString businessObjectType) override;
    Task<std::vector<ModificationBlockDependency>> QueryModificationBlockDependenciesAsync() override;
    ModificationQueueList Queues() const override;

    // Attachments
    Task<bool> DoAttachmentTablesExistAsync() override;
    Task<std::optional<DatabaseRecord>> QueryAttachmentRecordsAsync(QString uid) override;
    Task<std::vector<DatabaseRecord>> QueryAttachmentRecordsWithoutIdAsync() override;
    Task<std::vector<DatabaseRecord>> QueryAttachmentRecordsWithoutHandlerAsync() override;
    // Without arguments it returns the handlers as a whole; the overload with uids narrows them
    // down, and passing an empty list is still the narrowed query.
    Task<std::vector<AttachmentHandlerRecord>> QueryAttachmentHandlerAsync() override;
    Task<std::vector<AttachmentHandlerRecord>> QueryAttachmentHandlerAsync(QStringList uids) override;
    Task<std::vector<AttachmentHandlerRecord>> QueryAttachmentHandlerWithoutRecordAsync() override;
    Task<std::vector<AttachmentHandlerRecord>> QueryAttachmentHandlerWithoutLinkAsync() override;
    // Shares its name with the upsert of server records, and the element type of the vector picks
    // the overload. A bare {} fits both and does not compile.
    Task<> UpsertObjectsAsync(std::vector<AttachmentHandlerRecord> attachmentHandlers) override;
    Task<> RemoveAttachmentHandlerAsync(QStringList uids) override;

private:
    // Common end of the five methods that create modifications, which differ only in the record
    // they build.
    Task<> RecordModificationAsync(ModificationRecord record);

    // Shared with the database thread, which receives it on construction, while Queues reads it
    // from here.
    std::shared_ptr<ModificationStatusModel> modificationStatus_;
    // Declared last and so destroyed first: the DatabaseThread goes while the status model it was
    // given is still held here. Keep the two in this order.
    std::unique_ptr<DatabaseThread> thread_;
};

} // namespace Korvid
