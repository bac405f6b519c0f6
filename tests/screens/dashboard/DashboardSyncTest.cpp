#include "screens/dashboard/DashboardModel.h"
#include "screens/dashboard/DashboardViewModel.h"
#include "screens/dashboard/FakeAuthentication.h"
#include "screens/dashboard/SyncStateFakes.h"
#include "screens/dashboard/state/SyncStateService.h"
#include "support/core/Await.h"
#include "support/core/SmallDisk.h"
#include "support/culture/ScopedCulture.h"
#include "support/devhub/TestBackend.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "support/sync/SyncingDevice.h"
#include "support/ui/TestWindow.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// The dashboard over a real device: its database file, its synchronization against the local backend, and the
/// real window, in which the technician presses the button.
class DashboardSyncTest : public testing::Test {
protected:
    explicit DashboardSyncTest(const TestWindowOptions& options = {.Size = {1000, 700}}) : window(options) {
        device.Install(backend.DataModelVersion());
        signIn->User = AuthenticationUser{.FirstName = u"Jane"_s};
    }

    void SaveSubject(const char* order, const char* subject) {
        device.Data.Save(
            Format("await api.updateAsync(await load('Order', '{}'), {{ Subject: '{}' }})", order, subject));
    }

    /// Once the run that the start begins has ended: a press during it lands on a disabled button, and that run may
    /// have made its requests before a test sets up the hub's answers for the press.
    void ShowDashboard() {
        device.StartApplication();
        WaitUntil([&] { return device.Manager->NextScheduledSync().has_value(); });
        OpenPage();
        WaitUntil([&] { return Pending() == "0" && ButtonEnabled(); });
    }

    /// A new page, with its own state service, as each visit of the dashboard makes.
    void OpenPage() {
        const auto syncState = Make<SyncStateService>(device.Database.Manager(), attachments, device.Manager);
        const auto viewModel = Make<DashboardViewModel>(Make<DashboardModel>(signIn, syncState));
        window.ShowPage("Tambrel.Screens", "DashboardPage", viewModel);
    }

    /// Three edits while the backend cannot be reached, then the button, pressed once it can.
    void SendThreeOfflineEdits(const QString& form) {
        ShowDashboard();

        backend.Faults().Always({}, DevHub::Fault::Disconnect());
        SaveSubject("Order-1", "Drip at the valve");
        SaveSubject("Order-2", "Pump replaced");
        SaveSubject("Order-3", "Filter cleaned");
        WaitUntil([&] { return Pending() == "3"; });
        EXPECT_EQ(window.TextOf("textLastSync"), "Last Successful\r\nToday, 9:05 AM");
        window.SaveScreenshot("dashboard/" + form + "-offline-edits");

        backend.Faults().Clear();
        const LogCapture log;
        window.Click("button_sync");
        WaitUntil([&] { return Pending() == "0" && ButtonCaption() == "Sync Now"; });
        EXPECT_TRUE(log.Contains(LogLevel::Info, "ManualSyncAsync called")) << log.Text();
        EXPECT_THAT(backend.Hub().Blocks(), testing::SizeIs(3));
        EXPECT_FALSE(device.Manager->LastSuccessfulSync()->LastSyncFailed);
        window.SaveScreenshot("dashboard/" + form + "-offline-edits-sent");
    }

    /// A run that finds no room on the disk, then one after the user has made some.
    void FillTheDiskAndFreeIt(const QString& form) {
        ShowDashboard();
        EXPECT_FALSE(window.IsShown("textSyncNotice"));

        // Something to download, on a disk without room for it.
        for (const char* order : {"Order-1", "Order-2", "Order-3"})
            backend.Hub().Update("Order", order, {{"Subject", QString(3'000'000, u'x')}});
        disk.Fill();
        window.Click("button_sync");
        WaitUntil([&] { return window.IsShown("textSyncNotice"); });
        EXPECT_EQ(window.TextOf("textSyncNotice"),
                  "The device's storage is full. Free some space so that synchronization can go on.");
        EXPECT_TRUE(device.Manager->LastSuccessfulSync()->LastSyncFailed);
        window.SaveScreenshot("dashboard/" + form + "-storage-full");

        disk.Free();
        WaitUntil([&] { return ButtonCaption() == "Sync Now"; });
        window.Click("button_sync");
        WaitUntil([&] { return !window.IsShown("textSyncNotice"); });
        EXPECT_FALSE(device.Manager->LastSuccessfulSync()->LastSyncFailed);
    }

    QString Pending() { return window.TextOf("numberPendingChanges"); }
    bool ButtonEnabled() { return window.Property("button_sync", "isEnabled").toBool(); }
    QString ButtonCaption() { return window.TextOf(window.Find("caption", window.Find("button_sync"))); }

    ScopedCulture culture{u"en-US"_s};
    TestBackend backend;
    /// An ordinary folder where no file system can be mounted.
    SmallDisk disk{"64m"};
    SyncingDevice device{disk.Path(), FakeSignIn::At(backend)};
    ScopedService clock{Service::DateTimeService, device.Database.Clock()};
    ScopedService views{Service::ViewServices, std::make_shared<FakeViewServices>()};
    std::shared_ptr<FakeAuthentication> signIn = std::make_shared<FakeAuthentication>();
    std::shared_ptr<FakeAttachmentQueues> attachments = std::make_shared<FakeAttachmentQueues>();
    TestWindow window;
};

class DashboardSyncOnPhoneTest : public DashboardSyncTest {
protected:
    DashboardSyncOnPhoneTest() : DashboardSyncTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(DashboardSyncTest, ThreeEditsMadeOfflineArePendingUntilSyncNowSendsThem) {
    SendThreeOfflineEdits(u"desktop"_s);
}

TEST_F(DashboardSyncOnPhoneTest, ThreeEditsMadeOfflineArePendingUntilSyncNowSendsThem) {
    SendThreeOfflineEdits(u"phone"_s);
}

TEST_F(DashboardSyncTest, APageOpenedDuringARunShowsItRunningUntilItEnds) {
    ShowDashboard();
    DevHub::Gate answer;
    backend.Faults().Next({DevHub::Paths::HubData, "Order"}, DevHub::Fault::Held(answer));
    window.Click("button_sync");
    WaitUntil([&] { return answer.IsReached(); });

    OpenPage();
    EXPECT_EQ(ButtonCaption(), "Syncing...");
    EXPECT_FALSE(ButtonEnabled());

    answer.Open();
    // The caption follows the end of the run; the button follows the end of the press's own task, a moment later.
    WaitUntil([&] { return ButtonCaption() == "Sync Now" && ButtonEnabled(); });
}

TEST_F(DashboardSyncTest, ASynchronizationThatFindsTheDiskFullSaysSoUntilOneSucceeds) {
    if (!disk.IsMounted())
        GTEST_SKIP() << "No file system can be mounted here.";
    FillTheDiskAndFreeIt(u"desktop"_s);
}

TEST_F(DashboardSyncOnPhoneTest, ASynchronizationThatFindsTheDiskFullSaysSoUntilOneSucceeds) {
    if (!disk.IsMounted())
        GTEST_SKIP() << "No file system can be mounted here.";
    FillTheDiskAndFreeIt(u"phone"_s);
}

TEST_F(DashboardSyncTest, ADiskThatTheAttachmentCleanUpLeftShortIsToldUntilItHasRoomAgain) {
    ShowDashboard();
    attachments->DiskShort.Set(true);
    WaitUntil([&] { return window.IsShown("textSyncNotice"); });
    EXPECT_EQ(window.TextOf("textSyncNotice"), "The device is short of storage: files kept for offline use are being "
                                               "removed. Free some space to keep them on the device.");
    window.SaveScreenshot("dashboard/desktop-storage-short");

    attachments->DiskShort.Set(false);
    WaitUntil([&] { return !window.IsShown("textSyncNotice"); });
}

// The office's value that its field cannot hold stops every run. The sync card and the log name its record, field
// and problem, so that the office can mend it, and the card says so until a run succeeds.
TEST_F(DashboardSyncTest, AHubValueThatCannotBeStoredIsNamedOnTheSyncCardUntilTheOfficeMendsIt) {
    ShowDashboard();
    backend.Hub().Update("TimeEntry", "TimeEntry-1", {{"Minutes", "ninety"}});
    const LogCapture log;
    window.Click("button_sync");
    WaitUntil([&] { return window.IsShown("textSyncNotice"); });

    const QString named = "TimeEntry 'TimeEntry-1', field 'Minutes': 'ninety' is not a whole number.";
    EXPECT_EQ(window.TextOf("textSyncNotice"), "The synchronization stops at a value from the hub that this device "
                                               "cannot store: " +
                                                   named + " Please ask the office to correct it.");
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Korvid.HubValueException: The hub sent a value that its field cannot "
                                             "hold: " +
                                                 named))
        << log.Text(LogLevel::Warn).toStdString();
    window.SaveScreenshot("dashboard/desktop-unstorable-value");

    backend.Hub().Update("TimeEntry", "TimeEntry-1", {{"Minutes", 90}});
    WaitUntil([&] { return ButtonCaption() == "Sync Now"; });
    window.Click("button_sync");
    WaitUntil([&] { return !window.IsShown("textSyncNotice"); });
    EXPECT_FALSE(device.Manager->LastSuccessfulSync()->LastSyncFailed);
}

} // namespace
} // namespace Korvid
