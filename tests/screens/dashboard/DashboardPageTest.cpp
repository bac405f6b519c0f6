/*
 * Shows the dashboard page in a window and checks its texts, layout, keyboard use and reaction to
 * synchronization events. The constructor fills the fakes with one typical state, a test may
 * change it, and Show then builds the model and the page from it. Later changes to the fakes reach
 * the page through the model, mostly after queued work, so tests wait for a text before they check
 * the rest. Expected positions are worked out from the window width, with margins and gaps of 16.
 */
#include "screens/dashboard/DashboardFixture.h"
#include "screens/dashboard/DashboardViewModel.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QAccessible>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using enum ModificationBlockStatus;
using Transfer = IAttachmentHandler::StatusTypes;

/// The dashboard page in the real window, over a synchronization state that the test sets.
class DashboardPageTest : public DashboardFixture, public testing::Test {
protected:
    explicit DashboardPageTest(const TestWindowOptions& options = {.Size = {1000, 700}}) : window(options) {
        // All three count as pending, the failed one because it has a time for its retry.
        SetBlocks({std::make_shared<FakeBlock>(Open), std::make_shared<FakeBlock>(Locked),
                   std::make_shared<FakeBlock>(Failed, clock->Now())});
        // 30 minutes in ticks, from 9:05 to 9:35; the last run lies 15 minutes back, at 8:50.
        syncInfo->Next.Set(clock->Now() + TimeSpan::FromTicks(30 * 60 * 10'000'000LL));
        syncInfo->Last.Set(LastSyncInfo{clock->Now() - TimeSpan::FromTicks(15 * 60 * 10'000'000LL), false});
        // 2,500,000 - 1,000,000 bytes leave the 1.5 MB shown on the download card.
        attachments->Downloads.Set({std::make_shared<FakeTransfer>(Transfer::Synchronizing, 2'500'000, 1'000'000)});
    }

    void Show(const QString& greeting = u"Good Morning, Jane"_s) {
        viewModel = Make<DashboardViewModel>(CreateModel());
        window.ShowPage("Tambrel.Screens", "DashboardPage", viewModel);
        // The name in the greeting arrives asynchronously, so the complete text marks the page as
        // ready. A test in another language has to pass its own greeting, or this waits in vain.
        WaitUntil([&] { return window.TextOf("greeting") == greeting; });
    }

    // Searched for inside the sync button, so that an item of the same name elsewhere on the page
    // is not taken for it.
    QString ButtonCaption() { return window.TextOf(window.Find("caption", window.Find("button_sync"))); }
    QColor ButtonCaptionColor() {
        return window.Find("caption", window.Find("button_sync"))->property("color").value<QColor>();
    }

    // Declared before the window, so the page is taken down before the view model it is bound to.
    std::shared_ptr<DashboardViewModel> viewModel;
    TestWindow window;
};

class DashboardOnPhoneTest : public DashboardPageTest {
protected:
    DashboardOnPhoneTest() : DashboardPageTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(DashboardPageTest, ShowsTheDayTheGreetingAndTheSynchronizationInOneRow) {
    Show();
    EXPECT_EQ(window.TextOf("headerText"), "Today is Monday, March 3rd");
    EXPECT_EQ(window.TextOf("textNextSync"), "Next Sync 9:35 AM");
    EXPECT_EQ(window.TextOf("numberPendingChanges"), "3");
    EXPECT_EQ(window.TextOf("textPendingChanges"), "Pending Changes");
    EXPECT_EQ(window.TextOf("textLastSync"), "Last Successful\r\nToday, 8:50 AM");
    EXPECT_EQ(ButtonCaption(), "Sync Now");
    EXPECT_THAT(window.TextsIn("download"), testing::ElementsAre("Downloads", "1", "1.5 MB left\r\nto transfer"));
    EXPECT_THAT(window.TextsIn("upload"), testing::ElementsAre("Uploads", "0", "Pending"));
    // The error card is the business of another page.
    EXPECT_FALSE(window.IsShown("syncIssue"));

    const QRectF sync = window.BoundsOf("sync");
    const QRectF download = window.BoundsOf("download");
    const QRectF upload = window.BoundsOf("upload");
    EXPECT_EQ(sync.left(), 16);
    EXPECT_EQ(download.top(), sync.top());
    EXPECT_EQ(upload.right(), 1000 - 16);
    // Four columns share what two margins and three gaps leave: (1000 - 32 - 48) / 4 = 230. The
    // sync card spans two columns and the gap between them, 476.
    EXPECT_DOUBLE_EQ(download.width(), (1000 - 32 - 3 * 16) / 4.0);
    EXPECT_DOUBLE_EQ(sync.width(), 2 * download.width() + 16);
    window.SaveInBothThemes(u"dashboard/desktop"_s);
}

TEST_F(DashboardPageTest, StacksTheCardsUpToSevenHundredTwentyWide) {
    Show();
    // The last width that still stacks: the sync card takes 688, and the transfers below share it
    // as (688 - 16) / 2 = 336 each.
    window.Resize({720, 700});
    const QRectF sync = window.BoundsOf("sync");
    const QRectF download = window.BoundsOf("download");
    EXPECT_EQ(sync.width(), 720 - 32);
    EXPECT_EQ(download.top(), sync.bottom() + 32);
    EXPECT_EQ(download.width(), (720 - 32 - 16) / 2);
    EXPECT_EQ(window.BoundsOf("upload").left(), download.right() + 16);

    // One more pixel brings all cards back into one row, and the texts have to survive the change
    // of layout.
    window.Resize({721, 700});
    EXPECT_EQ(window.BoundsOf("download").top(), window.BoundsOf("sync").top());
    EXPECT_EQ(window.TextOf("numberPendingChanges"), "3");
}

TEST_F(DashboardPageTest, FollowsTheSynchronizationAndLocksTheButtonWhileItRuns) {
    // Made before the run starts, so that the minimum running time passes by Advance and not by
    // waiting.
    ManualTimers timers;
    Show();
    const QColor enabled = ButtonCaptionColor();
    EXPECT_EQ(enabled, window.Styles().GetColor(ApplicationStyle::Primary_Intensity400));

    window.Click("button_sync");
    // The fake only counts the request and starts nothing, which is why the test raises the events
    // itself.
    EXPECT_EQ(syncInfo->ManualStarts, 1);
    syncInfo->SynchronizationStarted.Raise();
    WaitUntil([&] { return ButtonCaption() == "Syncing..."; });
    EXPECT_EQ(ButtonCaptionColor(), window.Styles().GetColor(ApplicationStyle::Neutral_Intensity600));
    // The locked button still takes the press without acting on it, so the number of manual starts
    // stays at 1.
    EXPECT_EQ(window.PressTaker("button_sync"), window.Find("button_sync")) << "nothing under it gets the tap";
    EXPECT_EQ(syncInfo->ManualStarts, 1);
    window.SaveScreenshot("dashboard/desktop-syncing");

    SetBlocks({});
    syncInfo->Last.Set(LastSyncInfo{clock->Now(), false});
    syncInfo->SynchronizationFinished.Raise();
    // The page shows a run for at least this long, however soon it finishes; until then the
    // caption would stay at Syncing.
    timers.Advance(SyncStateService::MinimumRunningTime);
    WaitUntil([&] { return ButtonCaption() == "Sync Now"; });
    EXPECT_EQ(window.TextOf("numberPendingChanges"), "0");
    EXPECT_EQ(window.TextOf("textLastSync"), "Last Successful\r\nToday, 9:05 AM");
}

TEST_F(DashboardPageTest, TheKeyboardReachesTheAssistantAndTheSyncButtonByName) {
    Show();
    // The header and the transfer cards take no focus, so these two are the whole round.
    EXPECT_THAT(window.TabOrder(), testing::ElementsAre("assistant", "button_sync"));
    EXPECT_EQ(window.Property("button_sync", "Accessible.name"), "Sync Now");
    EXPECT_EQ(window.Property("button_sync", "Accessible.role").toInt(), int(QAccessible::Button));

    // Round again to the button, and press it.
    window.PressKey(Qt::Key_Tab);
    ASSERT_EQ(window.Window().activeFocusItem()->objectName(), "button_sync");
    window.SaveScreenshot("dashboard/desktop-keyboard");
    window.PressKey(Qt::Key_Return);
    EXPECT_EQ(syncInfo->ManualStarts, 1);
}

TEST_F(DashboardPageTest, ACardThatCannotBeMadeLeavesItsPlaceEmpty) {
    Show();
    // Kept from before the change, to show that the upload card does not move into the place that
    // falls empty.
    const QRectF upload = window.BoundsOf("upload");
    attachments->Downloads.Set({std::make_shared<FakeTransfer>(Transfer(9))});
    window.WaitUntilGone("download");
    EXPECT_EQ(window.BoundsOf("upload"), upload);
}

TEST_F(DashboardOnPhoneTest, StacksTheSyncCardOverTheTransfers) {
    // Set before Show, replacing the constructor's value: 24 hours back is Sunday at the same
    // time, so the weekday appears instead of Today.
    syncInfo->Last.Set(LastSyncInfo{clock->Now() - TimeSpan::FromTicks(24 * 3600 * 10'000'000LL), true});
    Show();
    EXPECT_EQ(window.TextOf("textLastSync"), "Last Successful\r\nSun, 9:05 AM");
    // The two transfer cards begin 32 below the sync card, as in a narrow desktop window.
    EXPECT_EQ(window.BoundsOf("download").top(), window.BoundsOf("sync").bottom() + 32);
    window.SaveInBothThemes(u"dashboard/phone"_s);
}

TEST_F(DashboardOnPhoneTest, KeepsLongTranslationsWithinTheirCards) {
    const Culture german = Culture::Find(u"de-DE"_s).value();
    // Has to come before Show, because the model composes its texts in the culture it finds.
    CultureUtils::InitCultureInfo(german, german, german.Name());
    Show(u"Guten Morgen, Jane"_s);
    EXPECT_EQ(window.TextOf("headerText"), "Heute ist Montag, der 3. März");
    EXPECT_EQ(window.TextOf("textLastSync"), "Zuletzt erfolgreich\r\nHeute, 08:50");
    for (const char* id : {"textPendingChanges", "textLastSync"}) {
        const QQuickItem* label = window.Find(QString::fromLatin1(id));
        // Text that is cut off with an ellipsis would still have the right content, so the
        // truncation is asked for separately.
        EXPECT_FALSE(label->property("truncated").toBool()) << id;
        // The labels must also end at least 16 before the edge of the sync card.
        EXPECT_LE(window.BoundsOf(QString::fromLatin1(id)).right(), window.BoundsOf("sync").right() - 16) << id;
    }
    window.SaveInBothThemes(u"dashboard/phone-german"_s);
}

} // namespace
} // namespace Korvid
