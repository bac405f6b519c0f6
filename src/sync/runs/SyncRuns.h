#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "sync/adoption/DataAdoption.h"
#include "sync/download/RecordDownload.h"
#include "sync/runs/SyncRunEvents.h"
#include "sync/upload/ModificationUpload.h"

namespace Korvid {

class ITelemetryAnalyticsWatch;
struct SyncDependencies;

/// The order of upload, download and adoption in each kind of run, and what happens when one of them fails. Owned by
/// the synchronization thread.
class SyncRuns : public LifetimeBound {
public:
    SyncRuns(const SyncDependencies& dependencies, std::shared_ptr<SuspendGate> gate, const SyncRunEvents& events,
             const QString& clientVersion);

    ModificationUpload& Upload() { return upload_; }

    /// Whether a delta would not do: the records were downloaded for other user properties, or a full run is
    /// unfinished.
    Task<bool> NeedsFullSyncAsync(UserPropertiesForDatabase user);
    Task<> RunAsync(SynchronizationAction action, std::optional<UserPropertiesForDatabase> user,
                    CancellationToken token);
    /// Fills a database whose tables are new, and makes it searchable. Raises no event.
    Task<> InitialDownloadAsync(UserPropertiesForDatabase user, CancellationToken token);
    /// Discards what downloads have left outside the database, for when that is about to be replaced.
    Task<> ForgetDownloadsAsync();

private:
    using Watch = std::shared_ptr<ITelemetryAnalyticsWatch>;

    Task<> DeltaSyncAsync(std::optional<UserPropertiesForDatabase> user, CancellationToken token);
    Task<> DeltaStepsAsync(std::optional<UserPropertiesForDatabase> user, Watch watch, CancellationToken token);
    Task<> FullSyncAsync(std::optional<UserPropertiesForDatabase> user, CancellationToken token);
    Task<> FullStepsAsync(std::optional<UserPropertiesForDatabase> user, CancellationToken token);
    Task<> InternalFullSyncAsync(UserPropertiesForDatabase user, CancellationToken token);
    Task<> DownloadAndAdoptAllAsync(UserPropertiesForDatabase user, Watch watch, CancellationToken token);
    Task<> SendModificationsAsync(std::optional<UserPropertiesForDatabase> user, CancellationToken token);

    Task<> DownloadAsync(DownloadRequest request, CancellationToken token);
    Task<QString> DataModelVersionAsync();
    Task<> CreateIndicesAsync();
    Task<> SaveNewUserPropertiesAsync(UserPropertiesForDatabase user);
    Watch StartWatch(const QString& name);

    const std::shared_ptr<IDatabaseManagerSync> database_;
    const std::shared_ptr<ISyncTelemetry> telemetry_;
    const std::shared_ptr<SuspendGate> gate_;
    const SyncRunEvents& events_;
    const std::shared_ptr<PreservedResponses> preserved_;
    const std::shared_ptr<BlockVerdicts> verdicts_;
    ModificationUpload upload_;
    RecordDownload download_;
    DataAdoption adoption_;
    bool isInitialSync_ = false;
    /// False at first, because a crash may have come between a full run's dropping and creating them.
    bool hasIndices_ = false;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    Subscriptions subscriptions_;
};

} // namespace Korvid
