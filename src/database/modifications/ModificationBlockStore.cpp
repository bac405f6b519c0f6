/*
 * Writes each step in the life of a modification block to SQLite and repeats it on the status
 * model that the UI thread shows. A block is created open, gets queue entries, is locked for
 * sending, and is then marked transferred or failed, or cleaned up. The writing methods share one
 * pattern: change the tables first, then post the same change through Mirror, so that a statement
 * that throws leaves the mirror as it was. QueryDependencies tells the sender which blocks wait
 * for which.
 */
#include "database/modifications/ModificationBlockStore.h"

#include "database/modifications/ModificationStatusModel.h"
#include "database/schema/MetaTables.h"
#include "database/sqlite/SqlText.h"
#include "database/sqlite/SqliteConnection.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/guid/GuidService.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"

namespace Korvid {
namespace {

/// Each entry of a locked block with the entry before it in the same queue, whatever the status of that one. A block
/// is listed without a predecessor only when it is first in all its queues.
const QString DependenciesQuery = uR"(
    WITH entries AS (
        SELECT BlockId, SequenceNumber,
               LAG(BlockId) OVER (PARTITION BY BusinessObjectRootUid, BusinessObjectType ORDER BY SequenceNumber)
                   AS Predecessor
        FROM `$ModificationBlockQueue`),
    waiting AS (
        SELECT entries.*, COUNT(Predecessor) OVER (PARTITION BY BlockId) AS PredecessorCount
        FROM entries JOIN `$ModificationBlock` AS block ON block.Id = BlockId AND block.Status = 'locked')
    SELECT BlockId, Predecessor FROM waiting
    WHERE Predecessor IS NOT NULL OR PredecessorCount = 0
    GROUP BY BlockId, Predecessor
    ORDER BY MIN(SequenceNumber))"_s;

// The sequence number is required here: value() throws if there is none.
ModificationBlockQueueRecord ReadQueueEntry(const SqliteRow& row) {
    return {row.Text(u"BusinessObjectType"), row.Text(u"BusinessObjectRootUid"), row.Text(u"BlockId"),
            row.Integer(u"SequenceNumber").value()};
}

} // namespace

ModificationBlockStore::ModificationBlockStore(SqliteConnection& connection,
                                               std::weak_ptr<ModificationStatusModel> mirror)
    : connection_(connection), mirror_(std::move(mirror)) {}

QString ModificationBlockStore::CreateBlock(const QString& dataModelVersion) {
    const QString blockId = ModificationBlockRecord::GenerateBlockId();
    connection_.Command(u"INSERT INTO `$ModificationBlock` (Id, Status, DataModelVersion) VALUES (?, 'open', ?)"_s)
        .ExecuteNonQuery({blockId, dataModelVersion});
    // The id is captured by value because the update runs later on the UI thread, when this call
    // may have returned. The same holds for the other updates here.
    Mirror([blockId](ModificationStatusModel& mirror) { mirror.AddBlock(blockId); });
    return blockId;
}

void ModificationBlockStore::Enqueue(const ModificationBlockQueueRecord& entry) {
    // SequenceNumber is left out of the statement because the table assigns it, whatever the
    // passed entry holds.
    connection_
        .Command(u"INSERT INTO `$ModificationBlockQueue` (BusinessObjectType, BusinessObjectRootUid, BlockId) "
                 "VALUES (?, ?, ?)"_s)
        .ExecuteNonQuery({entry.BusinessObjectType, entry.BusinessObjectRootUid, entry.BlockId});
    Mirror([entry](ModificationStatusModel& mirror) { mirror.AddToQueue(entry); });
}

void ModificationBlockStore::LockAllOpen() {
    // A single statement takes effect wholly or not at all, so it needs no Atomically around it.
    connection_.Command(u"UPDATE `$ModificationBlock` SET Status = 'locked' WHERE Status = 'open'"_s).ExecuteNonQuery();
    Mirror(&ModificationStatusModel::LockOpenBlocks);
}

void ModificationBlockStore::Lock(const QStringList& blockIds) {
    // The statement stops at the column name because ExecuteForBlocks adds the IN list. The
    // earlier status is not checked: any listed block becomes locked, whatever it was before.
    ExecuteForBlocks(u"UPDATE `$ModificationBlock` SET Status = 'locked' WHERE Id"_s, blockIds);
    Mirror(
        [blockIds](ModificationStatusModel& mirror) { mirror.SetStatus(blockIds, ModificationBlockStatus::Locked); });
}

void ModificationBlockStore::MarkTransferred(const QStringList& blockIds, const CancellationToken& cancellation) {
    ExecuteForBlocks(u"UPDATE `$ModificationBlock` SET Status = 'transferred' WHERE Id"_s, blockIds, cancellation);
    Mirror([blockIds](ModificationStatusModel& mirror) {
        mirror.SetStatus(blockIds, ModificationBlockStatus::Transferred);
    });
}

void ModificationBlockStore::MarkFailed(const std::vector<ModificationBlockFailure>& failures) {
    // Prepared once and run again for each failure. The values below must keep the order of the
    // placeholders, with the block id last.
    PreparedSQLiteCommand& update = connection_.Command(
        u"UPDATE `$ModificationBlock` SET Status = 'failed', Message = ?, ErrorCode = ?, RetryAt = ? WHERE Id = ?"_s);
    // One transaction for all failures: if the third of five updates throws, the first two are
    // undone as well and the mirror is not told.
    connection_.Atomically([&] {
        for (const ModificationBlockFailure& failure : failures) {
            update.ExecuteNonQuery({TextOrNull(failure.Message), TextOrNull(failure.ErrorCode),
                                    TextOrNull(failure.RetryAt), failure.BlockId});
        }
    });
    Mirror([failures](ModificationStatusModel& mirror) { mirror.SetFailed(failures); });
}

void ModificationBlockStore::Remove(const QStringList& blockIds) {
    // Only a block that nothing refers to: its changes would never be sent, and a later block in its queue would name
    // it as the predecessor that the hub server must apply first.
    auto& references = connection_.Command(u"SELECT EXISTS (SELECT 1 FROM `$Modification` WHERE BlockId = ?1), "
                                           "EXISTS (SELECT 1 FROM `$ModificationBlockQueue` WHERE BlockId = ?1)"_s);
    // All ids are checked before anything is deleted, so one block that is still referred to keeps
    // the whole list in place.
    for (const QString& blockId : blockIds) {
        // The statement uses ?1 twice, so one bound id serves both subqueries. It has no outer
        // FROM and therefore gives exactly one row, which makes at(0) valid even for an id that
        // does not exist.
        const auto [hasChanges, isQueued] =
            references
                .ExecuteQuery(
                    {blockId},
                    [](const SqliteRow& row) { return std::pair(row.At(0).AsInt64() != 0, row.At(1).AsInt64() != 0); })
                .at(0);
        if (hasChanges)
            throw InvalidOperationException(Format("Block {} holds changes that would never be sent.", blockId));
        if (isQueued)
            throw InvalidOperationException(
                Format("Block {} is queued, and the blocks after it would wait for it for ever.", blockId));
    }
    ExecuteForBlocks(u"DELETE FROM `$ModificationBlock` WHERE Id"_s, blockIds);
    Mirror([blockIds](ModificationStatusModel& mirror) { mirror.Remove(blockIds); });
}

void ModificationBlockStore::CleanUp(const QStringList& blockIds) {
    // Changes, queue entries and blocks go together, so a failure halfway leaves no changes or
    // entries without their block. ExecuteForBlocks calls Atomically again inside this one, so
    // Atomically has to allow nesting.
    connection_.Atomically([&] {
        ExecuteForBlocks(u"DELETE FROM `$Modification` WHERE BlockId"_s, blockIds);
        ExecuteForBlocks(u"DELETE FROM `$ModificationBlockQueue` WHERE BlockId"_s, blockIds);
        ExecuteForBlocks(u"DELETE FROM `$ModificationBlock` WHERE Id"_s, blockIds);
    });
    Mirror([blockIds](ModificationStatusModel& mirror) { mirror.Remove(blockIds); });
}

void ModificationBlockStore::CleanUpAll() {
    connection_.Atomically([&] {
        connection_.Execute(u"DELETE FROM `$Modification`"_s);
        connection_.Execute(u"DELETE FROM `$ModificationBlockQueue`"_s);
        connection_.Execute(u"DELETE FROM `$ModificationBlock`"_s);
    });
    // Called only after the transaction, so a failed deletion leaves the mirror filled.
    ClearMirror();
}

bool ModificationBlockStore::MayHaveUnsent() {
    try {
        // Without the table there can be no blocks, and the query below would fail and be taken
        // for a yes.
        if (!connection_.TableExists(MetaTables::ModificationBlock().TableName))
            return false;
        // Only open and locked blocks count. Transferred, failed and blocked ones have left this
        // stage and do not make the answer true.
        return connection_.Command(u"SELECT COUNT(*) FROM `$ModificationBlock` WHERE Status IN ('open', 'locked')"_s)
                   .ExecuteScalar() > 0;
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Could not check if some modification blocks exist."_s);
        // Unknown counts as unsent: a logout that this answer lets through without a warning deletes them.
        return true;
    }
}

ModificationBlockRecord ModificationBlockStore::QueryBlock(const QString& blockId) {
    const std::vector<ModificationBlockRecord> blocks =
        connection_.Command(u"SELECT * FROM `$ModificationBlock` WHERE Id = ?"_s)
            .ExecuteQuery({blockId}, ModificationBlockRecord::FromRow);
    // An unknown id is an error here, not an empty record, so callers need not test the result.
    if (blocks.empty())
        throw DatabaseException::New(Format("There is no modification block '{}'.", blockId));
    return blocks.front();
}

QStringList ModificationBlockStore::QueryPendingIds(const QString& businessObjectType) {
    // Open and locked blocks are left out. The subquery only tests membership, so a block with
    // several queue entries of this type is still listed once.
    return connection_
        .Command(u"SELECT Id FROM `$ModificationBlock` WHERE Status IN ('failed', 'transferred', 'blocked') "
                 "AND Id IN (SELECT BlockId FROM `$ModificationBlockQueue` WHERE BusinessObjectType = ?)"_s)
        .ExecuteTextQuery({businessObjectType});
}

std::vector<ModificationBlockDependency> ModificationBlockStore::QueryDependencies() {
    // Example with locked blocks A, B and C: queue 1 holds A (1) and B (2), queue 2 holds C (3)
    // and B (4), and queue 3 holds B (5) alone. The result is A without a predecessor, B after A,
    // C without a predecessor, B after C. The entry in queue 3 adds no row, as B has predecessors
    // elsewhere. If A were not locked, its own row would go, but B would still name it.
    return connection_.Command(DependenciesQuery).ExecuteQuery({}, [](const SqliteRow& row) {
        return ModificationBlockDependency{row.Text(u"BlockId"), row.Text(u"Predecessor")};
    });
}

void ModificationBlockStore::RebuildMirror() {
    // Both tables are read here, on the calling thread, and the finished lists move into the
    // update, so the UI thread does not touch the connection.
    auto blocks =
        connection_.Command(u"SELECT * FROM `$ModificationBlock`"_s).ExecuteQuery({}, ModificationBlockRecord::FromRow);
    // The queue entries are handed over in the order in which they were stored.
    auto entries = connection_.Command(u"SELECT * FROM `$ModificationBlockQueue` ORDER BY SequenceNumber"_s)
                       .ExecuteQuery({}, ReadQueueEntry);
    Mirror([blocks = std::move(blocks), entries = std::move(entries)](ModificationStatusModel& mirror) {
        mirror.Rebuild(blocks, entries);
    });
}

void ModificationBlockStore::ClearMirror() {
    // Empties the model only; the tables keep their rows.
    Mirror([](ModificationStatusModel& mirror) { mirror.Rebuild({}, {}); });
}

void ModificationBlockStore::ExecuteForBlocks(const QString& statementUpToIn, const QStringList& blockIds,
                                              const CancellationToken& cancellation) {
    // "DELETE ... WHERE Id" becomes "DELETE ... WHERE Id IN (...)". The text does not depend on
    // how many ids there are; ExecuteNonQueryInChunks spreads them over several runs.
    PreparedSQLiteCommand& command = connection_.Command(Format("{} IN ({})", statementUpToIn, Sql::Placeholders()));
    // All chunks or none, also when cancelled between them: the mirror changes only once all have run, and the table
    // has to say what the mirror shows.
    connection_.Atomically([&] { command.ExecuteNonQueryInChunks(blockIds, cancellation); });
}

void ModificationBlockStore::Mirror(std::function<void(ModificationStatusModel&)> update) {
    // Only a weak pointer travels with the update, so a waiting update does not keep the model
    // alive. If the model is gone by then, the update is dropped; otherwise the locked pointer
    // holds it until the update is done.
    Executor::Ui()->Post([weakMirror = mirror_, update = std::move(update)] {
        if (const std::shared_ptr<ModificationStatusModel> mirror = weakMirror.lock())
            update(*mirror);
    });
}

} // namespace Korvid
