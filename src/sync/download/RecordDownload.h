#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "sync/download/AnswerStaging.h"

namespace Korvid {

class BlockVerdicts;
class HttpBody;
class IHubServerClientAdapter;

/// Fetches the records of all business-object types at once and leaves them, with their marks, as temporary rows for
/// the adoption. Each answer goes to a file first, so memory does not grow with it. Owned by the synchronization
/// thread.
class RecordDownload : public LifetimeBound {
public:
    /// How often a download is repeated while the hub server says that it has more.
    static constexpr int AttemptsUpperBound = 3;
    /// How long a cancelled download waits for its types before it fences them off and ends.
    static constexpr std::chrono::seconds CancellationPatience{10};

    RecordDownload(std::shared_ptr<IDatabaseManagerSync> database, std::shared_ptr<IHubServerClientAdapter> hub,
                   std::shared_ptr<PreservedResponses> preserved, std::shared_ptr<BlockVerdicts> verdicts,
                   std::shared_ptr<SuspendGate> gate, std::shared_ptr<ISyncTelemetry> telemetry);

    /// One type's failure does not stop the others, and what they stored stays. After a cancellation, the next download
    /// with the same action goes on where this one stopped.
    Task<> SyncAndStoreRecordsAsync(DownloadRequest request, CancellationToken token);

    /// The newest mark of every type, adopted or not. Fails with `WatermarkNullException` when only a full run will do:
    /// a mark is missing, or a full download has not reached its adoption.
    Task<HighWaterMarks> QuerySyncStatusRecordsAndConvertToDictAsync();

private:
    Task<> RunAttemptAsync(std::shared_ptr<DownloadAttempt> attempt, bool startsFullDownload);
    /// Chooses how the full download stores its rows, before it stores any.
    Task<> PlanAsync(std::shared_ptr<DownloadAttempt> attempt);
    Task<> KeepProgressAsync(std::shared_ptr<DownloadAttempt> attempt);
    Task<> LoadTypeAsync(QString businessObjectType, std::shared_ptr<DownloadAttempt> attempt);
    /// The answer, from its preserved file, or read whole when it could not be preserved.
    Task<std::unique_ptr<QIODevice>> FetchAsync(QString businessObjectType, QStringList pendingBlocks,
                                                std::shared_ptr<DownloadAttempt> attempt);
    Task<std::shared_ptr<HttpBody>> RequestAsync(QString businessObjectType, QStringList pendingBlocks,
                                                 std::shared_ptr<DownloadAttempt> attempt);

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const std::shared_ptr<IDatabaseManagerSync> database_;
    const std::shared_ptr<IHubServerClientAdapter> hub_;
    const std::shared_ptr<PreservedResponses> preserved_;
    const std::shared_ptr<BlockVerdicts> verdicts_;
    AnswerStaging staging_;
};

} // namespace Korvid
