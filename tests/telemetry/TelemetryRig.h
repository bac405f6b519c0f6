#pragma once

#include "foundation/settings/SettingsStorageProvider.h"
#include "platform/connectivity/IConnectivity.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/time/ManualClock.h"
#include "telemetry/IPendingCrashReports.h"
#include "telemetry/ITelemetryChannel.h"
#include "telemetry/TelemetryManager.h"
#include "telemetry/TelemetrySettings.h"

#include <QTemporaryDir>

#include <mutex>

namespace Korvid {

/// Keeps what would go to the crash and usage service.
class RecordingChannel final : public ITelemetryChannel {
public:
    Task<> DropUsageEventsAsync() override { return DropAsync(Dropping); }
    void Close() override {}
    void Enqueue(TelemetryRecord record) override {
        const std::scoped_lock lock(mutex_);
        records_.push_back(std::move(record));
    }
    Task<> EnqueueAsync(TelemetryRecord record) override {
        if (Full)
            return Task<>::FromException(std::make_exception_ptr(IOException(u"No space left on device"_s)));
        Enqueue(std::move(record));
        return {};
    }
    std::vector<TelemetryRecord> Records() const {
        const std::scoped_lock lock(mutex_);
        return records_;
    }
    std::vector<TelemetryRecord> Events(const QString& name) const {
        std::vector<TelemetryRecord> found;
        for (const auto& record : Records())
            if (record.RecordKind == TelemetryRecord::Kind::Event && record.Name == name)
                found.push_back(record);
        return found;
    }

    /// If set, the waiting usage events go when its task ends, as they do on the disk.
    std::function<Task<>()> Dropping;
    /// Records that must be stored cannot be, as on a full disk.
    std::atomic<bool> Full = false;

private:
    Task<> DropAsync(std::function<Task<>()> dropping) {
        if (dropping)
            co_await dropping();
        const std::scoped_lock lock(mutex_);
        std::erase_if(records_,
                      [](const TelemetryRecord& record) { return record.RecordKind == TelemetryRecord::Kind::Event; });
    }

    mutable std::mutex mutex_;
    std::vector<TelemetryRecord> records_;
};

/// A network whose changes the test makes.
class SwitchedConnectivity final : public IConnectivity {
public:
    Korvid::NetworkAccess NetworkAccess() const override { return access_; }
    void Change(Korvid::NetworkAccess access) {
        access_ = access;
        ConnectivityChanged.Raise(ConnectivityChangedEventArgs{access});
    }

private:
    std::atomic<Korvid::NetworkAccess> access_ = Korvid::NetworkAccess::Internet;
};

/// A telemetry manager over real settings files, a manual clock and manual timers.
struct TelemetryRig {
    TelemetryRig() { Restart(); }

    void Restart() {
        Manager.reset();
        Manager = TelemetryManager::Create({.Settings = Settings,
                                            .Clock = Clock,
                                            .Channel = Channel,
                                            .Crashes = Crashes,
                                            .GetAuthenticationManager = [this] { return SignIn; },
                                            .ShowCrashReport =
                                                [this] {
                                                    ++CrashQuestions;
                                                    return CrashQuestion ? CrashQuestion() : Task<>();
                                                },
                                            .Connectivity = Connectivity,
                                            .LastLogLines = [] { return TaskFromResult(QStringList()); }});
    }

    /// Lets the background work that the last calls started finish.
    void Settle() {
        for (int round = 0; round < 3; ++round) {
            Await(Manager->LoadedAsync());
            Await(Settings->LoadSettingsAsync<TelemetrySettings>());
            RunQueuedWork();
        }
    }

    template <class T>
    std::optional<T> Stored() {
        return Await(Settings->LoadSettingsAsync<T>());
    }

    ManualTimers Timers;
    QTemporaryDir Folder;
    std::shared_ptr<SettingsStorageProvider> Settings = std::make_shared<SettingsStorageProvider>(Folder.path());
    std::shared_ptr<ManualClock> Clock = std::make_shared<ManualClock>(u"2025-04-13T10:31:10Z");
    std::shared_ptr<RecordingChannel> Channel = std::make_shared<RecordingChannel>();
    std::shared_ptr<SwitchedConnectivity> Connectivity = std::make_shared<SwitchedConnectivity>();
    /// Who the events name as signed in; nobody without one.
    std::shared_ptr<IAuthenticationManager> SignIn;
    /// The crashes of earlier runs, if a test has any.
    std::shared_ptr<IPendingCrashReports> Crashes;
    int CrashQuestions = 0;
    /// Ends when the crash question closes; without one it closes at once.
    std::function<Task<>()> CrashQuestion;
    std::shared_ptr<TelemetryManager> Manager;
};

} // namespace Korvid
