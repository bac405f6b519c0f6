/*
 * Runs whole synchronizations of a device against a backend that answers with injected faults, and
 * checks what each run reports, how long the scheduler then waits and what is left in the
 * database. Tests that look at a single pass call Sync() or StartSyncAsync() themselves; those
 * about the timer start the application and then move the manual timers. Held downloads let a test
 * act while a run is under way. TakeResults() hands out each reported result once, so an expected
 * list covers what came since the last call.
 */
#include "support/core/ManualTimers.h"
#include "sync/SyncFixture.h"

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A base, so that it is there before the device and outlasts it.
struct WithManualTimers {
    ManualTimers timers;
};

class SchedulerTest : public WithManualTimers, public SyncFixture {
protected:
    // The requests and log lines of the installation are dropped, so that a test counts from zero.
    SchedulerTest() {
        Install();
        backend.ForgetRequests();
        log.Clear();
    }

    // Counts the queries since the last ForgetRequests(), whatever their answer: one refused with
    // 401 and then repeated counts as two.
    qsizetype OrderQueries() { return backend.Requests(OrderQuery()).size(); }

    /// Waits until the timer has come to rest after its `count`th request.
    void WaitForRuns(int count, std::chrono::minutes pause = 1min) {
        // TakeResults() empties its source, and two runs may end between two polls, so the results
        // are gathered until there are enough.
        WaitUntil([&] {
            results += TakeResults();
            return results.size() >= count;
        });
        // A result can be there before the timer has asked for its next delay. Without this wait a
        // test could advance the time too early. The count is checked after it, so that a run too
        // many shows as well.
        timers.WaitForDelay(pause);
        EXPECT_EQ(results.size(), count);
    }

    // Gathers over the whole test, which makes the count given to WaitForRuns() a running total:
    // after WaitForRuns(1), the next run is awaited with WaitForRuns(2).
    QStringList results;
};

// The pause follows from the assessment: 1 minute for temporary failures and missing
// authentication, 10 minutes for permanent ones. The hub's own code can override the status: a
// bare 400 is permanent, but a 400 with code 4115 asks for authentication.
TEST_F(SchedulerTest, TheHubsRefusalDecidesHowLongToWait) {
    const std::tuple<Fault, QString, std::chrono::minutes> cases[] = {
        {Fault::Status(204), "Temporary,Gateway timeout.", 1min},
        {Fault::Status(500), "Temporary,Gateway timeout.", 1min},
        {Fault::Status(502, "<html>", "text/html"), "Temporary,Gateway timeout.", 1min},
        {Fault::Status(503), "Temporary,Gateway timeout.", 1min},
        {Fault::Status(504), "Temporary,Gateway timeout.", 1min},
        {Fault::Status(402), "Permanent,Unknown error.", 10min},
        {Fault::Status(400), "Permanent,Error content is unknown. Message: ", 10min},
        {Fault::Status(400, "<html>", "text/html"), "Permanent,Error content is unknown. Message: ", 10min},
        {Fault::Status(400, QString(6, u'x').append(u"\U0001F600").toUtf8(), "text/plain"),
         "Permanent,Error content is unknown. Message: ", 10min},
        {Fault::HubError(400, 1001), "Permanent,Request parameters are malformed.", 10min},
        {Fault::HubError(400, 1002), "Permanent,Request parameters are malformed.", 10min},
        {Fault::HubError(400, 1004), "Permanent,Request parameters are malformed.", 10min},
        {Fault::HubError(400, 1005), "Permanent,Request parameters are malformed.", 10min},
        {Fault::HubError(400, 77), "Permanent,Unknown error.", 10min},
        {Fault::Status(401), "AuthenticationRequired,Access denied.", 1min},
        {Fault::Status(403), "AuthenticationRequired,Access denied.", 1min},
        {Fault::HubError(400, 4115), "AuthenticationRequired,User info hash is outdated.", 1min},
    };
    // With a refresh that cannot log in, a 401 stays a failure. Otherwise the run would be
    // repeated with the new token and succeed.
    signIn->RefreshAnswer = RefreshStatus::CannotLogIn;
    for (const auto& [fault, result, pause] : cases) {
        // The fault is used up by one query, so a case that tried again within its run would
        // succeed and fail the checks below.
        backend.Faults().Next(OrderQuery(), fault);
        const SyncOutcome outcome = device->Sync();
        const QString reported = TakeResults().join(u'\n');
        // Compared by its start, as the text after "Message: " depends on the body of the answer.
        EXPECT_TRUE(reported.startsWith("Failed:ApiException," + result) && reported.size() <= 100) << reported;
        // Cut short, but never inside a character.
        EXPECT_FALSE(reported.back().isHighSurrogate()) << reported;
        EXPECT_FALSE(outcome.Succeeded) << result;
        EXPECT_EQ(outcome.MinutesUntilNextSync, pause) << result;
    }
    // One refresh for each of the three cases that end in AuthenticationRequired: 401, 403 and hub
    // code 4115.
    EXPECT_EQ(signIn->Refreshes, 3);
    EXPECT_EQ(device->Telemetry->Errors, 6);
    // None of the failures leaves anything behind that would hinder the next run.
    EXPECT_TRUE(device->Sync().Succeeded);
}

TEST_F(SchedulerTest, ARefreshedTokenIsTriedAtOnceButOnlyOnce) {
    backend.Faults().Next(OrderQuery(), Fault::Status(401));
    EXPECT_TRUE(device->Sync().Succeeded);
    // The refused query and its repetition, both within one Sync().
    EXPECT_EQ(OrderQueries(), 2);

    backend.Faults().Always(OrderQuery(), Fault::Status(401));
    const SyncOutcome outcome = device->Sync();
    EXPECT_FALSE(outcome.Succeeded);
    EXPECT_EQ(outcome.MinutesUntilNextSync, 1min);
    // Two queries from before and two from this run: the second 401 in a row ends it with a pause
    // instead of a third attempt.
    EXPECT_EQ(OrderQueries(), 4);
}

TEST_F(SchedulerTest, ADemandedFullRunFollowsAtOnceAndIsOwedUntilItSucceeds) {
    backend.Hub().Delete("Order", "Order-2");
    // Two refusals for one Sync(): the first answers the delta and demands a full run, the second
    // meets the full run that follows at once. That is why a single result is reported, with the
    // message of the full run.
    backend.Faults().Next(OrderQuery(), Fault::HubError(400, 1006), 2);
    EXPECT_EQ(device->Sync().MinutesUntilNextSync, 10min);
    EXPECT_THAT(TakeResults(), ElementsAre("Failed:ApiException,Permanent,Something went wrong during the full sync."));
    // The failed full run must leave the device usable: the indices are in place, and Order-2,
    // though deleted on the hub, is still there.
    EXPECT_TRUE(HasLookupIndices());
    EXPECT_FALSE(SubjectOf("Order-2").isNull());

    // The owed full run is remembered across a restart. It is also what removes Order-2 here.
    Restart();
    log.Clear();
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_TRUE(log.Contains("Finished Full sync."));
    EXPECT_TRUE(SubjectOf("Order-2").isNull());
    EXPECT_TRUE(HasLookupIndices());

    // The success has settled the debt, so the next pass is a delta again.
    log.Clear();
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_TRUE(log.Contains("Finished Delta sync."));
    // A pass is reported by what it set out to do, and the full run that was owed was no delta.
    EXPECT_THAT(device->Telemetry->Take("sync", "type"), ElementsAre("Full", "Delta"));
}

TEST_F(SchedulerTest, IndicesThatACrashLeftDroppedComeBack) {
    // Leaves the database as a crash would between dropping the indices and creating them again.
    // An ordinary run after the restart has to repair it.
    Await(device->Database->DropIndicesAsync());
    Restart();
    device->Sync();
    EXPECT_TRUE(HasLookupIndices());
    EXPECT_FALSE(device->Database.Rows("SELECT 1 FROM sqlite_master WHERE name = '$StagedOrder'").empty());
}

TEST_F(SchedulerTest, AnOutdatedPackageOnlyUploadsUntilTheNextInitialSynchronization) {
    int versionErrors = 0;
    device->Manager->SetSyncIssuesCallback([&] { ++versionErrors; }, {});
    DevHub::PackageFiles newer = BarePackage();
    // One more line is enough to make the published package differ from the installed one.
    newer["index.js"] += "// Newer.";
    backend.Hub().Publish(newer);
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_EQ(versionErrors, 1);

    SaveSubject("Order-1", "Still sent");
    backend.ForgetRequests();
    // Code 1003 maps to a run that only sends modifications. Even when that is refused in the same
    // way, the pass ends after two requests in all and does not go round in circles.
    backend.Faults().Always({DevHub::Paths::Modifications}, Fault::HubError(400, 1003));
    EXPECT_FALSE(device->Sync().Succeeded);
    EXPECT_EQ(backend.Requests().size(), 2);
    backend.Faults().Clear();
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_EQ(HubSubjectOf("Order-1"), "Still sent");
    // Counted since ForgetRequests() above, so neither the failed nor the successful pass has
    // asked for orders. The upload worked all the same.
    EXPECT_EQ(OrderQueries(), 0);

    Install();
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_THAT(BlockStatuses(), IsEmpty());
}

TEST_F(SchedulerTest, UserPropertiesThatChangedBetweenTwoStartsCauseOneFullRun) {
    backend.Auth().Configure(
        [](DevHub::AuthSettings& settings) { settings.Users[0].Environments[0].CustomAttributes["region"] = "South"; });
    // Were the hashes equal, the restart would find nothing changed and the test would prove
    // nothing.
    ASSERT_NE(signIn->User->CustomHash, backend.UserInfoHash());
    // The sign-in has to carry both the new hash and a token issued after the change before the
    // restart, since the device compares its stored properties with this user.
    signIn->User->CustomHash = backend.UserInfoHash();
    signIn->Token = backend.AccessToken();
    Restart();

    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_TRUE(log.Contains("Finished Full sync."));
    // The full run has stored the new properties, which is why the run below does not start
    // another.
    EXPECT_EQ(*Await(device->Database->GetUserPropertiesAsync()), signIn->User);
    log.Clear();
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_FALSE(log.Contains("Started Full sync."));
}

// A request that arrives during a run joins it: both outcomes below come from one run, which
// reports a single "Success".
TEST_F(SchedulerTest, RequestsShareOneRunWhichAnyEarlyOneMayCancel) {
    const Task<SyncOutcome> first = StartSlowSyncAsync();
    const Task<SyncOutcome> second = device->Manager->StartSyncAsync({});
    slowAnswer.Open();
    EXPECT_TRUE(Await(first).Succeeded && Await(second).Succeeded);
    EXPECT_THAT(TakeResults(), ElementsAre("Success"));

    const CancellationSource source;
    const Task<SyncOutcome> patient = WithSlowDownload([&] {
        Detach(device->Manager->StartSyncAsync(source.Token()));
        return device->Manager->StartSyncAsync({});
    });
    // The download is still held, so it is the token that ends the run. The request without a
    // token fails along with the one that was cancelled.
    source.Cancel();
    EXPECT_TRUE(
        log.Contains("CancellationToken with identifier: 'SynchronizationManager.SyncCancellation' was cancelled."));
    EXPECT_FALSE(Await(patient).Succeeded);
    // A token that is cancelled beforehand gives a failed outcome but no run, so the list below
    // holds one "Cancelled" and not two.
    EXPECT_FALSE(Await(device->Manager->StartSyncAsync(source.Token())).Succeeded);
    EXPECT_THAT(TakeResults(), ElementsAre("Cancelled"));
}

TEST_F(SchedulerTest, ARevokedDeclarationCancelsTheRunAndADeniedOneDoesNot) {
    for (const auto verdict : {ExpirationActionResult::Denied, ExpirationActionResult::Revoked}) {
        const Task<SyncOutcome> run = StartSlowSyncAsync();
        // Comes while the download is held. The answer is let through after either verdict, so the
        // difference in the results is due to the verdict alone.
        device->Shell->Expire(verdict);
        slowAnswer.Open();
        Await(run);
        // Once the run has ended, no handler for an expiry may remain.
        EXPECT_FALSE(device->Shell->Expire);
    }
    EXPECT_THAT(TakeResults(), ElementsAre("Success", "Cancelled"));
}

TEST_F(SchedulerTest, TheTimerWaitsAsToldAndStandsStillWhileTheApplicationIsPaused) {
    // Nothing is scheduled until the application has started.
    EXPECT_FALSE(device->Manager->NextScheduledSync());
    device->StartApplication();
    WaitForRuns(1);
    EXPECT_EQ(device->Manager->NextScheduledSync(), device->Database.Clock()->Now() + 1min);

    backend.Faults().Next(OrderQuery(), Fault::Status(402));
    // Fires the second run, which meets the 402 and therefore sets the pause to 10 minutes.
    timers.Advance(1min);
    WaitForRuns(2, 10min);
    EXPECT_EQ(device->Manager->NextScheduledSync(), device->Database.Clock()->Now() + 10min);

    device->Manager->NotifyApplicationPaused();
    // Longer than the 10 minutes that were due, yet no run may begin: a run would have set the
    // expiry handler checked next.
    timers.Advance(30min);
    EXPECT_FALSE(device->Shell->Expire);
    log.Clear();
    device->Manager->NotifyApplicationResumed();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "CancellationToken with identifier: 'SyncTimer' was cancelled."));
    EXPECT_TRUE(log.Contains(LogLevel::Trace, "Cancellation triggered: "));
    // Resuming starts a run at once. As the total is exactly 3, none took place during the pause.
    WaitForRuns(3);
    EXPECT_TRUE(
        log.Contains("Cancellation Callback for CancellationToken with identifier: 'SyncTimer' was registered"));
}

TEST_F(SchedulerTest, ASaveDuringARunIsSentByAnotherRightAfterIt) {
    WithSlowDownload([&] {
        device->StartApplication();
        return 0;
    });
    SaveSubject("Order-1", "Prompt");
    timers.WaitForDelay(1s);
    timers.Advance(1s);
    // The second request must have arrived while the first download is still held. If the answer
    // were let through earlier, the first run might be over and the save would be sent by an
    // ordinary run.
    WaitUntil([&] { return log.Contains("ManualSyncAsync called"); });
    slowAnswer.Open();
    WaitForRuns(2);
    EXPECT_EQ(HubSubjectOf("Order-1"), "Prompt");
}

TEST_F(SchedulerTest, ARunThatHangsIsGivenUpAfterAnHour) {
    // Navigation suspends the synchronization, and nothing here ends it, so the run hangs at the
    // gate until the time limit cancels it.
    device->Shell->NavigationStarted.Raise();
    device->StartApplication();
    WaitUntil([&] { return log.Contains("Sync is suspended"); });
    timers.Advance(60min);
    WaitForRuns(1);
    EXPECT_THAT(results, ElementsAre("Cancelled"));
    EXPECT_TRUE(log.Contains("Sync was cancelled by emergency off after 60 minutes"));
}

TEST_F(SchedulerTest, ABackgroundRunIsTrueOnlyWhenTheRunAndTheTransfersHaveFinished) {
    // Brings a background run to the point where its synchronization has reported a result but the
    // transfers are still open. The queued work is run first, so that a task that wrongly ends
    // early is caught.
    const auto runToTransfers = [&](const CancellationToken& token) {
        const Task<bool> fetch = device->Manager->RunInSuspendedModeAsync(token);
        WaitUntil([&] { return !TakeResults().isEmpty(); });
        RunQueuedWork();
        EXPECT_FALSE(fetch.IsCompleted());
        return fetch;
    };
    const Task<bool> finished = runToTransfers({});
    device->Shell->AttachmentsFinished.Raise(device->Shell->Adoptions);
    EXPECT_TRUE(Await(finished));

    const CancellationSource source;
    const Task<bool> cancelled = runToTransfers(source.Token());
    // The synchronization itself had succeeded; giving up the wait for the transfers is enough for
    // a false.
    source.Cancel();
    EXPECT_FALSE(Await(cancelled));

    backend.Faults().Next(OrderQuery(), Fault::Status(503));
    EXPECT_FALSE(Await(device->Manager->RunInSuspendedModeAsync({})));
    signIn->Token.reset();
    EXPECT_FALSE(Await(device->Manager->RunInSuspendedModeAsync({})));
    // The two runs above and the one refused with 503. Without a token no query is sent.
    EXPECT_EQ(OrderQueries(), 3);
    // Success, cancellation and failure alike must give up the subscription.
    EXPECT_FALSE(device->Shell->AttachmentsFinished.HasSubscribers());
}

TEST_F(SchedulerTest, ABackgroundRunWaitsForTheTransfersThatFollowItsOwnAdoption) {
    const Task<bool> fetch = WithSlowDownload([&] { return device->Manager->RunInSuspendedModeAsync({}); });
    // The queues of an earlier adoption run empty while this run downloads.
    device->Shell->AttachmentsFinished.Raise(device->Shell->Adoptions);
    slowAnswer.Open();
    WaitUntil([&] { return !TakeResults().isEmpty(); });
    RunQueuedWork();
    EXPECT_FALSE(fetch.IsCompleted());

    // The same expression as above, but the run has adopted in the meantime and raised the number
    // by one, so this signal is its own.
    device->Shell->AttachmentsFinished.Raise(device->Shell->Adoptions);
    EXPECT_TRUE(Await(fetch));
}

TEST_F(SchedulerTest, ABackgroundRunIsNotEndedByAnEarlierAdoptionRunThatEndsAfterItsOwnAdoption) {
    const Task<bool> fetch = device->Manager->RunInSuspendedModeAsync({});
    WaitUntil([&] { return !TakeResults().isEmpty(); });
    RunQueuedWork();
    // The run that an earlier adoption started, still uploading when this one adopted, ends first.
    device->Shell->AttachmentsFinished.Raise(device->Shell->Adoptions - 1);
    // Gives the handler the chance to end the task wrongly before it is checked.
    RunQueuedWork();
    EXPECT_FALSE(fetch.IsCompleted());

    device->Shell->AttachmentsFinished.Raise(device->Shell->Adoptions);
    EXPECT_TRUE(Await(fetch));
}

TEST_F(SchedulerTest, ABackgroundRunWaitsForTheTransfersOfTheLastAdoptionThatBeganWithinIt) {
    const Task<bool> fetch = device->Manager->RunInSuspendedModeAsync({});
    WaitUntil([&] { return !TakeResults().isEmpty(); });
    RunQueuedWork();
    const int own = device->Shell->Adoptions;
    // Another run adopts while this one's files still come, and restarts the transfers.
    EXPECT_TRUE(device->Sync().Succeeded);
    ASSERT_EQ(device->Shell->Adoptions, own + 1);
    // No longer sufficient: with the second adoption the awaited number has moved from own to own
    // + 1.
    device->Shell->AttachmentsFinished.Raise(own);
    RunQueuedWork();
    EXPECT_FALSE(fetch.IsCompleted());

    device->Shell->AttachmentsFinished.Raise(own + 1);
    EXPECT_TRUE(Await(fetch));
    // One that begins once the run has ended is no longer its own.
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_FALSE(device->Shell->AttachmentsFinished.HasSubscribers());
}

TEST_F(SchedulerTest, ABackgroundRunThatOnlyUploadsWaitsForNoTransfers) {
    DevHub::PackageFiles newer = BarePackage();
    newer["index.js"] += "// Newer.";
    backend.Hub().Publish(newer);
    EXPECT_TRUE(device->Sync().Succeeded);
    SaveSubject("Order-1", "From the background");
    backend.ForgetRequests();

    // With an outdated package the run adopts nothing, so no transfers follow. AttachmentsFinished
    // is not raised in this test, and waiting for it would last forever.
    const Task<bool> fetch = device->Manager->RunInSuspendedModeAsync({});
    WaitUntil([&] { return fetch.IsCompleted(); });
    EXPECT_TRUE(fetch.Result());
    EXPECT_EQ(HubSubjectOf("Order-1"), "From the background");
    EXPECT_EQ(OrderQueries(), 0);
}

} // namespace
} // namespace Korvid
