/*
 * Uploads locally recorded changes in three stages: read and merge them into blocks, send the
 * blocks to the hub server, then mark them transferred. The reading runs in a read transaction
 * that ends before the request, and the marking in a write transaction that begins after it, so
 * neither is open during the network call. Logging the open modifications builds its blocks
 * through the same preparation, but without the transaction. Both public operations check that
 * they run on the one thread this object belongs to.
 */
#include "sync/upload/ModificationUpload.h"

#include "database/facades/IDatabaseManagerSync.h"
#include "foundation/logging/Log.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/TaskCombinators.h"
#include "hub/adapter/IHubServerClientAdapter.h"
#include "hub/client/ClientUtils.h"
#include "sync/transactions/SyncTransaction.h"
#include "sync/upload/ModificationMerger.h"

namespace Korvid {
namespace {

/// One block for each id, oldest first, as yet with nothing but its predecessors.
QList<ModificationBlock> BlocksOf(const std::vector<ModificationBlockDependency>& dependencies) {
    QList<ModificationBlock> blocks;
    QHash<QString, qsizetype> positions;
    // A block comes as one row per predecessor. The rows (A, ""), (B, "A"), (B, "C") give A
    // without predecessors, then B with A and C. Positions stay valid because blocks are only
    // appended.
    for (const auto& [blockId, predecessor] : dependencies) {
        if (!positions.contains(blockId)) {
            positions.insert(blockId, blocks.size());
            blocks.append({.BlockId = blockId});
        }
        if (!predecessor.isEmpty())
            blocks[positions[blockId]].Predecessors.append(predecessor);
    }
    return blocks;
}

QStringList IdsOf(const QList<ModificationBlock>& blocks) {
    QStringList ids;
    for (const ModificationBlock& block : blocks)
        ids.append(block.BlockId);
    return ids;
}

void AddModifications(QList<ModificationBlock>& blocks, const std::vector<ModificationRecord>& records,
                      const BusinessModel& model, const QTimeZone& zone) {
    // The pointers refer into `records`, which must stay unchanged until the loop below ends. Each
    // list keeps the order of the query, on which the merging depends.
    QHash<QString, QList<const ModificationRecord*>> recordsByBlock;
    for (const ModificationRecord& record : records)
        recordsByBlock[record.BlockId].append(&record);

    for (ModificationBlock& block : blocks) {
        // A new merger for each block keeps changes to the same object in different blocks apart.
        ModificationMerger merger(model, zone);
        for (const ModificationRecord* record : recordsByBlock.value(block.BlockId)) {
            // Overwritten by each record, so the block ends up with the time of its last one.
            block.CreatedAt = record->CreatedAt;
            merger.Add(*record);
        }
        // May be empty, for instance when the block's only object was created and deleted again.
        // The block stays in the list all the same, and is sent and marked like the others.
        block.Modifications = merger.Modifications();
    }
}

} // namespace

ModificationUpload::ModificationUpload(std::shared_ptr<IDatabaseManagerSync> database,
                                       std::shared_ptr<IHubServerClientAdapter> hub,
                                       std::shared_ptr<ISettingsStorageProvider> settings,
                                       std::shared_ptr<IDateTimeService> clock, QString clientVersion)
    : database_(std::move(database)),
      hub_(std::move(hub)),
      settings_(std::move(settings)),
      clock_(std::move(clock)),
      clientVersion_(std::move(clientVersion)) {}

Task<> ModificationUpload::SendModificationsAsync(UserPropertiesForDatabase user, CancellationToken token) {
    thread_.Check();
    if (stopModificationTransfer_) {
        Log::LogWarn("Modification transfer is deactivated by a command line argument. Please remove "
                     "'stopModificationTransfer' and restart the app to enable it.");
        co_return;
    }
    const QList<ModificationBlock> blocks = co_await PrepareCommittedBlocksAsync(token);
    if (blocks.isEmpty()) {
        Log::LogInfo("No modifications to send");
        co_return;
    }
    token.ThrowIfCancellationRequested();

    // Taken from the blocks that go into the request, so a block that is locked while it runs is
    // not marked as transferred.
    const QStringList blockIds = IdsOf(blocks);
    Log::LogInfo("Sending modifications: {}", blockIds.join(u", "));
    co_await hub_->SendModificationsAsync(blocks, user.CustomHash, clientVersion_, user.Scope, user.EnvironmentId,
                                          token);
    // Must follow the request: marking first would lose the changes if sending failed.
    co_await MarkTransferredAsync(blockIds, token);
    Log::LogTrace("Modifications were sent");
}

Task<> ModificationUpload::LogOpenModificationsAsync() {
    thread_.Check();
    try {
        // Read without a transaction, so the log can include saves that an editing session has not
        // committed.
        const QList<ModificationBlock> blocks = co_await PrepareModificationBlocksForHubAsync();
        if (const auto body =
                co_await ClientUtils::GetModificationsRequestBodyAsJsonAsync(blocks, clientVersion_, settings_))
            Log::LogInfo("Following modifications were not sent yet:\n\n{}\n\n", *body);
        else
            Log::LogInfo("No open modifications detected.");
    } catch (...) {
        // Swallowed here, so a failure to read or format the blocks does not reach the caller.
        Log::LogErrorException(std::current_exception(), u"Exception occurred in LogOpenModifications."_s);
    }
}

Task<QList<ModificationBlock>> ModificationUpload::PrepareModificationBlocksForHubAsync() {
    QList<ModificationBlock> blocks = BlocksOf(co_await database_->QueryModificationBlockDependenciesAsync());
    if (blocks.isEmpty())
        co_return blocks;

    const auto records = co_await database_->QueryModificationRecordsAsync(IdsOf(blocks));
    const auto model = co_await database_->GetBusinessModelDefinitionAsync();
    AddModifications(blocks, records, *model, clock_->LocalZone());
    for (ModificationBlock& block : blocks)
        block.DataModelVersion = (co_await database_->QueryModificationBlockAsync(block.BlockId)).DataModelVersion;
    co_return blocks;
}

// Outside a transaction, a read also sees the saves of an editing session, which the user may yet discard.
Task<QList<ModificationBlock>> ModificationUpload::PrepareCommittedBlocksAsync(CancellationToken token) {
    // If the preparation throws, the destructor rolls this transaction back.
    auto transaction = co_await SyncTransaction::StartAsync(database_, TransactionType::Read, token);
    const QList<ModificationBlock> blocks = co_await PrepareModificationBlocksForHubAsync();
    co_await transaction.CommitAsync();
    co_return blocks;
}

Task<> ModificationUpload::MarkTransferredAsync(QStringList blockIds, CancellationToken token) {
    // A cancellation while waiting here comes after the hub server has taken the blocks; they stay
    // locked and are sent again.
    auto transaction = co_await SyncTransaction::StartAsync(database_, TransactionType::Write, token);
    try {
        co_await database_->SwitchModificationBlockStatusToTransferredAsync(blockIds, token);
        co_await transaction.CommitAsync();
    } catch (...) {
        Log::LogError("Sending of modifications failed");
        // Passed on so that the upload counts as failed. Leaving the scope rolls back, unless the
        // commit itself failed and has already done so.
        throw;
    }
}

} // namespace Korvid
