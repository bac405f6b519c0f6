#include "packages/PackageRemoval.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"
#include "framework/tasks/Timers.h"
#include "packages/PackageFiles.h"
#include "packages/PackageStateRecord.h"
#include "sync/facades/ISynchronizationFirstTimeSetup.h"

namespace Korvid {

using namespace std::chrono_literals;

namespace {

/// The database may still be held open for a moment after a logout.
constexpr int DatabaseDeletionAttempts = 5;
constexpr auto DatabaseDeletionPause = 500ms;

} // namespace

PackageRemoval::PackageRemoval(PackageStateRecord& record, PackageFiles& files,
                               std::shared_ptr<ISynchronizationFirstTimeSetup> synchronization)
    : record_(record), files_(files), synchronization_(std::move(synchronization)) {}

Task<> PackageRemoval::RemoveAllAsync() {
    thread_.Check();
    co_await record_.RemoveAsync();
    co_await files_.DeleteAllAsync();
    co_await TryDeleteDatabaseAsync();
}

Task<> PackageRemoval::TryDeleteDatabaseAsync() {
    for (int attempt = 1;; ++attempt) {
        Log::LogInfo("Deleting database file.");
        const std::exception_ptr error = co_await ErrorOf(synchronization_->CleanUpAsync());
        if (!error) {
            Log::LogInfo("Database file successfully deleted.");
            co_return;
        }
        if (attempt >= DatabaseDeletionAttempts) {
            Log::LogErrorException(error, u"All attempts to delete the database file failed!"_s);
            co_return;
        }
        Log::LogWarn("Database file could not be deleted! Will retry. Attempt: {}", attempt);
        co_await Delay(DatabaseDeletionPause);
    }
}

} // namespace Korvid
