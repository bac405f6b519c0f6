/*
 * Drives the settings page in a test window, first alone and then inside the shell, and checks
 * that its two switches agree with the telemetry manager and the stored settings. Both fixtures
 * build the manager over a settings store in the fixture's folder and wait for it to load before
 * the page's provider receives it. A tap goes from the switch to the manager and ends in the
 * store, where the tests read it back through the same store object. Storing may finish after the
 * tap returns, so stored values are polled with WaitUntil, while most texts are compared at once.
 */
#include "foundation/settings/SettingsStorageProvider.h"
#include "foundation/time/DateTimeService.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/views/INavigationView.h"
#include "screens/dashboard/DashboardInShellFixture.h"
#include "screens/settings/SettingsPageProvider.h"
#include "screens/settings/SettingsPageViewModel.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "support/ui/WindowForm.h"
#include "telemetry/OtlpLogChannel.h"
#include "telemetry/TelemetryManager.h"
#include "telemetry/TelemetrySettings.h"
#include "ui/theme/tracking/IUsageTracker.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class SettingsPageTest : public testing::Test {
protected:
    SettingsPageTest() {
        channel = OtlpLogChannel::Create({.QueueFolder = folder.filePath(u"queue"_s)}, nullptr);
        telemetry = TelemetryManager::Create({.Settings = settings,
                                              .Clock = std::make_shared<DateTimeService>(),
                                              .Channel = channel,
                                              .LastLogLines = [] { return TaskFromResult(QStringList()); }});
        // Loading ends before the provider gets the manager, so a test changes a loaded state and
        // not one that is still being read.
        Await(telemetry->LoadedAsync());
        provider = std::make_shared<SettingsPageProvider>(telemetry);
    }

    // Asks the provider for the view by its URI, as a navigation would, and hands the view's
    // object to the QML page. The expectations do not stop a test: the page is shown even if one
    // of them fails.
    void Open() {
        const auto view =
            Await(provider->GetViewAsync(NavigationUriBuilder(NavigationPageType::SettingsPage).Create()));
        EXPECT_TRUE(view->NavigationLevel().isNull());
        EXPECT_TRUE(view->IsCancelableView());
        window.ShowPage("Tambrel.Screens", "SettingsPageView", view->GetView());
    }

    // With nothing stored yet this gives the state of a default-constructed flag, so a poll may
    // call it before the first write.
    TelemetryFlag::TelemetryStates StoredFlag() {
        return Await(settings->LoadSettingsAsync<TelemetryFlag>()).value_or(TelemetryFlag()).TelemetryState;
    }

    // Declared before the settings, whose initializer asks for its path. Members go in reverse
    // order, so the fixture lets go of the provider, the manager and the store before the folder
    // is deleted.
    QTemporaryDir folder;
    TestWindow window;
    std::shared_ptr<SettingsStorageProvider> settings = std::make_shared<SettingsStorageProvider>(folder.path());
    std::shared_ptr<OtlpLogChannel> channel;
    std::shared_ptr<TelemetryManager> telemetry;
    std::shared_ptr<SettingsPageProvider> provider;
};

TEST_F(SettingsPageTest, IsAPopupEntryOfTheMoreMenuBeforeTheInformationPage) {
    EXPECT_EQ(provider->Id(), "settings");
    // The shell test below finds the menu entry by this same id.
    EXPECT_EQ(provider->Caption(), "Settings");
    EXPECT_EQ(provider->MenuPosition(), -2);
    EXPECT_TRUE(provider->IsPopup());
    EXPECT_FALSE(provider->IsSidebarCapable());
}

TEST_F(SettingsPageTest, TheUsageSwitchStopsAndResumesTrackingAndStoresTheConsent) {
    // Consent is given before the page opens, so the switch has to start out checked.
    Await(telemetry->NotifyUserAnalyticsConfirmationAsync(true));
    Open();
    EXPECT_TRUE(window.Property("UsageStatisticSwitch", u"checked"_s).toBool());
    EXPECT_EQ(window.TextOf("usageStatisticsLine"), "Usage statistics will be sent");
    // Agreeing to usage statistics leaves crash reports off: the two are separate choices.
    EXPECT_EQ(window.TextOf("crashReportLine"), "Crash report will not be sent automatically");
    window.SaveScreenshot("screens/settings/tracking-on");

    window.Click("UsageStatisticSwitch");
    EXPECT_EQ(window.TextOf("usageStatisticsLine"), "Usage statistics will not be sent");
    WaitUntil([&] { return StoredFlag() == TelemetryFlag::TelemetryStates::Disabled; });
    // Checked without a further wait: once the flag reads Disabled, the manager and the separately
    // stored TelemetrySettings have to be off as well.
    EXPECT_FALSE(telemetry->IsTrackingEnabled());
    EXPECT_FALSE(Await(settings->LoadSettingsAsync<TelemetrySettings>())->IsTrackingEnabled);

    window.Click("UsageStatisticSwitch");
    WaitUntil([&] { return StoredFlag() == TelemetryFlag::TelemetryStates::Accepted; });
    EXPECT_TRUE(telemetry->IsTrackingEnabled());
    EXPECT_EQ(window.TextOf("usageStatisticsLine"), "Usage statistics will be sent");
}

TEST_F(SettingsPageTest, AQuickOffAndOnOfTheUsageSwitchEndsWithTrackingOn) {
    Await(telemetry->NotifyUserAnalyticsConfirmationAsync(true));
    Open();
    window.Click("UsageStatisticSwitch");
    window.Click("UsageStatisticSwitch"); // while the "off" is still being stored
    // Two taps on a checked switch bring it back to checked. The write begun by the first must not
    // set the switch back after the second.
    EXPECT_TRUE(window.Property("UsageStatisticSwitch", u"checked"_s).toBool());
    WaitUntil([&] { return StoredFlag() == TelemetryFlag::TelemetryStates::Accepted; });
    EXPECT_TRUE(telemetry->IsTrackingEnabled());
    EXPECT_EQ(window.TextOf("usageStatisticsLine"), "Usage statistics will be sent");
}

TEST_F(SettingsPageTest, TheCrashSwitchFollowsAlwaysSendAndTurnsItOff) {
    Open();
    EXPECT_FALSE(window.Property("CrashReportSwitch", u"checked"_s).toBool());
    // The change comes from the manager and not from the page, so the open page has to follow it
    // by itself; hence the wait for the switch.
    telemetry->NotifyUserCrashConfirmation(UserConfirmation::AlwaysSend);
    WaitUntil([&] { return window.Property("CrashReportSwitch", u"checked"_s).toBool(); });
    EXPECT_EQ(window.TextOf("crashReportLine"), "Crash report will be sent automatically");

    window.Click("CrashReportSwitch");
    // The manager and the line change with the tap, while the stored value may lag and is polled
    // below.
    EXPECT_FALSE(telemetry->AutomaticallySendCrashReports());
    EXPECT_EQ(window.TextOf("crashReportLine"), "Crash report will not be sent automatically");
    WaitUntil([&] { return !Await(settings->LoadSettingsAsync<TelemetrySettings>())->AutomaticallySendCrashReports; });
    window.SaveScreenshot("screens/settings/crash-off");
}

/// The page from the shell's more menu, with the telemetry manager counting the taps of the menu's entries.
class SettingsInShellTest : public DashboardInShellFixture, public testing::TestWithParam<WindowForm> {
protected:
    // GetParam() is static in GoogleTest, so it can be used here although the TestWithParam base
    // is built only after the shell fixture.
    SettingsInShellTest() : DashboardInShellFixture(GetParam().Window) {
        channel = OtlpLogChannel::Create({.QueueFolder = folder.filePath(u"queue"_s)}, nullptr);
        telemetry =
            TelemetryManager::Create({.Settings = settings, .Clock = clock, .Channel = channel, .LastLogLines = [] {
                                          return TaskFromResult(QStringList());
                                      }});
        Await(telemetry->LoadedAsync());
        // Tracking is on before the tracker is installed and the shell appears, so the tests start
        // with taps being recorded.
        Await(telemetry->NotifyUserAnalyticsConfirmationAsync(true));
        tracker.emplace(Service::UsageTracker, telemetry);
        provider = std::make_shared<SettingsPageProvider>(telemetry);
        navigation->RegisterMainViewContentProvider(provider);
        ShowShell({provider});
        Await(dashboard->ShowDialogAsync());
        WaitUntil([&] { return window.IsShown("greeting"); });
    }

    void OpenSettings() {
        OpenMoreMenu();
        window.Click("settings");
        // The menu and the navigation take their time; a tap on the switch before it is shown
        // would miss it.
        WaitUntil([&] { return window.IsShown("UsageStatisticSwitch"); });
    }
    void CloseSettings() {
        // The button is looked up within the page, as another page of the shell may have a back
        // button of the same name. Waiting for the page to go lets the next tap reach what lies
        // beneath.
        window.Click(window.Find("backButton", window.Find("SettingsPage")));
        window.WaitUntilGone("SettingsPage");
    }
    TelemetryFlag::TelemetryStates StoredFlag() {
        return Await(settings->LoadSettingsAsync<TelemetryFlag>()).value_or(TelemetryFlag()).TelemetryState;
    }
    // Both conditions must hold for one and the same line. The id may stand anywhere in it, so
    // "item1" would also match a line about "item12"; choose ids that do not contain each other.
    static bool Tracked(const LogCapture& log, const QString& id) {
        return std::ranges::any_of(log.Messages(LogLevel::Info), [&](const QString& line) {
            return line.startsWith(u"Tracking Event: Buttons"_s) && line.contains(id);
        });
    }

    std::shared_ptr<SettingsStorageProvider> settings = std::make_shared<SettingsStorageProvider>(folder.path());
    std::shared_ptr<OtlpLogChannel> channel;
    std::shared_ptr<TelemetryManager> telemetry;
    // Optional because the manager it installs exists only once the constructor's body has run.
    // Declared after the manager, it is destroyed first and so gives up the service slot while the
    // fixture still holds the manager.
    std::optional<ScopedService> tracker;
    std::shared_ptr<SettingsPageProvider> provider;
};

TEST_P(SettingsInShellTest, UsageStatisticsOffStopsTheRecordsOfTapsUntilSwitchedOnAgain) {
    OpenSettings();
    EXPECT_EQ(window.TextOf("title"), "Settings");
    EXPECT_EQ(window.TextOf("usageStatisticsLine"), "Usage statistics will be sent");
    window.SaveInBothThemes(u"settings/"_s + GetParam().Name + u"-usage-on"_s);

    window.Click("UsageStatisticSwitch");
    EXPECT_EQ(window.TextOf("usageStatisticsLine"), "Usage statistics will not be sent");
    WaitUntil([&] { return StoredFlag() == TelemetryFlag::TelemetryStates::Disabled; });
    EXPECT_FALSE(Await(settings->LoadSettingsAsync<TelemetrySettings>())->IsTrackingEnabled);
    CloseSettings();

    // Capturing starts only after tracking has been switched off, so records of the earlier taps
    // cannot match.
    const LogCapture log(LogLevel::Info);
    window.Click("item1");
    OpenSettings();
    window.Click("UsageStatisticSwitch");
    WaitUntil([&] { return StoredFlag() == TelemetryFlag::TelemetryStates::Accepted; });
    CloseSettings();
    window.Click("item2");
    // Waiting for the later tap gives the absence of the earlier one its meaning: item2 has
    // reached the log, so recording works again, and a record of item1 would have been due before
    // it.
    WaitUntil([&] { return Tracked(log, u"item2"_s); });
    EXPECT_FALSE(Tracked(log, u"item1"_s)) << log.Text();
}

TEST_P(SettingsInShellTest, TheCrashSwitchAndItsLineFollowAlwaysSend) {
    // Set before the page opens, so here the switch must take its state from the manager on
    // opening and not from a change it is told of.
    telemetry->NotifyUserCrashConfirmation(UserConfirmation::AlwaysSend);
    OpenSettings();
    EXPECT_TRUE(window.Property("CrashReportSwitch", u"checked"_s).toBool());
    EXPECT_EQ(window.TextOf("crashReportLine"), "Crash report will be sent automatically");
    const QRectF page = window.BoundsOf("SettingsPage");
    // Keeps at least 20 units free at the right: on a page ending at 390, the switch may reach
    // 370.
    EXPECT_LE(window.BoundsOf("CrashReportSwitch").right(), page.right() - 20);
    // The usage line must end above the crash label; the added 1 allows for an overlap of less
    // than one unit from rounding.
    EXPECT_LT(window.BoundsOf("usageStatisticsLine").bottom(), window.BoundsOf("crashReportLabel").top() + 1);
    window.SaveInBothThemes(u"settings/"_s + GetParam().Name + u"-crash-on"_s);
    // Left open, as a window closed over the page leaves it: the test's exit must not hang.
}

// The empty first argument leaves the suite's name without a prefix. Each TEST_P of the suite runs
// twice, once per form.
INSTANTIATE_TEST_SUITE_P(, SettingsInShellTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {1280, 800}}},
                                         WindowForm{u"phone"_s, {.Size = {390, 800}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
