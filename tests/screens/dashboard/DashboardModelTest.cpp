/*
 * Checks the texts, numbers and colors that the dashboard model offers, without any window. Tests
 * set the fakes and the clock, let queued work run where the model reacts asynchronously, and read
 * the cards again. Time has two independent parts here: the manual clock says what time it is, and
 * the manual timers decide when the model looks at it. A test that follows the minutes has to move
 * both, the clock first.
 */
#include "screens/dashboard/DashboardFixture.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;
using enum ModificationBlockStatus;

class DashboardModelTest : public DashboardFixture, public testing::Test {
protected:
    DateTime Local(const char* clockTime) const {
        const QDateTime parsed = QDateTime::fromString(QString::fromLatin1(clockTime), Qt::ISODate);
        // A DateTime counts ticks of 100 nanoseconds, 10,000 to the millisecond: 09:35 is
        // 34,500,000 ms and so 345,000,000,000 ticks. The time is taken as local to the clock's
        // zone.
        return clock->FromLocal(parsed.date(), TimeSpan::FromTicks(parsed.time().msecsSinceStartOfDay() * 10'000LL));
    }
};

TEST_F(DashboardModelTest, GreetsByTheHourAndByFirstName) {
    // Pairs on either side of each change at 5, 12 and 18 o'clock; the night up to 04:59 still
    // counts as evening.
    const std::pair<const char*, const char*> hours[] = {
        {"2025-03-03T04:59", "Good Evening"},   {"2025-03-03T05:00", "Good Morning"},
        {"2025-03-03T11:59", "Good Morning"},   {"2025-03-03T12:00", "Good Afternoon"},
        {"2025-03-03T17:59", "Good Afternoon"}, {"2025-03-03T18:00", "Good Evening"},
    };
    for (const auto& [time, greeting] : hours)
        EXPECT_EQ(DashboardModel::GetGreeting(Local(time)), greeting) << time;

    const auto model = CreateModel();
    // The user is read asynchronously, so the greeting is checked with the name only after the
    // queue has run.
    RunQueuedWork();
    EXPECT_EQ(model->Header(), "Today is Monday, March 3rd");
    EXPECT_EQ(model->Greeting(), "Good Morning, Jane");

    signIn->User->FirstName = u"  "_s;
    EXPECT_EQ(CreateModel()->Greeting(), "Good Morning");
    signIn->User.reset();
    EXPECT_EQ(CreateModel()->Greeting(), "Good Morning");
}

TEST_F(DashboardModelTest, WritesTheDaysSuffixInEnglishOnly) {
    // 11, 12 and 13 take "th" in spite of their last digit, while 21, 22, 23 and 31 follow it
    // again.
    const std::pair<int, const char*> days[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"}, {12, "th"},
                                                {13, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {31, "st"}};
    for (const auto& [day, suffix] : days)
        EXPECT_EQ(DashboardModel::GetEnglishDaySuffix(clock->FromLocal(QDate(2025, 1, day))), suffix) << day;

    const Culture german = Culture::Find(u"de-DE"_s).value();
    // Switched before the model is made, since the header is composed from the current culture;
    // the German pattern has a full stop after the day and no suffix.
    CultureUtils::InitCultureInfo(german, german, german.Name());
    EXPECT_EQ(CreateModel()->Header(), "Heute ist Montag, der 3. März");
}

TEST_F(DashboardModelTest, FollowsTheClockMinuteByMinute) {
    // In place before the model is made, so that the model's minute timer is one that the test can
    // advance.
    ManualTimers timers;
    clock->Set(Local("2025-03-03T23:59:30"));
    const auto model = CreateModel();
    EXPECT_EQ(model->Header(), "Today is Monday, March 3rd");

    // 60 seconds in ticks take 23:59:30 to 00:00:30 on the next day. The model does not notice
    // until its timer fires.
    clock->Advance(TimeSpan::FromTicks(60 * 10'000'000LL));
    timers.Advance(DashboardModel::GreetingInterval);
    EXPECT_EQ(model->Header(), "Today is Tuesday, March 4th");
    EXPECT_EQ(model->Greeting(), "Good Evening, Jane");
}

TEST_F(DashboardModelTest, AMinuteWhoseUserCannotBeReadLeavesTheGreetingToTheNext) {
    ManualTimers timers;
    const auto model = CreateModel();
    RunQueuedWork();
    signIn->IsUnreadable = true;
    clock->Set(Local("2025-03-03T12:00"));
    timers.Advance(DashboardModel::GreetingInterval);
    // A successful read at 12:00 would have said Good Afternoon, so the old text shows that the
    // failed minute changed nothing.
    EXPECT_EQ(model->Greeting(), "Good Morning, Jane");

    signIn->IsUnreadable = false;
    clock->Set(Local("2025-03-03T18:00"));
    timers.Advance(DashboardModel::GreetingInterval);
    // Also proves that the failure did not stop the timer: the next minute is followed as usual.
    EXPECT_EQ(model->Greeting(), "Good Evening, Jane");
}

TEST_F(DashboardModelTest, AMinuteWhoseUserIsReadSlowlyGivesWayToTheNext) {
    ManualTimers timers;
    const auto model = CreateModel();
    RunQueuedWork();
    const TaskCompletionSource<> slowRead;
    // Keeps the next read of the user waiting until slowRead is completed.
    signIn->Held = slowRead;
    // One minute before noon, so the held update belongs to Good Morning and can be told apart
    // from the one after it.
    clock->Set(Local("2025-03-03T11:59"));
    timers.Advance(DashboardModel::GreetingInterval);
    // Only the read already under way stays held; the one of the next minute goes through.
    signIn->Held.reset();
    clock->Set(Local("2025-03-03T12:00"));
    timers.Advance(DashboardModel::GreetingInterval);
    EXPECT_EQ(model->Greeting(), "Good Afternoon, Jane");

    // The older read now ends after the newer one. Were its result still applied, the greeting
    // would fall back to Good Morning.
    slowRead.SetCompleted();
    RunQueuedWork();
    EXPECT_EQ(model->Greeting(), "Good Afternoon, Jane");
}

TEST_F(DashboardModelTest, AModelThatIsGoneNoLongerFollowsTheClock) {
    ManualTimers timers;
    {
        const auto model = CreateModel();
        RunQueuedWork();
        // Exactly one timer is pending, so the empty list after the scope means that the model
        // took its own timer with it.
        EXPECT_THAT(timers.PendingDelays(), testing::ElementsAre(DashboardModel::GreetingInterval));
    }
    EXPECT_THAT(timers.PendingDelays(), testing::IsEmpty());
    // With the model destroyed, a callback left behind would run here on a dead object.
    timers.Advance(DashboardModel::GreetingInterval);
}

TEST_F(DashboardModelTest, TellsWhatIsLeftToTransferInDecimalUnits) {
    // Units go by 1000 and the text keeps at most two decimals: 1,234,567 B is 1.23 MB. The unit
    // is chosen before rounding, so 999,999 B gives 999.999 KB and reads as 1000 KB, not 1 MB. PB
    // is the largest unit, hence 9223.37 PB for the highest qint64. Zero and negative amounts read
    // as Pending.
    const std::pair<qint64, const char*> amounts[] = {
        {0, "Pending"},
        {-400, "Pending"},
        {999, "999 B left\r\nto transfer"},
        {1500, "1.5 KB left\r\nto transfer"},
        {1000000, "1 MB left\r\nto transfer"},
        {1234567, "1.23 MB left\r\nto transfer"},
        {999'999, "1000 KB left\r\nto transfer"},
        {3'000'000'000'000'000, "3 PB left\r\nto transfer"},
        {std::numeric_limits<qint64>::max(), "9223.37 PB left\r\nto transfer"},
    };
    for (const auto& [bytes, text] : amounts)
        EXPECT_EQ(DashboardModel::GetTransferMessage(bytes), text) << bytes;
}

TEST_F(DashboardModelTest, ASyncCardBeforeAnyRunHasEmptyTimes) {
    // No times have been set on the sync info, so the caption ends in its blank and the right text
    // in its line break.
    const auto card = CreateModel()->Sync();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Icon, "Korvid.svg.icons.Sync.svg");
    EXPECT_EQ(card->Color, ApplicationStyle::Positive_IntensityX600);
    EXPECT_EQ(card->Caption, "Next Sync ");
    EXPECT_EQ(card->AdditionalTextLeft, "Pending Changes");
    EXPECT_EQ(card->AdditionalTextRight, "Last Successful\r\n");
    EXPECT_EQ(card->CommandCaption, "Sync Now");
    EXPECT_TRUE(card->Enabled);
    // The card carries the service's own command, so pressing the button goes straight to the
    // service.
    EXPECT_EQ(card->Command, syncState->ManualSyncCommand());
}

TEST_F(DashboardModelTest, ASyncCardTellsOfTheLastAndTheNextRun) {
    const auto model = CreateModel();
    syncInfo->Next.Set(Local("2025-03-03T09:35"));
    // The flag beside the time decides on icon and color: true brings the cloud and the attention
    // color, as the next step shows.
    syncInfo->Last.Set(LastSyncInfo{Local("2025-03-03T08:50"), false});
    EXPECT_EQ(model->Sync()->Caption, "Next Sync 9:35 AM");
    EXPECT_EQ(model->Sync()->AdditionalTextRight, "Last Successful\r\nToday, 8:50 AM");

    // 2 March is the day before the clock's Monday. Only the current day reads as Today; others
    // are given by their weekday.
    syncInfo->Last.Set(LastSyncInfo{Local("2025-03-02T17:10"), true});
    EXPECT_EQ(model->Sync()->AdditionalTextRight, "Last Successful\r\nSun, 5:10 PM");
    EXPECT_EQ(model->Sync()->Icon, "Korvid.svg.icons.Cloud_Off.svg");
    EXPECT_EQ(model->Sync()->Color, ApplicationStyle::Attention_IntensityX600);

    // A clock that was set back can leave a success in the future.
    syncInfo->Last.Set(LastSyncInfo{Local("2025-03-05T07:00"), false});
    EXPECT_EQ(model->Sync()->AdditionalTextRight, "Last Successful\r\nWed, 7:00 AM");
}

TEST_F(DashboardModelTest, ARunningSyncDisablesTheButton) {
    ManualTimers timers;
    const auto model = CreateModel();
    // Events reach the card through queued work, so the queue is run after each of them before the
    // card is read.
    syncInfo->SynchronizationStarted.Raise();
    RunQueuedWork();
    EXPECT_EQ(model->Sync()->CommandCaption, "Syncing...");
    EXPECT_FALSE(model->Sync()->Enabled);
    syncInfo->SynchronizationFinished.Raise();
    RunQueuedWork();
    EXPECT_EQ(model->Sync()->CommandCaption, "Sync Now");
    EXPECT_TRUE(model->Sync()->Enabled);
}

TEST_F(DashboardModelTest, AnEventThatChangesNothingKeepsTheSyncCard) {
    ManualTimers timers;
    const auto idle = CreateModel();
    const auto card = idle->Sync();
    syncInfo->SynchronizationFinished.Raise();
    RunQueuedWork();
    // Compares the pointers, so a new card with the same content would fail as well.
    EXPECT_EQ(idle->Sync(), card);

    // A page made while a run goes on, whose start the synchronization reports only after that.
    syncInfo->Running = true;
    // Needs a service of its own, made after Running was set; the fixture's service was built
    // while nothing ran.
    const auto running = Make<DashboardModel>(signIn, Make<SyncStateService>(modifications, attachments, syncInfo));
    const auto runningCard = running->Sync();
    // Without a card that already shows the run, the comparison at the end would prove nothing.
    ASSERT_FALSE(runningCard->Enabled);
    syncInfo->SynchronizationStarted.Raise();
    RunQueuedWork();
    EXPECT_EQ(running->Sync(), runningCard);
}

TEST_F(DashboardModelTest, CountsRefusedSavesAsErrorsAndThoseToBeRetriedAsPending) {
    const auto retried = std::make_shared<FakeBlock>(Locked);
    // Pending are Open, Locked and the Failed block with a retry at 10:00, which makes 3. The
    // Failed block without a retry time is the single error.
    SetBlocks({std::make_shared<FakeBlock>(Open), std::make_shared<FakeBlock>(Failed), retried,
               std::make_shared<FakeBlock>(Failed, Local("2025-03-03T10:00"))});
    const auto model = CreateModel();
    EXPECT_EQ(model->Sync()->Number, 3);
    EXPECT_EQ(model->SyncIssue()->Number, 1);
    EXPECT_EQ(model->SyncIssue()->AdditionalTextLeft, "Reported\r\nto support");
    EXPECT_EQ(model->SyncIssue()->Color, ApplicationStyle::Attention_IntensityX600);

    // The errors are those of the page's opening; the pending changes follow.
    retried->Status_.Set(Failed);
    // The locked block has now failed without a retry time and leaves the pending ones, 3 to 2.
    // The error count stays at 1 because it was taken when the model was made.
    EXPECT_EQ(model->Sync()->Number, 2);
    EXPECT_EQ(model->SyncIssue()->Number, 1);

    SetBlocks({});
    // A new model is needed to see the change, and without errors the text about support is left
    // out.
    EXPECT_EQ(CreateModel()->SyncIssue()->Number, 0);
    EXPECT_EQ(CreateModel()->SyncIssue()->AdditionalTextLeft, "");
}

TEST_F(DashboardModelTest, TransferCardsCountAndSumWhatIsLeft) {
    const auto model = CreateModel();
    EXPECT_EQ(model->Download()->Number, 0);
    EXPECT_EQ(model->Download()->AdditionalTextLeft, "Pending");
    EXPECT_EQ(model->Download()->Icon, "Korvid.svg.icons.Clipmark_Arrow_Down.svg");
    EXPECT_EQ(model->Download()->Color, ApplicationStyle::Accent1_IntensityX700);
    EXPECT_EQ(model->Upload()->Color, ApplicationStyle::Accent2_IntensityX400);

    using Transfer = IAttachmentHandler::StatusTypes;
    // Left are 1000 - 0 and 1000 - 500, together 1500 bytes or 1.5 KB. The finished transfer
    // counts neither in the number nor in the sum.
    attachments->Downloads.Set({std::make_shared<FakeTransfer>(Transfer::Pending, 1000, 0),
                                std::make_shared<FakeTransfer>(Transfer::Synchronizing, 1000, 500),
                                std::make_shared<FakeTransfer>(Transfer::Finished, 1000)});
    EXPECT_EQ(model->Download()->Number, 2);
    EXPECT_EQ(model->Download()->AdditionalTextLeft, "1.5 KB left\r\nto transfer");
    attachments->Uploads.Set({std::make_shared<FakeTransfer>(Transfer::Error)});
    // A transfer in error still counts, but with nothing known to be left its text falls back to
    // Pending.
    EXPECT_EQ(model->Upload()->Number, 1);
    EXPECT_EQ(model->Upload()->AdditionalTextLeft, "Pending");
}

TEST_F(DashboardModelTest, ACardThatCannotBeMadeReadsAsNone) {
    using Transfer = IAttachmentHandler::StatusTypes;
    const auto model = CreateModel();
    // A status with which the upload card cannot be made. The failure must stay with that card: it
    // reads as null while the download card is still there.
    attachments->Uploads.Set({std::make_shared<FakeTransfer>(Transfer(9))});
    EXPECT_EQ(model->Upload(), nullptr);
    EXPECT_TRUE(model->Download());
}

} // namespace
} // namespace Korvid
