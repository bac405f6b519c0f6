#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/BackgroundTaskQueue.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "framework/tasks/WorkFence.h"
#include "hub/models/QueryHubDataResponseBody.h"
#include "sync/download/DownloadRequest.h"
#include "sync/download/PreservedResponses.h"

namespace Korvid {

class IDatabaseManagerSync;
class ISyncTelemetry;
class SuspendGate;
struct RecordChunk;

/// One round of asking for every type; what the types' tasks share. Used on the synchronization thread.
struct DownloadAttempt {
    DownloadRequest Request;
    CancellationToken Token;
    DownloadProgress Progress = {};
    /// Those of the answers that have been stored.
    HighWaterMarks NewMarks = {};
    int UnfinishedResponses = 0;
    /// Every write of the attempt passes it. Closed when the attempt ends, also while a type that ignored the
    /// cancellation still runs: what that type would write later is turned away before it reaches the database.
    WorkFence Fence = {};
};

/// Stores preserved answers as temporary rows, parsing one chunk while the database writes the one before.
/// Owned by the synchronization thread.
class AnswerStaging : public LifetimeBound {
public:
    AnswerStaging(std::shared_ptr<IDatabaseManagerSync> database, std::shared_ptr<PreservedResponses> preserved,
                  std::shared_ptr<SuspendGate> gate, std::shared_ptr<ISyncTelemetry> telemetry);

    /// Goes on from the type's progress and keeps that up to date. The mark is stored last, so it never runs ahead of
    /// the rows. Gives the answer without its records.
    Task<QueryHubDataResponseBody> StoreRecordsAsync(QString businessObjectType, std::unique_ptr<QIODevice> answer,
                                                     std::shared_ptr<DownloadAttempt> attempt);

private:
    Task<> WriteChunkAsync(QString businessObjectType, RecordChunk chunk, std::shared_ptr<DownloadAttempt> attempt);
    Task<> WriteMarkAsync(QString businessObjectType, QString mark, std::shared_ptr<DownloadAttempt> attempt);

    const std::shared_ptr<IDatabaseManagerSync> database_;
    const std::shared_ptr<PreservedResponses> preserved_;
    const std::shared_ptr<SuspendGate> gate_;
    const std::shared_ptr<ISyncTelemetry> telemetry_;
    /// One answer keeps the one writer busy. Taking turns holds two chunks in memory instead of two for each type.
    AsyncMutex turn_;
    /// Not the pool: the allocator keeps a heap for each thread, and every one of them would grow to hold the chunks.
    BackgroundTaskQueue parserThread_{u"sync parser"_s};
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
