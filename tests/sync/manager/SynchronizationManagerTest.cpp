/*
 * Takes whole delta runs through their course: local saves go up as blocks, changed records come
 * down, and a block disappears once the hub has completed it. Until then its fields are laid over
 * what is downloaded, so the user's own work stays visible. Further cases cover the events,
 * statistics and overdue warning around a run, and what sign-out, exit and a command line switch
 * do to it. Sync() takes a run to its end, while StartSlowSyncAsync() leaves one in its download
 * for the case to interfere with.
 */
#include "framework/tasks/Executor.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "sync/SyncFixture.h"

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SynchronizationManagerTest : public SyncFixture {
protected:
    SynchronizationManagerTest() { Install(); }
};

TEST_F(SynchronizationManagerTest, WorkDoneOfflineReachesTheHubAfterARestart) {
    backend.SetReachable(false);
    // The whole script is one save and becomes one block, in which the creation and the later
    // assignments merge into a single "create". The change of the subject further down is a save
    // of its own and becomes the second block.
    const QString uid =
        device->Data
            .Save("const order = await api.createRootAsync('Order', { $type: 'Order', Subject: 'Leak' });"
                  "await api.setAsync(order, 'Customer', await load('Customer', 'Customer-2'));"
                  "await api.updateAsync(order, { Status: 'scheduled', Description: 'Under the sink',"
                  "                                DueDate: new Date('2025-04-15T09:30:00Z') });"
                  "return order.$uid")
            .AsString();
    SaveSubject(uid, "Big leak");
    EXPECT_FALSE(device->Sync().Succeeded);

    Restart();
    EXPECT_EQ(SubjectOf(uid), "Big leak");
    backend.SetReachable(true);
    ASSERT_TRUE(device->Sync().Succeeded) << log.Text();

    QList<DevHub::Block> blocks = backend.Hub().Blocks();
    ASSERT_EQ(blocks.size(), 2);
    // The order in which the hub lists the blocks is not relied on. The creation is the one
    // without a predecessor and is moved to the front.
    if (!blocks[0].Predecessors.isEmpty())
        blocks.swapItemsAt(0, 1);
    EXPECT_EQ(blocks[0].Modifications.keys(), QStringList{uid});
    const QJsonObject creation = blocks[0].Modifications[uid].toObject();
    EXPECT_EQ(creation["operationType"], "create");
    // The subject is still "Leak", because "Big leak" belongs to the second block. Of the due
    // date, given as 09:30 UTC, only the day is sent.
    EXPECT_EQ(creation["fields"], QJsonObject({{"Subject", "Leak"},
                                               {"Status", "scheduled"},
                                               {"Description", "Under the sink"},
                                               {"DueDate", "2025-04-15"}}));
    EXPECT_EQ(creation["lookups"], QJsonObject({{"Customer", "Customer-2"}}));
    // The second block changes a record that the first one creates, so it has to name the first as
    // its predecessor.
    EXPECT_EQ(blocks[1].Predecessors, QStringList{blocks[0].Id});
    EXPECT_EQ(HubSubjectOf(uid), "Big leak");
    EXPECT_EQ(backend.Hub().Find("Order", uid)->Fields["Description"], "Under the sink");
    EXPECT_EQ(SubjectOf(uid), "Big leak");
    EXPECT_EQ(device->Data.Js.Eval(Format("(await load('Order', '{}')).Customer.$uid", uid)), "Customer-2");
    EXPECT_THAT(BlockStatuses(), IsEmpty());
}

/// Until the hub confirms the save, each download is overlaid with it again.
TEST_F(SynchronizationManagerTest, EveryKindOfWriteReachesTheHubAndOutlivesTheDownloadsBeforeItsConfirmation) {
    // The names are assigned without a declaration, which makes them global, so the later scripts
    // can still use them.
    device->Data.Js.Run("order = await load('Order', 'Order-1');"
                        "[removed, deleted] = [order.Parts[0].$uid, order.TimeEntries[0].$uid]");
    device->Data.Save("part = await api.createRootAsync('Part', { $type: 'Part', Name: 'Gasket' });"
                      "await api.setAsync(order, 'Equipment', await load('Equipment', 'Equipment-2'));"
                      "line = await api.addAsync(order, 'Parts', { $type: 'OrderPart', Quantity: 3, Note: 'Spare' });"
                      "await api.setAsync(line, 'Part', part);"
                      "await api.removeAsync(order, 'Parts', order.Parts.find(line => line.$uid === removed));"
                      "await api.deleteAsync(order.TimeEntries.find(entry => entry.$uid === deleted));");
    const QString part = device->Data.Js.Eval("part.$uid").AsString();
    const QString line = device->Data.Js.Eval("line.$uid").AsString();
    const QString removed = device->Data.Js.Eval("removed").AsString();
    const QString deleted = device->Data.Js.Eval("deleted").AsString();

    const auto expectTheSaveLocally = [&] {
        // Loads the order anew for each round of checks, as a run may have replaced its data since
        // the last one.
        device->Data.Js.Run("order = await load('Order', 'Order-1')");
        EXPECT_EQ(device->Data.Js.Eval("order.Equipment.$uid"), "Equipment-2");
        EXPECT_EQ(device->Data.Js.Eval("order.Parts.some(line => line.$uid === removed)"), false);
        EXPECT_EQ(device->Data.Js.Eval("order.Parts.find(entry => entry.$uid === line.$uid)"
                                       "?.Part.Name"),
                  "Gasket");
        EXPECT_EQ(device->Data.Js.Eval("order.TimeEntries.some(entry => entry.$uid === deleted)"), false);
        EXPECT_EQ(device->Data.Js.Eval("(await load('Part', part.$uid))?.Name"), "Gasket");
    };

    // While the hub holds the block it counts as sent but not completed, so its status stays
    // "transferred" and the save still has to be laid over the download.
    backend.Hub().HoldBlocks();
    // So that the download brings back what the save changed.
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Changed at the office"}});
    backend.Hub().Update("OrderPart", removed, {{"Note", "Checked"}});
    backend.Hub().Update("TimeEntry", deleted, {{"Note", "Checked"}});
    ASSERT_TRUE(device->Sync().Succeeded) << log.Text();
    EXPECT_EQ(BlockStatuses(), ValueList{"transferred"});
    // The save did not touch the subject, so the hub's value shows through: a block covers only
    // what it changed, not the whole record.
    EXPECT_EQ(SubjectOf("Order-1"), "Changed at the office");
    expectTheSaveLocally();

    backend.Hub().ReleaseBlocks();
    // Brings the order down once more in the run that learns of the confirmation. No block is left
    // afterwards, so the same checks now have to hold without one.
    backend.Hub().Update("Order", "Order-1", {{"Description", "Also changed"}});
    ASSERT_TRUE(device->Sync().Succeeded) << log.Text();
    EXPECT_THAT(BlockStatuses(), IsEmpty());
    expectTheSaveLocally();

    DevHub::HubService& hub = backend.Hub();
    EXPECT_EQ(hub.Find("Part", part)->Fields["Name"], "Gasket");
    EXPECT_EQ(hub.Find("Order", "Order-1")->Lookups["Equipment"], "Equipment-2");
    // The script set only the part. The link to the order comes from adding the line to the
    // order's collection.
    EXPECT_EQ(hub.Find("OrderPart", line)->Lookups, QJsonObject({{"Order", "Order-1"}, {"Part", part}}));
    EXPECT_EQ(hub.Find("OrderPart", line)->Fields["Quantity"], 3);
    // Removing a line from the collection only clears its link to the order and keeps the record,
    // while deleting the time entry removes the record itself.
    EXPECT_TRUE(hub.Find("OrderPart", removed)->Lookups["Order"].isNull());
    EXPECT_FALSE(hub.Find("TimeEntry", deleted));
}

TEST_F(SynchronizationManagerTest, ABlockIsResentWhenUnknownKeptWhenFailedAndRemovedWhenCompleted) {
    SaveSubject("Order-1", "Mine");
    backend.Hub().LoseNextBlock();
    device->Sync();
    // The hub does not know the lost block, so it is back to "locked" and will be sent again by
    // the next run.
    EXPECT_EQ(BlockStatuses(), ValueList{"locked"});

    backend.Hub().RejectNextBlock({"Order is locked", "E42", "2025-04-14T13:00:00Z"});
    // Changes another field than the rejected block does. The failed block keeps covering the
    // subject with "Mine", while the description comes through as "Theirs".
    backend.Hub().Update("Order", "Order-1", {{"Description", "Theirs"}});
    device->Sync();
    EXPECT_EQ(BlockStatuses(), ValueList{"failed"});
    EXPECT_EQ(SubjectOf("Order-1"), "Mine");
    EXPECT_EQ(device->Data.Js.Eval("(await load('Order', 'Order-1')).Description"), "Theirs");

    // The retry happens at the hub, on the block it already has. The next run finds it completed
    // and removes the local copy.
    backend.Hub().RetryBlock(backend.Hub().Blocks().back().Id);
    device->Sync();
    EXPECT_THAT(BlockStatuses(), IsEmpty());
    EXPECT_EQ(HubSubjectOf("Order-1"), "Mine");
}

TEST_F(SynchronizationManagerTest, AnnouncesEachRunOffTheUiThreadButNotTheInitialOne) {
    QStringList events;
    Subscriptions listening;
    const auto note = [&](const char* name) {
        // A handler called on the UI thread records that text in place of its event, so one
        // comparison checks both the order and the thread.
        return [&events, name] { events.append(Executor::Ui()->IsCurrent() ? "on the UI thread" : name); };
    };
    listening += device->Manager->SynchronizationStarted.Subscribe(note("started"));
    listening += device->Manager->AdoptingData.Subscribe(note("adopting"));
    listening += device->Manager->DataChanging.Subscribe(note("changing"));
    listening += device->Manager->DataChanged.Subscribe(note("changed"));
    listening += device->Manager->SynchronizationFinished.Subscribe(note("finished"));
    ASSERT_TRUE(Await(InitialSyncAsync(true)));
    EXPECT_THAT(events, IsEmpty());

    // Loads the order before the hub changes it, so that the read after the run would show the old
    // subject if a cached record were still served.
    EXPECT_NE(SubjectOf("Order-1"), "Not from the cache");
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Not from the cache"}});
    device->Sync();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("started", "adopting", "changing", "changed", "finished"));
    EXPECT_EQ(SubjectOf("Order-1"), "Not from the cache");

    signIn->User.reset();
    backend.ForgetRequests();
    EXPECT_FALSE(device->Sync().Succeeded);
    // Without a user the run ends before its first request, yet it is still announced as started
    // and finished, so listeners can rely on the pair.
    EXPECT_THAT(events, ElementsAre("started", "finished"));
    EXPECT_THAT(backend.Requests(), IsEmpty());
    EXPECT_EQ(device->Telemetry->Take("Database Size", "Size in byte").size(), 1);
}

TEST_F(SynchronizationManagerTest, AThrowingChangingHandlerIsLoggedAndWithholdsThatAdoptionsChangedEvent) {
    ASSERT_TRUE(Await(InitialSyncAsync(true)));
    // Hides the fixture's log of the same name and captures from here on, so nothing logged by the
    // initial synchronization can satisfy the checks.
    const LogCapture log;
    int changing = 0;
    int changed = 0;
    bool fails = true;
    Subscriptions listening;
    listening += device->Manager->DataChanging.Subscribe([&] {
        ++changing;
        if (fails)
            throw Exception(u"handler broke"_s);
    });
    listening += device->Manager->DataChanged.Subscribe([&] { ++changed; });

    backend.Hub().Update("Order", "Order-1", {{"Subject", "First"}});
    EXPECT_TRUE(device->Sync().Succeeded);
    // The handler threw after counting, so changing is 1 while the matching changed event was
    // withheld. The run still succeeds and the new subject is stored.
    EXPECT_EQ(std::pair(changing, changed), std::pair(1, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Failed to notify about the changed data."_s));
    EXPECT_TRUE(log.Contains(u"handler broke"_s));
    EXPECT_EQ(SubjectOf("Order-1"), "First");

    fails = false;
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Second"}});
    device->Sync();
    // The second adoption adds one to each counter: 1 + 1 = 2 and 0 + 1 = 1. The earlier exception
    // has not cut off either handler.
    EXPECT_EQ(std::pair(changing, changed), std::pair(2, 1));
}

TEST_F(SynchronizationManagerTest, UsageStatisticsThatFailOrHangNeverHoldUpARun) {
    using enum RecordedTelemetry::Behaviour;
    ASSERT_TRUE(Await(InitialSyncAsync(true)));
    for (const auto behaviour : {Failing, Hanging}) {
        SCOPED_TRACE(int(behaviour));
        const LogCapture log;
        device->Telemetry->Answers = behaviour;
        const QString subject = behaviour == Failing ? u"Despite broken statistics"_s : u"Despite slow statistics"_s;
        backend.Hub().Update("Order", "Order-1", {{"Subject", subject}});
        EXPECT_TRUE(device->Sync().Succeeded);
        EXPECT_EQ(SubjectOf("Order-1"), subject);
        // Only a failure can be reported; statistics that hang give no answer to warn about. In
        // neither case may the run take the trouble for a damaged hub response.
        EXPECT_EQ(log.Contains(LogLevel::Warn, u"The usage statistics failed to"_s), behaviour == Failing);
        EXPECT_FALSE(log.Contains(u"possible corrupt preserved Hub Response"_s));
    }
    EXPECT_THAT(TakeResults(), ElementsAre("Success"));
}

TEST_F(SynchronizationManagerTest, OnlyASuccessClearsTheWarningThatSynchronizationIsOverdue) {
    const DateTime installed = device->Database.Clock()->Now();
    // The time of the last success is awaited before the device goes, because the restarted device
    // is expected to report it.
    WaitUntil([&] { return device->Manager->LastSuccessfulSync().has_value(); });
    // The old device goes before the manual timers are set up, and the new one is started after
    // them, so its periodic check runs under the control of this test.
    device.reset();
    ManualTimers timers;
    Restart();
    QList<bool> reports;
    device->Manager->SetSyncIssuesCallback({}, [&](bool works) { reports.append(works); });
    timers.WaitForDelay(10min);
    EXPECT_EQ(device->Manager->LastSuccessfulSync(), LastSyncInfo{installed});
    EXPECT_THAT(reports, IsEmpty());

    // Moves the clock one second past two hours since the last success. The timers are separate
    // from it: 20 minutes leave room for two of the ten-minute checks, in line with the two
    // reports of false.
    device->Database.Clock()->Advance(2h + 1s);
    timers.Advance(20min);
    backend.Faults().Next(OrderQuery(), Fault::Status(503));
    device->Sync();
    EXPECT_THAT(reports, ElementsAre(false, false));
    // The failed run leaves the time of the last success at the installation, and the warning is
    // stored along with it.
    EXPECT_EQ(Await(device->Settings->LoadSettingsAsync<LastSyncInfo>()), (LastSyncInfo{installed, true}));

    device->Sync();
    timers.Advance(10min);
    EXPECT_THAT(reports, ElementsAre(false, false, true));
    // The time is read from the database's clock, which moved by 2h + 1s only; the 30 minutes of
    // timer delays do not count.
    EXPECT_EQ(device->Manager->LastSuccessfulSync(), LastSyncInfo{installed + 2h + 1s});
}

TEST_F(SynchronizationManagerTest, SignOutEndsTheRunAndNothingRunsBeforeTheNextInitialSynchronization) {
    const Task<SyncOutcome> run = StartSlowSyncAsync();
    Await(signIn->Unauthenticated.RaiseAsync());
    EXPECT_TRUE(log.Contains("Delta sync failed."));
    EXPECT_FALSE(QDir(folder.filePath("hubDataResponses")).exists());
    Await(device->Manager->CleanUpAsync());
    EXPECT_FALSE(Await(run).Succeeded);
    EXPECT_FALSE(QFile::exists(device->Database.Path()));

    log.Clear();
    const Task<SyncOutcome> next = device->Manager->StartSyncAsync({});
    // The new run meets two obstacles in turn, first the missing sign-in and then the missing
    // database. Each log line shows that it has reached one before the test clears it.
    WaitUntil([&] { return log.Contains("Waiting for Authentication Event"); });
    signIn->LoggedIn.Raise();
    WaitUntil([&] { return log.Contains("Waiting for InitialSync first"); });
    Install();
    EXPECT_TRUE(Await(next).Succeeded);
}

TEST_F(SynchronizationManagerTest, AnExitDuringARunLeavesADatabaseThatGoesOn) {
    SaveSubject("Order-1", "Mine");
    backend.Hub().RequireFullSync();
    // Slows the full run down, so that the exit comes while the lookup indices are missing. They
    // have to be back after the restart, before another run is requested.
    backend.Faults().Next(OrderQuery(), Fault::Slow(4096));
    const Task<SyncOutcome> run = StartSlowSyncAsync();

    Restart();
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_FALSE(log.Contains("did not end in time"));
    EXPECT_TRUE(HasLookupIndices());
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_EQ(SubjectOf("Order-1"), "Mine");
}

TEST_F(SynchronizationManagerTest, TheSwitchHoldsBackUploadsAndOffersToDiscardThem) {
    // The value "yes" does not turn the switch on, whereas "True" below does. The device is
    // restarted in between, so the second start begins afresh.
    device->StartApplication({"-stopModificationTransfer", "yes"});
    EXPECT_FALSE(device->Cleanup->IsInMainMenu());
    Restart();

    device->StartApplication({"-stopModificationTransfer", "True"});
    EXPECT_TRUE(device->Cleanup->IsInMainMenu());
    SaveSubject("Order-2", "Held back");
    // Holding back uploads is not a failure: the run still succeeds, and only the hub's unchanged
    // subject shows that nothing was sent.
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_NE(HubSubjectOf("Order-2"), "Held back");

    Await(device->Cleanup->ShowDialogAsync());
    EXPECT_THAT(BlockStatuses(), IsEmpty());
    // Without its table the second clean-up has to fail, which brings up the other alert.
    device->Database.Execute("DROP TABLE `$Modification`");
    Await(device->Cleanup->ShowDialogAsync());
    ASSERT_EQ(device->Shell->Alerts.size(), 2);
    EXPECT_EQ(device->Shell->Alerts[0], "Modification Cleanup|Successfully removed all modifications.|Got It");
    // The middle part is the text of the underlying error, so the pattern only demands that there
    // is one.
    EXPECT_THAT(device->Shell->Alerts[1].toStdString(),
                testing::MatchesRegex("Modification Cleanup\\|Modification cleanup failed\\. .+\\|I will try again"));
}

} // namespace
} // namespace Korvid
