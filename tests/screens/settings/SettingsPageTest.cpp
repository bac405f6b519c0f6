#include "foundation/settings/SettingsStorageProvider.h"
#include "foundation/time/DateTimeService.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/views/INavigationView.h"
#include "screens/settings/SettingsPageProvider.h"
#include "screens/settings/SettingsPageViewModel.h"
#include "support/core/Await.h"
#include "support/ui/TestWindow.h"
#include "telemetry/OtlpLogChannel.h"
#include "telemetry/TelemetryManager.h"
#include "telemetry/TelemetrySettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class SettingsPageTest : public testing::Test {
protected:
    SettingsPageTest() {
        channel = OtlpLogChannel::Create({.QueueFolder = folder.filePath(u"queue"_s)}, nullptr, settings);
        telemetry = TelemetryManager::Create({.Settings = settings,
                                              .Clock = std::make_shared<DateTimeService>(),
                                              .Channel = channel,
                                              .LastLogLines = [] { return TaskFromResult(QStringList()); }});
        Await(telemetry->LoadedAsync());
        provider = std::make_shared<SettingsPageProvider>(telemetry);
    }

    void Open() {
        const auto view =
            Await(provider->GetViewAsync(NavigationUriBuilder(NavigationPageType::SettingsPage).Create()));
        EXPECT_TRUE(view->NavigationLevel().isNull());
        EXPECT_TRUE(view->IsCancelableView());
        window.ShowPage("Tambrel.Screens", "SettingsPageView", view->GetView());
    }

    TelemetryFlag::TelemetryStates StoredFlag() {
        return Await(settings->LoadSettingsAsync<TelemetryFlag>()).value_or(TelemetryFlag()).TelemetryState;
    }

    QTemporaryDir folder;
    TestWindow window;
    std::shared_ptr<SettingsStorageProvider> settings = std::make_shared<SettingsStorageProvider>(folder.path());
    std::shared_ptr<OtlpLogChannel> channel;
    std::shared_ptr<TelemetryManager> telemetry;
    std::shared_ptr<SettingsPageProvider> provider;
};

TEST_F(SettingsPageTest, IsAPopupEntryOfTheMoreMenuBeforeTheInformationPage) {
    EXPECT_EQ(provider->Id(), "settings");
    EXPECT_EQ(provider->Caption(), "Settings");
    EXPECT_EQ(provider->MenuPosition(), -2);
    EXPECT_TRUE(provider->IsPopup());
    EXPECT_FALSE(provider->IsSidebarCapable());
}

TEST_F(SettingsPageTest, TheUsageSwitchStopsAndResumesTrackingAndStoresTheConsent) {
    Await(telemetry->NotifyUserAnalyticsConfirmationAsync(true));
    Open();
    EXPECT_TRUE(window.Property("UsageStatisticSwitch", u"checked"_s).toBool());
    EXPECT_EQ(window.TextOf("usageStatisticsLine"), "Usage statistics will be sent");
    EXPECT_EQ(window.TextOf("crashReportLine"), "Crash report will not be sent automatically");
    window.SaveScreenshot("screens/settings/tracking-on");

    window.Click("UsageStatisticSwitch");
    EXPECT_EQ(window.TextOf("usageStatisticsLine"), "Usage statistics will not be sent");
    WaitUntil([&] { return StoredFlag() == TelemetryFlag::TelemetryStates::Disabled; });
    EXPECT_FALSE(telemetry->IsTrackingEnabled());
    EXPECT_FALSE(channel->IsAnalyticsEnabled());
    EXPECT_FALSE(Await(settings->LoadSettingsAsync<TelemetrySettings>())->IsTrackingEnabled);

    window.Click("UsageStatisticSwitch");
    WaitUntil([&] { return StoredFlag() == TelemetryFlag::TelemetryStates::Accepted; });
    EXPECT_TRUE(telemetry->IsTrackingEnabled());
    EXPECT_TRUE(channel->IsAnalyticsEnabled());
    EXPECT_EQ(window.TextOf("usageStatisticsLine"), "Usage statistics will be sent");
}

TEST_F(SettingsPageTest, AQuickOffAndOnOfTheUsageSwitchEndsWithTrackingOn) {
    Await(telemetry->NotifyUserAnalyticsConfirmationAsync(true));
    Open();
    window.Click("UsageStatisticSwitch");
    window.Click("UsageStatisticSwitch"); // while the "off" is still being stored
    EXPECT_TRUE(window.Property("UsageStatisticSwitch", u"checked"_s).toBool());
    WaitUntil([&] { return StoredFlag() == TelemetryFlag::TelemetryStates::Accepted; });
    EXPECT_TRUE(telemetry->IsTrackingEnabled());
    EXPECT_TRUE(channel->IsAnalyticsEnabled());
    EXPECT_EQ(window.TextOf("usageStatisticsLine"), "Usage statistics will be sent");
}

TEST_F(SettingsPageTest, TheCrashSwitchFollowsAlwaysSendAndTurnsItOff) {
    Open();
    EXPECT_FALSE(window.Property("CrashReportSwitch", u"checked"_s).toBool());
    telemetry->NotifyUserCrashConfirmation(UserConfirmation::AlwaysSend);
    WaitUntil([&] { return window.Property("CrashReportSwitch", u"checked"_s).toBool(); });
    EXPECT_EQ(window.TextOf("crashReportLine"), "Crash report will be sent automatically");

    window.Click("CrashReportSwitch");
    EXPECT_FALSE(telemetry->AutomaticallySendCrashReports());
    EXPECT_EQ(window.TextOf("crashReportLine"), "Crash report will not be sent automatically");
    WaitUntil([&] { return !Await(settings->LoadSettingsAsync<TelemetrySettings>())->AutomaticallySendCrashReports; });
    window.SaveScreenshot("screens/settings/crash-off");
}

} // namespace
} // namespace Korvid
