#include "sync/manager/LastSyncWatcher.h"

#include "data/conversion/HubValueException.h"
#include "database/sqlite/SqliteException.h"
#include "foundation/logging/Log.h"
#include "foundation/settings/ISettingsStorageProvider.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/Timers.h"

namespace Korvid {

LastSyncWatcher::LastSyncWatcher(std::shared_ptr<ISettingsStorageProvider> settings,
                                 std::shared_ptr<IDateTimeService> clock, std::chrono::milliseconds staleWarningTime,
                                 std::chrono::milliseconds watchFrequency)
    : settings_(std::move(settings)), clock_(std::move(clock)) {
    loaded_ = LoadAsync();
    Detach(WatchSyncProgressionAsync(staleWarningTime, watchFrequency));
}

LastSyncWatcher::~LastSyncWatcher() {
    watching_.Cancel();
}

Task<> LastSyncWatcher::RecordSuccessAsync() {
    thread_.Check();
    const DateTime now = clock_->Now();
    co_await loaded_;
    storageFull_.Set(false);
    unstorableHubValue_.Set({});
    const Task<> stored = UpdateLastSyncAsync({.LastSuccessfulSync = now});
    SynchronizationWorks.Raise(true);
    co_await stored;
}

Task<> LastSyncWatcher::RecordFailureAsync(std::exception_ptr failure) {
    thread_.Check();
    storageFull_.Set(IsDiskFull(failure));
    const HubValueException* unstorable = HubValueException::Find(failure);
    unstorableHubValue_.Set(unstorable ? unstorable->Summary() : QString());
    co_await loaded_;
    if (const std::optional<LastSyncInfo> last = lastSync_.Get(); last && !last->LastSyncFailed)
        co_await UpdateLastSyncAsync({.LastSuccessfulSync = last->LastSuccessfulSync, .LastSyncFailed = true});
}

Task<> LastSyncWatcher::LoadAsync() {
    try {
        lastSync_.Set(co_await settings_->LoadSettingsAsync<LastSyncInfo>());
    } catch (...) {
        // The next success replaces the file.
        Log::LogErrorException(std::current_exception(), u"The facts of the last synchronization are unreadable."_s);
    }
}

Task<> LastSyncWatcher::UpdateLastSyncAsync(LastSyncInfo lastSyncInfo) {
    lastSync_.Set(lastSyncInfo);
    return settings_->SaveSettingsAsync(lastSyncInfo);
}

Task<> LastSyncWatcher::WatchSyncProgressionAsync(std::chrono::milliseconds staleWarningTime,
                                                  std::chrono::milliseconds frequency) {
    // Start-up has yet to connect whoever shows the warning.
    co_await Yield();
    co_await loaded_;
    for (;;) {
        const std::optional<LastSyncInfo> last = lastSync_.Get();
        if (last && clock_->Now() - last->LastSuccessfulSync > TimeSpan(staleWarningTime))
            SynchronizationWorks.Raise(false);
        co_await Delay(frequency, watching_.Token());
    }
}

} // namespace Korvid
