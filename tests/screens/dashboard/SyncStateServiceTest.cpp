/*
 * Checks how the sync state service turns its three sources into what the dashboard shows: one
 * status per unsent save, the bytes left per transfer, the last and next run, and whether a run is
 * showing. Tests set the fakes before or after CreateService, which covers both the first reading
 * and later changes. Those about runs replace the clock with ManualTimers and call RunQueuedWork
 * after raising events, since the service's reaction is checked only once queued work has been
 * done. A run started by the button stays visible for at least a second from the press; one
 * started by the timer does not.
 */
#include "screens/dashboard/state/SyncStateService.h"

#include "framework/errors/Exception.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/display/KeepScreenOn.h"
#include "screens/dashboard/SyncStateFakes.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;
using enum ModificationBlockStatus;
using Transfer = IAttachmentHandler::StatusTypes;

class SyncStateServiceTest : public testing::Test {
protected:
    std::shared_ptr<SyncStateService> CreateService() {
        return Make<SyncStateService>(modifications, attachments, syncInfo);
    }

    // Keeps the service's order, so a test can tell which save changed its status and not only how
    // many did.
    static QList<SyncStatus> StatusesOf(const SyncStateService& service) {
        QList<SyncStatus> statuses;
        for (const QueueStatus& entry : service.Queues())
            statuses.append(entry.Status());
        return statuses;
    }

    static QList<qint64> BytesLeftOf(const TransferStateList& transfers) {
        QList<qint64> left;
        for (const auto& transfer : transfers)
            left.append(transfer->BytesLeft());
        return left;
    }

    ScopedService views{Service::ViewServices, std::make_shared<FakeViewServices>()};
    std::shared_ptr<FakeModifications> modifications = std::make_shared<FakeModifications>();
    std::shared_ptr<FakeAttachmentQueues> attachments = std::make_shared<FakeAttachmentQueues>();
    std::shared_ptr<FakeSyncInfo> syncInfo = std::make_shared<FakeSyncInfo>();
};

TEST_F(SyncStateServiceTest, CountsEveryUnconfirmedSaveOnceAndRefusedOnesAsErrors) {
    const auto retry = DateTime::Parse(u"2026-03-03T10:00:00Z");
    const auto shared = std::make_shared<FakeBlock>(Locked);
    const auto refused = std::make_shared<FakeBlock>(Failed);
    modifications->Queues_.Set({
        std::make_shared<FakeQueue>(ModificationBlockList{std::make_shared<FakeBlock>(Open), shared, refused}),
        std::make_shared<FakeQueue>(ModificationBlockList{shared, std::make_shared<FakeBlock>(Transferred),
                                                          std::make_shared<FakeBlock>(Failed, retry)}),
    });
    const auto service = CreateService();

    using enum SyncStatus;
    // Six entries give five statuses, because the shared block counts only at its first place.
    // Open, Locked and Transferred are all pending; of the two Failed blocks, the one without a
    // retry time is the error and the one with a retry time is pending.
    EXPECT_THAT(StatusesOf(*service), testing::ElementsAre(Pending, Pending, Error, Pending, Pending));

    // The two blocks swap roles: the shared one is now refused without a retry, the other gets a
    // retry time. The error therefore moves from the third place to the second while the count
    // stays at five.
    shared->Status_.Set(Failed);
    refused->RetryAt_.Set(retry);
    EXPECT_THAT(StatusesOf(*service), testing::ElementsAre(Pending, Error, Pending, Pending, Pending));

    modifications->Queues_.Set({});
    EXPECT_THAT(StatusesOf(*service), testing::IsEmpty());
}

TEST_F(SyncStateServiceTest, KeepsTheTransfersToComeWithTheBytesTheyLack) {
    const auto running = std::make_shared<FakeTransfer>(Transfer::Synchronizing, 1000, 400);
    attachments->Downloads.Set({
        std::make_shared<FakeTransfer>(Transfer::Pending),
        running,
        std::make_shared<FakeTransfer>(Transfer::Finished, 10, 10),
        std::make_shared<FakeTransfer>(Transfer::Remote),
        std::make_shared<FakeTransfer>(Transfer::Error, std::nullopt, 400),
        std::make_shared<FakeTransfer>(Transfer::WithoutData, 50),
        nullptr,
    });
    attachments->Uploads.Set({std::make_shared<FakeTransfer>(Transfer::Pending, 7)});
    const auto service = CreateService();

    // Seven entries leave four. Missing sizes count as 0, so the first has 0 - 0 = 0 left, the
    // running one 1000 - 400 = 600, the failed one 0 - 400 = -400 and the one without data 50 - 0
    // = 50. Finished, remote and null entries are dropped.
    EXPECT_THAT(BytesLeftOf(service->Downloads()), testing::ElementsAre(0, 600, -400, 50));
    EXPECT_THAT(BytesLeftOf(service->Uploads()), testing::ElementsAre(7));

    // Taken before the change to show that a transfer state already handed out follows its
    // transfer: 1000 - 900 = 100, without asking the service again.
    const auto kept = service->Downloads()[1];
    running->TransferredSize_.Set(900);
    EXPECT_EQ(kept->BytesLeft(), 100);
    // Finishing takes the transfer out of the list, and the others keep their order.
    running->Status_.Set(Transfer::Finished);
    EXPECT_THAT(BytesLeftOf(service->Downloads()), testing::ElementsAre(0, -400, 50));
}

TEST_F(SyncStateServiceTest, RefusesStatusesOutsideTheirEnumerations) {
    // The casts make values that no enumerator has. They must be refused with an exception that
    // names the number, not be counted silently as pending or done.
    EXPECT_THROWS(QueueStatus(ModificationBlockStatus(9), std::nullopt), ArgumentOutOfRangeException,
                  "9 is not a modification block status");
    EXPECT_THROWS(SyncStateService::IsPendingTransfer(Transfer(9)), ArgumentOutOfRangeException,
                  "9 is not a transfer status");
    // No status at all is a valid input and means that nothing is pending, so it must not throw.
    EXPECT_FALSE(SyncStateService::IsPendingTransfer(std::nullopt));
}

TEST_F(SyncStateServiceTest, FollowsTheLastAndTheNextRun) {
    const auto service = CreateService();
    EXPECT_FALSE(service->LastSuccessfulSync());
    EXPECT_FALSE(service->NextScheduledSync());

    const LastSyncInfo last{DateTime::Parse(u"2026-03-03T08:00:00Z"), true};
    syncInfo->Last.Set(last);
    syncInfo->Next.Set(DateTime::Parse(u"2026-03-03T08:30:00Z"));
    EXPECT_EQ(service->LastSuccessfulSync(), last);
    EXPECT_EQ(service->NextScheduledSync(), DateTime::Parse(u"2026-03-03T08:30:00Z"));
}

TEST_F(SyncStateServiceTest, ARunThatTheTimerStartedShowsExactlyWhileItRuns) {
    // Created before the service, so the manual clock is in place for any timer the service starts
    // and is still there when the service is destroyed.
    ManualTimers timers;
    const auto service = CreateService();
    syncInfo->SynchronizationStarted.Raise();
    RunQueuedWork();
    EXPECT_TRUE(service->IsSyncRunning());
    syncInfo->SynchronizationFinished.Raise();
    RunQueuedWork();
    // No time has been advanced: without a press, the indicator goes out with the end of the run.
    EXPECT_FALSE(service->IsSyncRunning());

    // A finish without a start changes nothing.
    syncInfo->SynchronizationFinished.Raise();
    RunQueuedWork();
    EXPECT_FALSE(service->IsSyncRunning());
}

TEST_F(SyncStateServiceTest, AQuickRunFromTheButtonShowsForASecondAfterThePress) {
    ManualTimers timers;
    const auto service = CreateService();
    TaskCompletionSource<> starting;
    syncInfo->Starting = starting.GetTask();

    service->ManualSyncCommand()->Execute();
    // The screen is kept on from the press itself, before any run has been announced.
    EXPECT_TRUE(KeepScreenOn::IsRunning());
    // The second press comes while the first has not returned.
    service->ManualSyncCommand()->Execute();
    starting.SetCompleted();
    RunQueuedWork();
    // The second press found the first start still open and was dropped, so the sync was asked for
    // once. The hold on the screen ends when that start returns.
    EXPECT_EQ(syncInfo->ManualStarts, 1);
    EXPECT_FALSE(KeepScreenOn::IsRunning());

    syncInfo->SynchronizationStarted.Raise();
    // The clock still stands at the moment of the press. The run ends at 300 ms, remains shown at
    // 300 + 699 = 999 ms and goes out at exactly 1000 ms.
    timers.Advance(300ms);
    syncInfo->SynchronizationFinished.Raise();
    RunQueuedWork();
    EXPECT_TRUE(service->IsSyncRunning());
    timers.Advance(699ms);
    EXPECT_TRUE(service->IsSyncRunning());
    timers.Advance(1ms);
    EXPECT_FALSE(service->IsSyncRunning());
}

TEST_F(SyncStateServiceTest, ARunThatStartsWhileAnEarlierOneWaitsStaysShown) {
    ManualTimers timers;
    const auto service = CreateService();
    service->ManualSyncCommand()->Execute();
    syncInfo->SynchronizationStarted.Raise();
    syncInfo->SynchronizationFinished.Raise();
    // The first run has ended within the second after the press, so its indicator is still waiting
    // to go out when this run begins.
    syncInfo->SynchronizationStarted.Raise();
    RunQueuedWork();

    // The wait of the first run is over here; if it still took effect, it would hide the second
    // run, which has not finished.
    timers.Advance(1s);
    EXPECT_TRUE(service->IsSyncRunning());
    syncInfo->SynchronizationFinished.Raise();
    RunQueuedWork();
    // The second since the press has already passed, so this finish hides the indicator without a
    // further wait.
    EXPECT_FALSE(service->IsSyncRunning());
}

TEST_F(SyncStateServiceTest, AFailedStartStillLetsTheScreenGoDark) {
    ManualTimers timers;
    const auto service = CreateService();
    syncInfo->Starting = Task<>::FromException(std::make_exception_ptr(InvalidOperationException("offline")));
    // ExecuteAsync gives a task to await, so the failure reaches the test. The same failure must
    // also release the hold on the screen, or it would stay on after a start that never led to a
    // run.
    EXPECT_THROWS(Await(service->ManualSyncCommand()->ExecuteAsync()), InvalidOperationException, "offline");
    EXPECT_FALSE(KeepScreenOn::IsRunning());
}

} // namespace
} // namespace Korvid
