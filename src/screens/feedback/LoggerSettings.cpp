/*
 * Switches log level, notification and stored options together, with `SetIsExtendedLogEnabled` as
 * the one path for the user's choice and for the one restored at start-up. The setter records the
 * options before it starts a save that is not awaited. `notificationIdTick_` links the steps: it
 * names the notification to remove and is stored so that a later run can remove it too.
 */
#include "screens/feedback/LoggerSettings.h"

#include "foundation/logging/Log.h"
#include "foundation/logging/Logger.h"
#include "foundation/services/Service.h"
#include "foundation/settings/ISettingsStorageProvider.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/IDateTimeService.h"
#include "platform/notifications/INotificationProvider.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

constexpr auto EnabledKey = "IsExtendedLogEnabled";
constexpr auto NotificationKey = "NotificationIdTick";

} // namespace

Value LoggerSettings::LoggerSettingsOptions::ToValue() const {
    return ValueMap{{EnabledKey, IsExtendedLogEnabled}, {NotificationKey, NotificationIdTick}};
}

LoggerSettings::LoggerSettingsOptions LoggerSettings::LoggerSettingsOptions::FromValue(const Value& stored) {
    const Value id = stored[NotificationKey];
    // A missing flag reads as off, and an id that is absent or no number as 0, which stands for no
    // notification.
    return {.IsExtendedLogEnabled = stored[EnabledKey].BoolOr(false),
            .NotificationIdTick = id.IsNumber() ? qint32(id.AsInt64()) : 0};
}

LoggerSettings::LoggerSettings(std::shared_ptr<ISettingsStorageProvider> settings,
                               std::shared_ptr<INotificationProvider> notifications,
                               std::shared_ptr<IDateTimeService> clock)
    : settings_(std::move(settings)), notifications_(std::move(notifications)), clock_(std::move(clock)) {}

void LoggerSettings::SetIsExtendedLogEnabled(bool value) {
    thread_.Check();
    // Also ends a start-up whose stored choice is off: the switch begins off, so nothing is saved
    // again.
    if (value == isExtendedLogEnabled_.Get())
        return;
    if (value) {
        Logger::SetMinimumSensitiveLogLevel();
        // One of an earlier run is replaced, not joined by a second.
        if (notificationIdTick_ != 0)
            RemoveNotification();
        // Keeps the low 32 bits of the clock: 4294967301 ticks give 5 and 4294967295 give -1, so
        // an id may be negative.
        notificationIdTick_ = qint32(quint32(quint64(clock_->Now().ClockTicks())));
        ShowNotification();
    } else {
        Logger::SetDefaultLogLevel();
        RemoveNotification();
    }
    // Built after both branches, so it holds the new id or the 0 that `RemoveNotification` left;
    // the save below reads it.
    loggerSettingsOptions_ =
        LoggerSettingsOptions{.IsExtendedLogEnabled = value, .NotificationIdTick = notificationIdTick_};
    isExtendedLogEnabled_.Set(value);
    // The settings storage keeps the order of the saves, so the last choice is the one stored.
    Detach(SaveSettingsAsync());
}

Task<> LoggerSettings::SaveSettingsAsync() {
    thread_.Check();
    // An empty file in place of none would lose a stored "on" before start-up has applied it.
    if (!loggerSettingsOptions_)
        return []() -> Task<> { co_return; }();
    return settings_->SaveSettingsAsync(*loggerSettingsOptions_);
}

void LoggerSettings::RemoveNotification() {
    thread_.Check();
    if (notifications_)
        notifications_->DisposeNotification(notificationIdTick_);
    notificationIdTick_ = 0;
}

void LoggerSettings::ShowNotification() {
    if (!notifications_)
        return;
    // `HandlerName` must equal `SendLogActionHandler::HandlerName`, the name that handler answers
    // to; it does not read `Data`.
    const NotificationButton sendReport{.Icon = QString(Icon::BulbOn),
                                        .Label = Texts::General(u"ExtendedLogEnabledNotificationBtn_Title"_s),
                                        .HandlerName = u"sendLog"_s,
                                        .Data = u"data"_s};
    // Not awaited: a notification that the desktop refuses does not undo the choice.
    Detach([](Task<std::shared_ptr<ISystemNotification>> shown) -> Task<> {
        // The task comes as a parameter, which the coroutine's frame keeps; a capture would die
        // with the temporary lambda while the coroutine is still suspended.
        co_await shown;
    }(notifications_->ShowSystemNotificationAsync({.Title = Texts::General(u"ExtendedLogEnabledNotification_Title"_s),
                                                                .Text = Texts::General(
                                                                    u"ExtenedLogEnabledNotification_Text"_s),
                                                                .Id = notificationIdTick_,
                                                                .Buttons = {sendReport}})));
}

Task<std::optional<LoggerSettings::LoggerSettingsOptions>>
LoggerSettings::LoadStoredAsync(std::shared_ptr<ISettingsStorageProvider> settings) {
    try {
        co_return co_await settings->LoadSettingsAsync<LoggerSettingsOptions>();
    } catch (...) {
        // Logged where the load failed, then once more where start-up gives the choice up.
        Log::LogErrorException(std::current_exception());
        // Rethrown, since an empty result would pass for nothing stored.
        throw;
    }
}

Task<> LoggerSettings::NotifyApplicationStartupFinishedAsync() {
    thread_.Check();
    try {
        // Set before the load is awaited, so the service is there even when loading fails.
        // `shared_from_this` needs an owning `shared_ptr`.
        Service::LoggerSettings.Set(shared_from_this());
        const std::optional<LoggerSettingsOptions> stored = co_await LoadStoredAsync(settings_);
        if (stored) {
            // Must precede the setter: with 42 stored and the choice on, the setter removes 42
            // before it shows a new one.
            notificationIdTick_ = stored->NotificationIdTick;
            SetIsExtendedLogEnabled(stored->IsExtendedLogEnabled);
        }
    } catch (...) {
        Log::LogErrorException(std::current_exception());
    }
}

} // namespace Korvid
