/*
 * Writes one type's answer to the database chunk by chunk, while a separate thread does the
 * parsing. StoreRecordsAsync opens the reader, then keeps one read ahead of the writes until a
 * chunk comes back without records. Progress in the shared attempt moves only after a chunk's
 * commit, and the mark follows the last chunk. Both kinds of write enter the attempt's fence
 * before they start a transaction.
 */
#include "sync/download/AnswerStaging.h"

#include "database/facades/IDatabaseManagerSync.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "sync/download/AnswerReader.h"
#include "sync/download/BatchLaps.h"
#include "sync/facades/ISyncTelemetry.h"
#include "sync/runs/SuspendGate.h"
#include "sync/transactions/SyncTransaction.h"

namespace Korvid {
namespace {

Task<std::shared_ptr<AnswerReader>> OpenReaderAsync(BackgroundTaskQueue& thread, std::unique_ptr<QIODevice> answer,
                                                    const QString& type, const DownloadAttempt& attempt) {
    // A type with no entry gives 0, so a newly fetched answer is read from its first record.
    const qint64 previousProgress = attempt.Progress.value(type);
    if (previousProgress > 0)
        Log::LogInfo("Skipping {} record(s) for '{}'.", previousProgress, type);
    // The lambda owns copies of what it needs, because attempt and type are only references here.
    // It is mutable so that the device can be moved on into the reader.
    return thread.GetExecutor()->RunAsync(
        [=, answer = std::move(answer), model = attempt.Request.Model, token = attempt.Token]() mutable {
            const auto reader = std::make_shared<AnswerReader>(std::move(answer), type, model);
            reader->Skip(previousProgress, token);
            return reader;
        });
}

// The lambda shares ownership of the reader, so a read still running when a failed write ends
// StoreRecordsAsync keeps its reader alive.
Task<RecordChunk> ReadChunkAsync(BackgroundTaskQueue& thread, const std::shared_ptr<AnswerReader>& reader,
                                 const DownloadAttempt& attempt) {
    return thread.GetExecutor()->RunAsync([reader, count = attempt.Request.ChunkSize, token = attempt.Token] {
        return reader->GetHubServerRecords(count, token);
    });
}

} // namespace

AnswerStaging::AnswerStaging(std::shared_ptr<IDatabaseManagerSync> database,
                             std::shared_ptr<PreservedResponses> preserved, std::shared_ptr<SuspendGate> gate,
                             std::shared_ptr<ISyncTelemetry> telemetry)
    : database_(std::move(database)),
      preserved_(std::move(preserved)),
      gate_(std::move(gate)),
      telemetry_(std::move(telemetry)) {}

Task<QueryHubDataResponseBody> AnswerStaging::StoreRecordsAsync(QString businessObjectType,
                                                                std::unique_ptr<QIODevice> answer,
                                                                std::shared_ptr<DownloadAttempt> attempt) {
    thread_.Check();
    const CancellationToken token = attempt->Token;
    // Taken before the watch starts, so the time spent waiting for other types is not measured.
    const AsyncLockGuard turn = co_await turn_.LockAsync(token);
    BatchLaps laps(telemetry_->GetWatch(u"Sync Process Batch"_s));
    Log::LogInfo("Preparing received data for '{}'.", businessObjectType);
    co_await gate_->WaitIfSyncIsSuspendedAsync(token);
    const auto reader = co_await OpenReaderAsync(parserThread_, std::move(answer), businessObjectType, *attempt);

    qint64 numberOfRecords = 0;
    Task<RecordChunk> next = ReadChunkAsync(parserThread_, reader, *attempt);
    while (true) {
        RecordChunk chunk = co_await std::move(next);
        const qsizetype count = chunk.RecordCount;
        if (count == 0)
            break;
        laps.Lap();
        co_await gate_->WaitIfSyncIsSuspendedAsync(token);
        next = ReadChunkAsync(parserThread_, reader, *attempt);
        co_await WriteChunkAsync(businessObjectType, std::move(chunk), attempt);
        laps.Lap();
        // For chunks of 1000, 1000 and 500 records the count goes to 1000, 2000 and 2500. If the
        // third write throws, it stays at 2000, and a resumed download skips just the committed
        // records.
        attempt->Progress[businessObjectType] += count;
        numberOfRecords += count;
    }

    // Reached for an answer without records too, so its mark is stored as well.
    co_await WriteMarkAsync(businessObjectType, reader->Body().Timestamp, attempt);
    Log::LogInfo("Processed and saved a total of {} record(s) for '{}'.", numberOfRecords, businessObjectType);
    co_return reader->Body();
}

Task<> AnswerStaging::WriteChunkAsync(QString businessObjectType, RecordChunk chunk,
                                      std::shared_ptr<DownloadAttempt> attempt) {
    const CancellationToken token = attempt->Token;
    // Declared before the transaction and so destroyed after it: the fence cannot finish closing
    // while this transaction is open.
    const AsyncLockGuard pass = attempt->Fence.Enter();
    auto transaction = co_await SyncTransaction::StartAsync(database_, TransactionType::Write, token);
    try {
        // Upserts and deletions share one transaction, since the progress counts the chunk as a
        // whole.
        if (!chunk.ToBeUpserted.empty())
            co_await database_->StoreDownloadedObjectsAsync(std::move(chunk.ToBeUpserted), token);
        if (!chunk.ToBeDeleted.empty())
            co_await database_->UpsertTemporaryObjectsAsync(std::move(chunk.ToBeDeleted), token, true);
        co_await transaction.CommitAsync();
    } catch (...) {
        Log::LogInfo("Failed to save '{}'.", businessObjectType);
        throw;
    }
}

Task<> AnswerStaging::WriteMarkAsync(QString businessObjectType, QString mark,
                                     std::shared_ptr<DownloadAttempt> attempt) {
    const CancellationToken token = attempt->Token;
    const AsyncLockGuard pass = attempt->Fence.Enter();
    // A null mark is only reported; the status record is still written with it.
    if (mark.isNull())
        Log::LogWarn("The hub server's answer for '{}' has no timestamp: the next run downloads everything again.",
                     businessObjectType);
    auto transaction = co_await SyncTransaction::StartAsync(database_, TransactionType::Write, token);
    try {
        co_await database_->UpsertTemporarySyncStatusRecordAsync({businessObjectType, mark});
        co_await transaction.CommitAsync();
    } catch (...) {
        Log::LogWarn("Failed to save synchronization status for '{}'.", businessObjectType);
        throw;
    }
}

} // namespace Korvid
