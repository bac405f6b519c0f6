#pragma once

#include "database/attachments/AttachmentHandlerRecord.h"
#include "database/facades/IDatabaseManagerBase.h"
#include "database/facades/ITransactionDetails.h"
#include "database/records/DatabaseRecord.h"
#include "database/rows/HubServerRecord.h"
#include "framework/support/UniqueFunction.h"
#include "platform/files/FileInfo.h"

#include <vector>

namespace Korvid {

class RowReader;
struct BaseObjectDefinition;

/// The database as the data manager and the attachments use it. See `IDatabaseManagerBase` for the rules.
class IDatabaseManagerLocal : public virtual IDatabaseManagerBase {
public:
    // Transactions

    Task<QString> StartTransactionAndBreakSealAsync(TransactionSource source, TransactionType type) {
        return StartTransactionAsync(source, type, true);
    }
    /// Nests in the open transaction, which must be the caller's. Without one it starts a write transaction.
    virtual Task<QString> CreateSavepointAsync() = 0;
    /// A release that fails is rolled back, like a commit. Each id ends with its own statement, whichever of the four
    /// finishes it; these two tell the log that a savepoint is meant.
    virtual Task<> ReleaseSavepointAsync(QString id) = 0;
    virtual Task<> RollbackToSavepointAsync(QString id) = 0;
    /// Throws when no open transaction or savepoint has this id.
    virtual std::shared_ptr<ITransactionDetails> GetTransactionDetails(const QString& id) = 0;
    /// Complete once another flow waits for a transaction of its own, or once none does; at once if that is so. So
    /// that a holder who only idles can give way.
    virtual Task<> SomeoneWaitsForTransactionAsync(CancellationToken token) = 0;
    virtual Task<> NobodyWaitsForTransactionAsync(CancellationToken token) = 0;

    // Rows: the adopted ones. `RowReader` and `RowWriter` say what each operation does. A definition need only be valid
    // during the call itself.

    virtual Task<std::vector<DatabaseRecord>> QueryAsync(const BaseObjectDefinition& definition,
                                                         CancellationToken cancellation = {}) = 0;
    virtual Task<std::vector<DatabaseRecord>> QueryAsync(const BaseObjectDefinition& definition, QStringList uids,
                                                         QString uidColumnName = DatabaseConstants::UidColumnName,
                                                         CancellationToken cancellation = {}) = 0;
    /// The rows of every place of the type, unfiltered.
    virtual Task<std::vector<DatabaseRecord>> QueryAsync(QString objectType, QStringList uids,
                                                         QString uidColumnName = DatabaseConstants::UidColumnName) = 0;
    virtual Task<bool> AnyAsync(const BaseObjectDefinition& definition, QString uid) = 0;
    virtual Task<QStringList> QueryUidsByFilterAsync(const IBusinessDefinition& definition, QString filterJson,
                                                     ValueList additions = {}) = 0;
    virtual Task<std::vector<DatabaseRecord>> SearchAsync(QString searchQuery, QStringList businessObjectTypes,
                                                          CancellationToken cancellation = {}) = 0;
    /// Runs `read` on the database thread: any number of reads in one hop, with no write between them. It must own what
    /// it uses, its business model included.
    virtual Task<> WithRowReaderAsync(UniqueFunction<void(const RowReader&)> read) = 0;
    /// The same, once no `Background` write is under way, so that it sees no half of an adoption. Unlike a read
    /// transaction it never queues behind a save or an editing session, which may be waiting for the reader.
    virtual Task<> WithSettledRowReaderAsync(UniqueFunction<void(const RowReader&)> read) = 0;

    virtual Task<> UpsertObjectsAsync(std::vector<HubServerRecord> hubServerRecords) = 0;
    /// Gives the names of the fields whose stored value changed.
    virtual Task<QStringList> UpdateObjectRecordAsync(const BaseObjectDefinition& definition, QString objectUid,
                                                      ValueMap fields) = 0;
    /// At every place that has the field. Gives the updated rows.
    virtual Task<std::vector<DatabaseRecord>> UpdateObjectRecordAsync(QString objectType, QString objectUid,
                                                                      QString fieldName, Value fieldValue) = 0;
    virtual Task<> DeleteRecordsAsync(std::vector<DatabaseRecord> databaseRecords) = 0;

    // Modifications. A value that has no stored form, such as a map or NaN, fails; see `ModificationRecord`.

    virtual Task<> CreateCreateModificationAsync(QString objectType, QString objectUid, QString blockId,
                                                 QString uidFieldName) = 0;
    virtual Task<> CreateDeleteModificationAsync(QString objectType, QString objectUid, QString blockId,
                                                 QString uidFieldName) = 0;
    virtual Task<> CreateUpdateModificationAsync(QString objectType, QString objectUid, QString fieldName,
                                                 Value fieldValue, QString blockId, QString uidFieldName,
                                                 QString dataModelType) = 0;
    virtual Task<> CreateSetModificationAsync(QString objectType, QString objectUid, QString fieldName,
                                              Value fieldValue, QString blockId, QString uidFieldName) = 0;
    virtual Task<> CreateUnsetModificationAsync(QString objectType, QString objectUid, QString fieldName,
                                                QString blockId, QString uidFieldName) = 0;

    // Modification blocks

    /// Gives the id of a new, open block.
    virtual Task<QString> CreateModificationBlockAsync() = 0;
    /// Fails for a block that is in this root's queue already.
    virtual Task<> CreateModificationBlockQueueRecordAsync(QString businessObjectType, QString businessObjectRootUid,
                                                           QString blockId) = 0;
    /// For blocks that have no queue records. Fails for one that has modifications.
    virtual Task<> RemoveModificationBlocksAsync(QStringList blockIds) = 0;
    /// Whether a block is open or locked. Never fails: when the check does, the answer is the safe one, true.
    virtual Task<bool> DoesOpenModificationBlocksExistAsync() = 0;

    // Attachments. The queries that involve attachment records fail for a model that has none.

    virtual Task<bool> DoAttachmentTablesExistAsync() = 0;
    /// The adopted row if there is one, else a downloaded one.
    virtual Task<std::optional<DatabaseRecord>> QueryAttachmentRecordsAsync(QString uid) = 0;
    virtual Task<std::vector<DatabaseRecord>> QueryAttachmentRecordsWithoutIdAsync() = 0;
    /// Adopted rows only.
    virtual Task<std::vector<DatabaseRecord>> QueryAttachmentRecordsWithoutHandlerAsync() = 0;
    virtual Task<std::vector<AttachmentHandlerRecord>> QueryAttachmentHandlerAsync() = 0;
    virtual Task<std::vector<AttachmentHandlerRecord>> QueryAttachmentHandlerAsync(QStringList uids) = 0;
    virtual Task<std::vector<AttachmentHandlerRecord>> QueryAttachmentHandlerWithoutRecordAsync() = 0;
    /// Also those without a record.
    virtual Task<std::vector<AttachmentHandlerRecord>> QueryAttachmentHandlerWithoutLinkAsync() = 0;
    virtual Task<> UpsertObjectsAsync(std::vector<AttachmentHandlerRecord> attachmentHandlers) = 0;
    virtual Task<> RemoveAttachmentHandlerAsync(QStringList uids) = 0;

    // The file

    virtual Task<bool> DoesDbFileExistAsync() = 0;
    /// Moves what it can from the write-ahead log into the file first, so that a copy of the file alone is current.
    virtual Task<FileInfo> GetDbFileInfoAsync() = 0;
};

} // namespace Korvid
