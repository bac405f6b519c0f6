#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "foundation/values/Value.h"
#include "framework/observables/Observable.h"
#include "framework/tasks/ThreadAffinity.h"

#include <memory>

namespace Korvid {

class IDateTimeService;
class INotificationProvider;
class ISettingsStorageProvider;

/// The user's choice of extended logging: while it is on, the log takes Trace lines and a system notification with
/// "Send Report" says so. The choice survives a restart and is applied again once start-up has finished; from then on
/// it is `Service::LoggerSettings`. UI thread.
class LoggerSettings final : public IApplicationEventReceiver, public std::enable_shared_from_this<LoggerSettings> {
public:
    /// What is stored of the choice.
    struct LoggerSettingsOptions {
        static constexpr auto SettingsName = "Korvid.Components.Feedback.LoggerSettingsOptions";

        bool IsExtendedLogEnabled = false;
        /// The notification shown for it, 0 for none.
        qint32 NotificationIdTick = 0;

        Value ToValue() const;
        static LoggerSettingsOptions FromValue(const Value& stored);
    };

    LoggerSettings(std::shared_ptr<ISettingsStorageProvider> settings,
                   std::shared_ptr<INotificationProvider> notifications, std::shared_ptr<IDateTimeService> clock);

    /// Observable, so that pages follow a change from anywhere.
    bool IsExtendedLogEnabled() const { return isExtendedLogEnabled_.Get(); }
    /// Switches the log level and the notification, and stores the choice without waiting. The same value again does
    /// nothing.
    void SetIsExtendedLogEnabled(bool value);

    qint32 NotificationIdTick() const {
        thread_.Check();
        return notificationIdTick_;
    }
    /// The id that the next `RemoveNotification` removes; shows and stores nothing.
    void SetNotificationIdTick(qint32 id) {
        thread_.Check();
        notificationIdTick_ = id;
    }
    /// Removes the notification that is shown, if any.
    void RemoveNotification();

    /// Stores the last choice made in this run. Before the first one there is nothing to store, and what an earlier
    /// run stored stays.
    Task<> SaveSettingsAsync();

    /// Makes itself the locator's service and applies the stored choice. Logs its failures.
    Task<> NotifyApplicationStartupFinishedAsync() override;

private:
    void ShowNotification();
    static Task<std::optional<LoggerSettingsOptions>>
    LoadStoredAsync(std::shared_ptr<ISettingsStorageProvider> settings);

    const std::shared_ptr<ISettingsStorageProvider> settings_;
    const std::shared_ptr<INotificationProvider> notifications_;
    const std::shared_ptr<IDateTimeService> clock_;
    Quillmark::Observable<bool> isExtendedLogEnabled_{false};
    qint32 notificationIdTick_ = 0;
    /// What is to be stored, replaced at each change of the choice; none before the first.
    std::optional<LoggerSettingsOptions> loggerSettingsOptions_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
