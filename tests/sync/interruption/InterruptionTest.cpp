/*
 * Checks what holds up or ends a delta run, and how the work goes on afterwards. Opening an
 * editing session cancels a run, whether it is downloading or waiting at the gate, and holds back
 * later ones until the session is committed. A navigation or the search page only makes a run
 * wait. The cases read the log to learn how far a run has come, because it proceeds while the test
 * goes on.
 */
#include "sync/SyncFixture.h"
#include "sync/facades/ISyncInterrupter.h"

#include <future>

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InterruptionTest : public SyncFixture {
protected:
    InterruptionTest() { Install(); }

    void NavigateTo(bool searchPage) {
        device->Shell->NavigationStarted.Raise();
        // The page is set between the two events, so handlers of the finished navigation already
        // see the new one.
        device->Shell->IsOnSearchPage = searchPage;
        device->Shell->NavigationFinished.Raise();
    }

    /// Requests a run and returns when it stands at the gate.
    Task<SyncOutcome> StartSuspendedSyncAsync() {
        device->Data.Settle();
        // Without this, the suspension of an earlier run could satisfy the wait below before the
        // new run has reached the gate.
        log.Clear();
        const Task<SyncOutcome> run = device->Manager->StartSyncAsync({});
        WaitUntil([&] { return log.Contains("Sync is suspended"); });
        return run;
    }
};

TEST_F(InterruptionTest, AnEditingSessionOpensDuringASlowDownloadAndTheRunIsMadeUpForAfterIt) {
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Theirs"}});
    const Task<SyncOutcome> interrupted = StartSlowSyncAsync();

    const QString session = Await(device->Data->StartTransientContextAsync("edit"));
    EXPECT_TRUE(log.Contains("Delta sync failed."));
    EXPECT_FALSE(Await(interrupted).Succeeded);
    EXPECT_THAT(TakeResults(), ElementsAre("Cancelled"));
    SaveSubject("Order-2", "Mine");

    // Neither a navigation to another page nor a manual request lifts the suspension while the
    // session is open: the next run still stops at the gate and no block reaches the hub.
    NavigateTo(false);
    Await(device->Manager->StartManualSyncAsync());
    const Task<SyncOutcome> waiting = StartSuspendedSyncAsync();
    EXPECT_THAT(backend.Hub().Blocks(), IsEmpty());

    Await(device->Data->CommitTransientContextAsync(session));
    EXPECT_TRUE(Await(waiting).Succeeded);
    EXPECT_EQ(SubjectOf("Order-1"), "Theirs");
    EXPECT_EQ(HubSubjectOf("Order-2"), "Mine");
}

TEST_F(InterruptionTest, AnEditingSessionOpensWhileARunStandsAtTheGate) {
    NavigateTo(true);
    const Task<SyncOutcome> run = StartSuspendedSyncAsync();
    const QString session = Await(device->Data->StartTransientContextAsync("edit"));
    EXPECT_FALSE(Await(run).Succeeded);

    // The search page is still there.
    Await(device->Data->CommitTransientContextAsync(session));
    // With the session gone, the search page alone is enough to stop the next run; leaving the
    // page lets that same run through.
    const Task<SyncOutcome> next = StartSuspendedSyncAsync();
    NavigateTo(false);
    EXPECT_TRUE(Await(next).Succeeded);
}

TEST_F(InterruptionTest, ADownloadThatFailsAsTheSessionCancelsItKeepsItsErrorAndItsMarks) {
    backend.Faults().Next(OrderQuery(), Fault::Status(500));
    // Order fails while Customer is held back, so when the session opens the run already has an
    // error and still has a download to cancel.
    backend.Faults().Next({DevHub::Paths::HubData, "Customer"}, Fault::HeldAfter(100, slowAnswer));
    const Task<SyncOutcome> run = device->Manager->StartSyncAsync({});
    WaitUntil([&] {
        return slowAnswer.IsReached() && log.Contains("Failed to load 'Order'") &&
               log.Contains("Stored Records for 'Part'") && log.Contains("Stored Records for 'Equipment'");
    });

    const QString session = Await(device->Data->StartTransientContextAsync("edit"));
    EXPECT_FALSE(Await(run).Succeeded);
    // The earlier error wins over the cancellation, which alone would have been reported as
    // "Cancelled".
    EXPECT_THAT(TakeResults(), ElementsAre("Failed:ApiException,Temporary,Gateway timeout."));
    EXPECT_THAT(Await(device->Database->QueryTemporarySyncStatusRecordsAsync()), IsEmpty());
    Await(device->Data->CommitTransientContextAsync(session));
}

TEST_F(InterruptionTest, AFullRunThatASessionCancelsLeavesTheIndicesToTheNextRun) {
    backend.Hub().RequireFullSync();
    backend.Faults().Next(OrderQuery(), Fault::Slow(4096));
    const Task<SyncOutcome> run = StartSlowSyncAsync();
    // A full run works without the lookup indices. If they were still there, the checks below
    // would prove nothing, hence the assertion.
    ASSERT_FALSE(HasLookupIndices());

    const QString session = Await(device->Data->StartTransientContextAsync("edit"));
    // The session opens without waiting for the indices to be rebuilt; the next successful run
    // brings them back.
    EXPECT_FALSE(HasLookupIndices());
    EXPECT_FALSE(Await(run).Succeeded);
    Await(device->Data->CommitTransientContextAsync(session));
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_TRUE(HasLookupIndices());
}

TEST_F(InterruptionTest, NavigationPausesARunWithoutCancellingIt) {
    const Task<SyncOutcome> run = StartSlowSyncAsync();
    device->Shell->NavigationStarted.Raise();
    slowAnswer.Open();
    WaitUntil([&] { return log.Contains("Sync is suspended"); });

    // A manual request ends a pause caused by navigation, unlike one caused by an open session.
    Await(device->Manager->StartManualSyncAsync());
    EXPECT_TRUE(Await(run).Succeeded);
}

TEST_F(InterruptionTest, ACheckThatANewNavigationOvertakesEndsNothing) {
    int ends = 0;
    const Subscription listening = device->Interrupter->EndInterrupt.Subscribe([&] { ++ends; });
    // Keeps the answer about open sessions from coming before the navigation.
    std::promise<void> navigated;
    device->Data.Js->ScriptThread()->Post([done = navigated.get_future()] { done.wait(); });
    const Task<> check = device->Interrupter->VerifyEndInterruptConditionsAsync();
    device->Shell->NavigationStarted.Raise();
    // Has to come after the navigation, or the check could finish before it is overtaken. Without
    // it the script thread would stay blocked and the check would never end.
    navigated.set_value();
    Await(check);
    EXPECT_EQ(ends, 0);
}

} // namespace
} // namespace Korvid
