/*
 * Tests the choice for extended logging without a window. Switching it on lets trace messages
 * through, shows a notification and stores the choice together with the notification's id;
 * switching it off undoes all of this. Start plays one run of the application: it builds new
 * settings over the same storage and runs their start-up, so a second call amounts to a restart.
 * Stored reads back what has been saved so far. Notifications go to a recording fake, except in
 * one test that puts the real provider before a fake desktop on a private bus.
 */
#include "screens/feedback/LoggerSettings.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/settings/SettingsStorageProvider.h"
#include "platform/FakeNotificationServer.h"
#include "platform/PrivateBus.h"
#include "platform/notifications/NotificationProvider.h"
#include "screens/feedback/RecordingNotifications.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "support/time/ManualClock.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using Options = LoggerSettings::LoggerSettingsOptions;
using testing::ElementsAre;

/// The choice over a real settings folder, a clock that moves only on request and a desktop that keeps the
/// notifications.
class ExtendedLogging : public testing::Test {
protected:
    // Start-up registers the settings in a global slot that outlives the fixture, so the next test
    // would find them there.
    ~ExtendedLogging() override { Service::LoggerSettings.Reset(); }

    std::shared_ptr<LoggerSettings> Start() {
        Service::LoggerSettings.Reset();
        // Storage, notifications and clock are shared between runs while the settings object is
        // new, so a choice reaches the next run only by having been saved.
        auto settings = std::make_shared<LoggerSettings>(storage, notifications, clock);
        Await(settings->NotifyApplicationStartupFinishedAsync());
        return settings;
    }

    std::optional<Options> Stored() {
        // After the saves that nobody awaited.
        return Await(storage->LoadSettingsAsync<Options>());
    }

    QTemporaryDir folder;
    std::shared_ptr<SettingsStorageProvider> storage = std::make_shared<SettingsStorageProvider>(folder.path());
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(u"2026-12-29T14:00:00Z");
    LogCapture log{LogLevel::Info};
};

TEST_F(ExtendedLogging, SwitchingOnLogsTraceAndShowsOneNotificationUntilSwitchedOff) {
    const auto settings = Start();
    EXPECT_EQ(Service::LoggerSettings.Get(), settings);
    EXPECT_FALSE(settings->IsExtendedLogEnabled()) << "Nothing stored: off.";
    EXPECT_TRUE(notifications->Shown.isEmpty());

    settings->SetIsExtendedLogEnabled(true);
    settings->SetIsExtendedLogEnabled(true);
    ASSERT_EQ(notifications->Shown.size(), 1) << "The same value again does nothing.";
    const SystemNotificationContent& shown = notifications->Shown[0];
    EXPECT_EQ(shown.Title, u"Extended Log Enabled");
    EXPECT_EQ(shown.Text, u"Log is changed to verbose");
    ASSERT_EQ(shown.Buttons.size(), 1);
    EXPECT_EQ(shown.Buttons[0].Label, u"Send Report");
    EXPECT_EQ(shown.Buttons[0].HandlerName, u"sendLog");
    EXPECT_EQ(shown.Buttons[0].Icon, u"Korvid.svg.icons.Bulb_On.svg");
    const qint32 id = settings->NotificationIdTick();
    // Zero is the value for "no notification", as the checks after switching off show.
    EXPECT_NE(id, 0);
    EXPECT_EQ(shown.Id, id);
    // The id is the low 32 bits of the tick count read as a signed number, so it may be negative:
    // low bits of 0x00000005 give 5, and 0xFFFFFFFF gives -1.
    EXPECT_EQ(id, qint32(quint32(quint64(clock->Now().ClockTicks()))));
    Log::LogTrace("a detail");
    // The trace line gets through only because the switch lowered the level; after switching off,
    // the next one is dropped.
    EXPECT_TRUE(log.Contains("a detail")) << log.Text().toStdString();
    const std::optional<Options> on = Stored();
    ASSERT_TRUE(on);
    EXPECT_TRUE(on->IsExtendedLogEnabled);
    EXPECT_EQ(on->NotificationIdTick, id);

    settings->SetIsExtendedLogEnabled(false);
    EXPECT_TRUE(notifications->Open.empty());
    EXPECT_EQ(settings->NotificationIdTick(), 0);
    Log::LogTrace("another detail");
    EXPECT_FALSE(log.Contains("another detail"));
    const std::optional<Options> off = Stored();
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->IsExtendedLogEnabled);
    EXPECT_EQ(off->NotificationIdTick, 0);
}

TEST_F(ExtendedLogging, AfterARestartTheChoiceReturnsUnderANewNotificationAndTheOldOneGoes) {
    // Never switched off again, as when the application ends with extended logging on: the choice
    // is stored and the notification is still open when the next run starts.
    Start()->SetIsExtendedLogEnabled(true);
    const qint32 first = notifications->Shown[0].Id.value();
    Log::SetMinLogLevel(LogLevel::Info); // a new run starts at the default level

    // The id is taken from the clock, which stands still unless told to move. Without this step
    // both runs would arrive at the same id.
    clock->Advance(TimeSpan::FromSeconds(90));
    const auto again = Start();
    EXPECT_TRUE(again->IsExtendedLogEnabled());
    ASSERT_EQ(notifications->Shown.size(), 2);
    const qint32 second = again->NotificationIdTick();
    EXPECT_NE(second, first);
    // The new run has disposed of the first notification, although it can know that id only from
    // storage.
    EXPECT_THAT(notifications->Open, ElementsAre(second));
    EXPECT_EQ(Stored()->NotificationIdTick, second);
    Log::LogTrace("after the restart");
    EXPECT_TRUE(log.Contains("after the restart"));
}

TEST_F(ExtendedLogging, AfterARestartTheDesktopShowsOnlyTheNewNotification) {
    PrivateBus bus;
    FakeNotificationServer desktop;
    bus.Offer(u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s, desktop);
    // Each call builds a provider as a new process would, over the same storage and bus, so the
    // second learns of the first one's notification only from what was saved.
    const auto run = [&] {
        return std::make_shared<NotificationProvider>(
            [] { return std::vector<std::shared_ptr<ISystemNotificationButtonHandler>>(); },
            [] { return std::vector<std::shared_ptr<ISystemNotificationConversationHandler>>(); }, storage, bus.Client);
    };
    auto provider = run();
    {
        auto first = std::make_shared<LoggerSettings>(storage, provider, clock);
        Await(first->NotifyApplicationStartupFinishedAsync());
        first->SetIsExtendedLogEnabled(true);
    }
    // Nobody awaits the saving of the shown notifications. Restarting before the entry is stored
    // would leave the next provider without the record of the old notification.
    WaitUntil([&] {
        const auto kept = Await(storage->LoadSettingsAsync<ShownNotifications>());
        return kept && kept->Entries.size() == 1;
    });
    // The only entry so far, copied because the next run adds another one to the map.
    const uint old = desktop.Notifications.begin()->first;
    Log::SetMinLogLevel(LogLevel::Info);

    clock->Advance(TimeSpan::FromSeconds(90));
    // Released before the next one is built. The assignment alone would construct the new provider
    // while the old one was still alive, and the two runs would overlap.
    provider.reset();
    provider = run();
    Service::LoggerSettings.Reset();
    const auto again = std::make_shared<LoggerSettings>(storage, provider, clock);
    Await(again->NotifyApplicationStartupFinishedAsync());
    // The server keeps closed notifications in its map, so the count reaches 2 although one of
    // them is gone from the desktop.
    WaitUntil([&] { return desktop.Notifications.size() == 2 && !desktop.Closed.empty(); });
    EXPECT_EQ(desktop.Closed, std::vector<uint>{old});
    EXPECT_EQ(desktop.Notifications.rbegin()->second.Summary, u"Extended Log Enabled"_s);
}

TEST_F(ExtendedLogging, SavingBeforeAChoiceKeepsTheStoredOneAndAfterItStoresTheLast) {
    Await(storage->SaveSettingsAsync(Options{.IsExtendedLogEnabled = true, .NotificationIdTick = 41}));
    Service::LoggerSettings.Reset();
    // Not made through Start, whose start-up would load the stored choice: this object has neither
    // loaded nor chosen anything when it is asked to save.
    const auto settings = std::make_shared<LoggerSettings>(storage, notifications, clock);
    Await(settings->SaveSettingsAsync());
    ASSERT_TRUE(Stored());
    EXPECT_TRUE(Stored()->IsExtendedLogEnabled) << "Nothing chosen yet: the earlier run's choice stays.";

    settings->SetNotificationIdTick(41);
    EXPECT_TRUE(notifications->Shown.isEmpty()) << "Setting the id alone shows nothing.";
    // Works from the id alone: 41 is disposed of although this object never showed it, and the id
    // then returns to 0.
    settings->RemoveNotification();
    EXPECT_EQ(settings->NotificationIdTick(), 0);
    EXPECT_EQ(notifications->Disposed, std::vector<qint32>{41});

    settings->SetIsExtendedLogEnabled(true);
    Await(settings->SaveSettingsAsync());
    // Now that a choice has been made, saving replaces the stored 41 with the id of the
    // notification just shown.
    EXPECT_EQ(Stored()->NotificationIdTick, settings->NotificationIdTick());
}

TEST_F(ExtendedLogging, AStoredChoiceThatCannotBeReadLeavesItOffAndIsLogged) {
    {
        ASSERT_TRUE(QDir().mkpath(folder.filePath(u"settings"_s)));
        // The place where the storage provider looks for these options. The enclosing block closes
        // the file, so its text is on disk before Start reads it.
        QFile broken(folder.filePath(u"settings/"_s + QString::fromLatin1(Options::SettingsName) + u".json"_s));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("{not json");
    }
    const auto settings = Start();
    EXPECT_FALSE(settings->IsExtendedLogEnabled());
    EXPECT_TRUE(notifications->Shown.isEmpty());
    EXPECT_EQ(Service::LoggerSettings.Get(), settings) << "A failed load still makes it the service.";
    // Once where the load fails and once where start-up gives up on it.
    EXPECT_EQ(log.Messages(LogLevel::Error).filter(u"Unexpected token when reading JSON"_s).size(), 2)
        << log.Text().toStdString();
}

} // namespace
} // namespace Korvid
