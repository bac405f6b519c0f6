#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/Cancellation.h"
#include "script_api/search_manager/ISearchTelemetry.h"
#include "sync/facades/ISyncTelemetry.h"
#include "ui/theme/tracking/IUsageTracker.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace Korvid {

class IAuthenticationManager;
class IConnectivity;
class IDateTimeService;
class IPendingCrashReports;
class ISettingsStorageProvider;
class ITelemetryChannel;
class LongTermAnalysis;
class TelemetryAnalyticsWatch;
class TelemetryNetworkExtension;

/// The one way to the crash and usage service: keeps the user's consents, completes usage events with the
/// environment, runs the long-term metrics' send loop, and asks before a crash of an earlier run goes out. Any thread;
/// the consents are atomic and their storage is ordered behind the first load.
class TelemetryManager final : public ITelemetryManager,
                               public ISyncTelemetry,
                               public ISearchTelemetry,
                               public IUsageTracker,
                               public IApplicationEventReceiver,
                               public std::enable_shared_from_this<TelemetryManager> {
public:
    struct Dependencies {
        std::shared_ptr<ISettingsStorageProvider> Settings;
        std::shared_ptr<IDateTimeService> Clock;
        std::shared_ptr<ITelemetryChannel> Channel;
        std::shared_ptr<IPendingCrashReports> Crashes;
        /// Called on the UI thread for each event; may return null before the sign-in exists.
        std::function<std::shared_ptr<IAuthenticationManager>()> GetAuthenticationManager;
        /// Shows the crash-report question on the UI thread.
        std::function<Task<>()> ShowCrashReport;
        /// Its changes become "Network Connectivity" events; start-up asks whether the device is offline. Without one
        /// the manager works all the same and measures nothing of the network access.
        std::shared_ptr<IConnectivity> Connectivity;
        /// The recent log lines, oldest first.
        std::function<Task<QStringList>()> LastLogLines;
    };

    static constexpr std::chrono::minutes AggregationInterval{3};
    /// How many usage events may wait at once for the sign-in to say who is signed in. A sign-in that stalls (its
    /// error screen holds every lookup) would otherwise keep each event of the day in memory; past this, events are
    /// dropped, as one whose lookup fails is, until those waiting have gone.
    static constexpr int MaxEventsAwaitingUser = 1'000;

    /// Starts the stopwatches, the load of the consents and the send loop.
    static std::shared_ptr<TelemetryManager> Create(Dependencies dependencies);
    ~TelemetryManager() override;

    using ITelemetryManager::TrackEvent;

    bool AutomaticallySendCrashReports() const override { return automaticallySendCrashReports_; }
    void SetAutomaticallySendCrashReports(bool value) override;
    bool IsTrackingEnabled() const override { return isTrackingEnabled_; }
    ITelemetryNetworkExtension& NetworkExtension() override;
    void TrackEvent(const QString& name, const Properties& properties,
                    const Properties& privacyRelatedProperties) override;
    void TrackEvent(const QString& name, const QMap<QString, QString>& properties) override {
        TrackEvent(name, properties, {});
    }
    void TrackError(const std::exception_ptr& error, const Properties& properties) override;
    void TrackError(const std::exception_ptr& error) override { TrackError(error, {}); }
    void NotifyUserCrashConfirmation(UserConfirmation confirmation) override;
    Task<> NotifyUserAnalyticsConfirmationAsync(bool choice) override;
    void TestShowCrashReport() override;
    Task<> AskAboutPendingCrashesAsync() override;
    void TrackButton(const QString& id, const QString& obfuscatedId) override;
    void TrackTab(const QString& id, const QString& obfuscatedId, const QString& tabName) override;
    void TrackSwitch(const QString& id, const QString& obfuscatedId, const QString& toggled) override;
    void TrackCheckBox(const QString& id, const QString& obfuscatedId, const QString& checkedStatus) override;
    void TrackCard(const QString& id, const QString& obfuscatedId) override;
    void TrackExternalApp(const QString& name) override;
    std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString& eventName) override;
    void SendStartUpData() override;
    Task<> StopTrackingAsync() override;
    Task<> ResumeTrackingAsync() override;

    void StartReceiving() override;
    Task<> StopReceivingAsync() override;

    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;
    Task<> NotifyApplicationStartupFinishedAsync() override;
    void NotifyApplicationPaused() override;
    void NotifyApplicationResumed() override;
    /// Stops the send loop and the send in flight, while the network is still there to end it.
    void NotifyApplicationClosed() override;

    /// "Tracking Event: " and the name, then each "key: value" joined by a backslash and an "n", on one line: a line
    /// break inside a value is written as that pair too, so that no part of the entry escapes the crash report's
    /// filter.
    static QString CreateLog(const QString& eventName, const Properties& properties,
                             const Properties& privacyRelatedProperties);
    /// The recent log lines for a crash report, without those that carry a usage event's private properties.
    static QString CrashAttachment(const QStringList& lines);
    /// Ends when the consents have been loaded, or found unreadable and left off; never fails.
    Task<> LoadedAsync() const { return loaded_; }

private:
    explicit TelemetryManager(Dependencies dependencies);

    /// What the records beside the consents' own file say about usage statistics.
    struct UsageRecords {
        /// The sign-in's stored answer is yes.
        bool Accepted = false;
        /// One of them says no, or cannot be read.
        bool Refused = false;
        /// The switch of an earlier version is there, to be folded into the consents.
        bool HasOldSwitch = false;
    };

    Task<> LoadSettingsAsync();
    Task<UsageRecords> ReadOtherUsageRecordsAsync() const;
    void SetIsTrackingEnabled(bool value);
    Task<> SaveSettingsAsync();
    Task<> SendEventAsync(QString name, Properties properties);
    Task<> ApplyTrackingChoiceAsync(bool enabled);
    static Task<> SendLongTermAnalysisMetricsAsync(std::weak_ptr<TelemetryManager> weak, CancellationToken token);
    Task<> SendPendingCrashesAsync();
    void ReplaceRuntimeWatch(bool start);

    const Dependencies dependencies_;
    std::shared_ptr<LongTermAnalysis> metrics_;
    std::shared_ptr<TelemetryNetworkExtension> network_;
    std::atomic<bool> automaticallySendCrashReports_ = false;
    std::atomic<bool> isTrackingEnabled_ = false;
    /// Which consents a setter changed before the stored ones were loaded; the load leaves those alone.
    std::atomic<bool> crashConsentSet_ = false;
    std::atomic<bool> trackingConsentSet_ = false;
    /// One crash question at a time; once answered, this run asks no more.
    AsyncMutex crashQuestionMutex_;
    std::atomic<bool> crashesAnswered_ = false;
    std::atomic<int> eventsAwaitingUser_ = 0;
    /// Set by the first event dropped for a full wait, so that one line tells of them all.
    std::atomic<bool> droppingEvents_ = false;
    AsyncMutex settingsMutex_;
    Task<> loaded_;
    AsyncMutex trackingChoiceMutex_;
    std::atomic<quint64> latestTrackingChoice_ = 0;
    std::mutex watchMutex_;
    std::unique_ptr<TelemetryAnalyticsWatch> runtimeWatch_;
    std::unique_ptr<TelemetryAnalyticsWatch> startUpWatch_;
    CancellationSource sendLoop_;
    /// Logs the send loop's token by the manager's name, at its start and at its cancellation.
    CancellationRegistration sendLoopLog_;
    Subscription connectivityChanged_;
};

} // namespace Korvid
