#pragma once

#include "database/model/UserPropertiesForDatabase.h"
#include "foundation/lifecycle/ILongRunningTasks.h"

namespace Korvid {

class IDataManager;
class IDatabaseManagerSync;
class IDateTimeService;
class IFileManager;
class IHubServerClientAdapter;
class IPlatformServices;
class ISettingsStorageProvider;
class ISyncAuthentication;
class ISyncTelemetry;

/// The components that the parts of the synchronization share. Immutable; its functions are for the UI thread.
struct SyncDependencies {
    /// Fails when nobody is signed in.
    Task<UserPropertiesForDatabase> RequireKnownUserAsync() const;
    /// Keeps the application running while the result lives. `run` is cancelled if the system withdraws that.
    Task<Subscription> DeclareLongRunningAsync(const char* activity, const CancellationSource& run) const;

    std::shared_ptr<IDatabaseManagerSync> Database;
    std::shared_ptr<IDataManager> Data;
    std::shared_ptr<IHubServerClientAdapter> Hub;
    std::shared_ptr<ISyncAuthentication> Authentication;
    std::shared_ptr<IFileManager> Files;
    std::shared_ptr<ISettingsStorageProvider> Settings;
    std::shared_ptr<IDateTimeService> Clock;
    std::shared_ptr<IPlatformServices> Platform;
    /// Behind `SideFeatures`, so that nothing of it can fail or hold up a run.
    std::shared_ptr<ISyncTelemetry> Telemetry;
    /// Null where nothing would stop the application.
    std::shared_ptr<ILongRunningTasks> LongRunningTasks;
};

/// For whatever is about to ask the hub server. Throws when there is no user.
const UserPropertiesForDatabase& RequireUser(const std::optional<UserPropertiesForDatabase>& user);

} // namespace Korvid
