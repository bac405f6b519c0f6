/*
 * Runs saves from small scripts and checks what the database keeps, which change events come and
 * when a synchronization is asked for. A test either saves in one go, or opens a save with
 * BeginSave, acts while its function is held and lets it end with FinishSave. Order o1 starts with
 * the subject Leak, so Leak after a failed save means that nothing of it stayed. The tests move
 * time by hand, and where a delay begins on some other task, they wait for it to be asked for
 * before they advance the clock.
 */
#include "data/saves/SaveTransactions.h"
#include "data/transient/TransientContexts.h"
#include "framework/tasks/BackgroundTaskQueue.h"
#include "support/core/ExpectThrows.h"
#include "support/data/EditingTest.h"
#include "support/logging/LogCapture.h"

#include <future>

namespace Korvid {
namespace {

using SaveTest = EditingTest;

/// Keeps the database thread busy until `release` is set, as a loaded device may keep it.
Task<> HoldDatabaseThread(std::shared_future<void> release) {
    // The wait goes through the queue's own executor, so it occupies the very thread that database
    // work needs. The lambda keeps its own copy of the shared future and may outlive this call. A
    // caller must set the promise before it awaits the returned task, or neither ever ends.
    for (const auto& queue : BackgroundTaskQueue::RunningQueues()) {
        if (queue.Name == u"database"_s)
            return queue.Executor->RunAsync([release] { release.wait(); });
    }
    throw InvalidOperationException(u"No database thread runs."_s);
}

// One save writes to two roots: both are queued, but the status column has a single row, so they
// share one block.
TEST_F(SaveTest, ACommitQueuesALockedBlockForEachRootAndIsSeenByTheVeryNextQuery) {
    EXPECT_EQ(data.Js.Run(Format("await all('Order'); await data.saveAsync(async api => {{ {} }});"
                                 "return (await all('Order'))[0].Subject",
                                 SetSubject("Drip") + SetPartName("Valve"))),
              "Drip");
    EXPECT_EQ(data.QueuedRoots(), (QStringList{"Order o1", "Part p1"}));
    EXPECT_EQ(data.Database.Column("SELECT Status FROM `$ModificationBlock`"), ValueList{"locked"});
    BusinessObjectMap changed = orderChanged;
    changed["Part"] = QStringList{"p1"};
    EXPECT_EQ(data.TakeChanges(), std::vector{changed});
}

// The handler runs before the change is announced, and its exception costs that announcement. It
// stays subscribed and fails only while the flag is set, so the second save shows that one failure
// does not withhold later events.
TEST_F(SaveTest, AThrowingChangingHandlerIsLoggedAndWithholdsThatChangedEvent) {
    const LogCapture log;
    std::vector<BusinessObjectMap> changing;
    bool fails = true;
    const Subscription subscription = data->DataChanging.Subscribe([&](const DataChangedEventArgs& change) {
        changing.push_back(change.BusinessObjectMap);
        if (fails)
            throw Exception(u"handler broke"_s);
    });

    data.Save(SetSubject("Drip"));
    EXPECT_EQ(data.TakeChanges(), std::vector<BusinessObjectMap>{});
    EXPECT_EQ(changing, std::vector{orderChanged});
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Failed to notify about the changed data."_s));
    EXPECT_TRUE(log.Contains(u"handler broke"_s));

    fails = false;
    data.Save(SetSubject("Leak"));
    // The events come in a later turn of the script thread, which taking the changes waits for.
    EXPECT_EQ(data.TakeChanges(), std::vector{orderChanged});
    EXPECT_EQ(changing.size(), 2);
}

// Each save starts the wait of one second anew. The saves fall at 0, 200, 400, 600 and 800 ms, and
// the loop leaves the clock at 1000 ms.
TEST_F(SaveTest, FiveSavesWithinASecondAskForOneSynchronization) {
    for (int number = 0; number < 5; ++number) {
        data.Save(SetSubject(QString::number(number)));
        timers.Advance(200ms);
    }
    // Brings the clock to 1799 ms, which is 999 ms after the last save. The next millisecond
    // completes the second at 1800 ms; a wait counted from the first save would have ended at 1000
    // ms.
    timers.Advance(799ms);
    EXPECT_EQ(data.SynchronizationRequests(), 0);
    timers.Advance(1ms);
    EXPECT_EQ(data.SynchronizationRequests(), 1);
    timers.Advance(1min);
    EXPECT_EQ(data.SynchronizationRequests(), 1);
}

TEST_F(SaveTest, ASaveWithoutWritesLeavesNoBlockAndRefusesLateWrites) {
    data.Save("late = api");
    EXPECT_EQ(data.Database.Count("$ModificationBlock"), 0);
    EXPECT_TRUE(data.TakeChanges().empty());
    EXPECT_EQ(data.Js.ErrorOf("late.setAsync()"), "Error: setAsync called after runAsync is finished");

    data.ErrorOfSave("late = api; throw new Error('no')");
    // The function swaps its own api for that of the rolled back save, so the write names a save
    // that no longer exists and is refused, although another save is open at that moment.
    EXPECT_TRUE(data.ErrorOfSave("api = late;" + SetSubject("Drip")).endsWith("not found!"));
}

TEST_F(SaveTest, ASaveOfNoFunctionIsRefusedByName) {
    EXPECT_EQ(data.Js.ErrorOf("await data.saveAsync('write')"),
              "The argument 'runAsync' of saveAsync must be a function; it is a text.");
}

TEST_F(SaveTest, ASaveStartedByTheFunctionOfTheOpenSaveIsRefusedAndTheWayStaysFree) {
    // Each would otherwise wait for ever for the lock that its caller holds, and hold the database with it.
    for (const char* nested :
         {"api => data.saveAsync(async () => {})",
          "async api => { api.updateAsync(order, { Subject: 'Lost' }); "
          "await data.saveAsync(async inner => inner.updateAsync(order, { Subject: 'Drip' })); }"}) {
        // The first function returns the inner save, the second awaits it after a write of its
        // own. The inner refusal goes out through the outer function and so fails the outer save
        // too, which is why its error is the one compared.
        EXPECT_TRUE(
            data.Js.ErrorOf(Format("const order = await load('Order', 'o1'); await data.saveAsync({});", nested))
                .startsWith("saveAsync called inside the runAsync of save "))
            << nested;
    }
    EXPECT_EQ(QueriedSubject(), "Leak");
    data.Save(SetPartName("Valve"));
    EXPECT_EQ(data.Modifications(), QStringList{"update Part p1 Name"});
}

// The tests compare only the end of the message with this. The 30 seconds stand here as text,
// while the clock is advanced by SaveTransactions::IdleLimit, so the two have to agree.
const QString RolledBackForIdling =
    u"its runAsync neither wrote nor ended for 30 seconds, while every other write waited for it."_s;

// The idle limit counts only while someone waits. Here the waiter gives up first, which needs
// SavePatience to be shorter than IdleLimit; otherwise the save would be rolled back and the
// opening would succeed.
TEST_F(SaveTest, ASaveThatAwaitsTheUserIsKeptForAsLongAsNobodyWaitsForIt) {
    // As a dialog that asks to confirm: the function goes on when the user answers.
    BeginSave(SetSubject("Drip"));
    timers.Advance(1min);

    // A waiter that gives up stops the clock again.
    const Task<QString> opening = data->StartTransientContextAsync("wizard");
    // The delay must have been asked for before the clock is advanced, or the time would pass
    // before the wait begins.
    timers.WaitForDelay(SaveTransactions::IdleLimit);
    timers.Advance(TransientContexts::SavePatience);
    EXPECT_THROWS(Await(opening), Exception, "cannot be opened while a save is still open");

    timers.Advance(2min);
    EXPECT_EQ(FinishSave(), "committed");
    EXPECT_EQ(StoredSubject(), "Drip");
}

// The save has already been idle for two minutes when the adoption asks for its transaction, and
// still gets the full limit from then on.
TEST_F(SaveTest, ASaveThatAwaitsTheUserIsRolledBackOnceTheSynchronizationHasWaitedTheLimitForIt) {
    BeginSave(SetSubject("Lost"));
    timers.Advance(2min);

    // The clock starts when the synchronization begins to wait.
    const Task<QString> adoption = StartAdoption();
    timers.WaitForDelay(SaveTransactions::IdleLimit);
    timers.Advance(SaveTransactions::IdleLimit - 1s);
    data.Settle();
    EXPECT_FALSE(adoption.IsCompleted());
    timers.Advance(1s);
    // The inner await yields the adoption's transaction, which starts only once the save is gone.
    // It is committed at once because an open one would hold up the save below.
    Await(data.Database->CommitTransactionAsync(Await(adoption)));

    // The answer comes too late, and the package learns why.
    EXPECT_TRUE(FinishSave().endsWith(RolledBackForIdling));
    EXPECT_EQ(StoredSubject(), "Leak");
    data.Save(SetPartName("Valve"));
    EXPECT_EQ(data.Modifications(), QStringList{"update Part p1 Name"});
}

TEST_F(SaveTest, ASaveThatNeverEndsNoLongerHoldsTheOthersOnceTheyHaveWaitedTheLimit) {
    data.Js.Run("order = await load('Order', 'o1')");
    const struct {
        const char* stuck;
        bool synchronizing;
    } cases[] = {
        {"await new Promise(() => {})", true},
        // Started after the first wait, so its own save's lock is not seen to be held by its caller; it waits alone.
        {"await data.saveAsync(async inner => inner.updateAsync(order, { Subject: 'Drip' }))", false},
    };
    for (const auto& [stuck, synchronizing] : cases) {
        // The script returns as soon as the function has made its write and calls written, while
        // the save stays open. Its end is kept in saving as a text, either committed or the
        // message of the error, to be read after the clock has moved.
        data.Js.Run(Format("await new Promise(written => {{ saving = data.saveAsync(async api => {{"
                           "await api.updateAsync(order, {{ Subject: 'Lost' }}); written(); {}; }})"
                           ".then(() => 'committed', error => error.message); }})",
                           stuck));
        std::optional<Task<QString>> adoption;
        if (synchronizing)
            adoption = StartAdoption();
        timers.WaitForDelay(SaveTransactions::IdleLimit);
        timers.Advance(SaveTransactions::IdleLimit);
        if (adoption)
            Await(data.Database->CommitTransactionAsync(Await(*adoption)));
        EXPECT_TRUE(data.Js.Run("return await saving").AsString().endsWith(RolledBackForIdling)) << stuck;
    }
    // The save that waited for the stuck one had its turn after it, as any other would.
    data.Save(SetPartName("Valve"));
    // The update of the order comes from the inner save of the second case, which committed Drip
    // after its caller was rolled back. Neither write of Lost is recorded.
    EXPECT_EQ(data.Modifications(), (QStringList{"update Order o1 Subject", "update Part p1 Name"}));
    EXPECT_EQ(StoredSubject(), "Drip");
}

TEST_F(SaveTest, ASaveThatKeepsWritingIsNeverCutOffThoughTheSynchronizationWaits) {
    // Hands the api to the script outside the function, so that the test can write through the
    // open save while the function is held.
    BeginSave("writer = api;" + SetSubject("Drip"));
    const Task<QString> adoption = StartAdoption();
    timers.WaitForDelay(SaveTransactions::IdleLimit);
    timers.Advance(SaveTransactions::IdleLimit - 1s);
    // This write starts the limit anew. With 30 seconds the clock moves 29 before it and 29 after
    // it, 58 in all, and the save still stands.
    data.Js.Run("await writer.updateAsync(await load('Part', 'p1'), { Name: 'Valve' })");
    timers.Advance(SaveTransactions::IdleLimit - 1s);

    // One write that takes longer than the limit.
    const TaskCompletionSource<> registered;
    // The attachment's registration now stays pending until the test completes it.
    // RegisteringReached tells that the write has got that far, so the time below passes during
    // the write and not before it.
    data.Attachments->Registering = registered.GetTask();
    data.Js.Run("attaching = writer.addAttachmentAsync(await load('Order', 'o1'), { $type: '_attachment' }, 'a.jpg')");
    Await(data.Attachments->RegisteringReached.GetTask());
    timers.Advance(2 * SaveTransactions::IdleLimit);
    registered.SetCompleted();
    data.Js.Run("await attaching");

    EXPECT_EQ(FinishSave(), "committed");
    // Only the first two entries are compared, since the attachment's write may add its own after
    // them.
    EXPECT_EQ(data.Modifications().mid(0, 2), (QStringList{"update Order o1 Subject", "update Part p1 Name"}));
    EXPECT_EQ(data.Attachments->Withdrawn, QStringList());
    Await(data.Database->CommitTransactionAsync(Await(adoption)));
}

TEST_F(SaveTest, AWriteOfTheWrongKindIsRefusedNamingTheArgumentAndTheFunctionAsTheScriptGaveThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"api.deleteAsync('o1')", "The argument 'record' of deleteAsync must be a record; it is a text."},
        {"api.setAsync({}, 5, null)", "The argument 'lookup' of setAsync must be a text; it is a number."},
        {"api.removeAsync({}, 'Parts', 'p1')", "The argument 'value' of removeAsync must be a record; it is a text."},
        {"api.updateAsync({}, 'Subject')",
         "The argument 'values' of updateAsync must be an object of fields; it is a text."},
        {"api.createRootAsync(5, {})", "The argument 'type' of createRootAsync must be a text; it is a number."},
        {"api.addAttachmentAsync('o1', {})",
         "The argument 'record' of addAttachmentAsync must be a record; it is a text."},
        {"api.addAttachmentAsync({}, {}, 7)",
         "The argument 'binaryData' of addAttachmentAsync must be a text; it is a number."},
    };
    // The await passes the refusal out of the function, which makes it the error of the save.
    for (const auto& [call, error] : cases)
        EXPECT_EQ(data.ErrorOfSave(u"await "_s + QString::fromLatin1(call)), QString::fromLatin1(error)) << call;
    EXPECT_EQ(data.Database.Count("$ModificationBlock"), 0);
}

// The function ends before the writes that it did not await; one of them fails while the save commits. (A failure
// that the function catches leaves it to commit the rest, as in the update's tests.)
TEST_F(SaveTest, AWriteThatFailsAfterTheFunctionEndedKeepsTheSaveFromCommitting) {
    // Order has no field Nope, so this write fails; the one below is valid. Neither is awaited,
    // and the valid one must not be kept whether it is started before or after the other.
    const QString failing = u"api.updateAsync(order, { Nope: 1 });"_s;
    const QString drip = u"api.updateAsync(order, { Subject: 'Drip' });"_s;
    for (const QString& body : {failing + drip, drip + failing}) {
        EXPECT_THAT(data.ErrorOfSave("const order = await load('Order', 'o1');" + body).toStdString(),
                    testing::HasSubstr("'Order' does not define a field called 'Nope'."))
            << body.toStdString();
        EXPECT_EQ(StoredSubject(), "Leak");
    }
    EXPECT_EQ(data.Database.Count("$ModificationBlock") + data.Database.Count("$Modification"), 0);
    data.Save(SetSubject("Drip"));
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});
}

// Which ends first, a write that the function did not wait for or the function, must not decide the save: one whose
// failure the function left unhandled refuses it, one whose failure it caught leaves it to commit the rest. The
// registration of the file holds the write back on the script thread until the test lets it fail: so that it has
// failed before the function ends, just before the function is let end, or once it has ended.
TEST_F(SaveTest, AWriteThatTheFunctionDidNotWaitForDecidesTheSaveAloneWhetherItOrTheFunctionEndsFirst) {
    enum class Order { WriteFailsFirst, WriteFailsJustBeforeTheEnd, FunctionEndsFirst };
    const std::pair<const char*, bool> handlings[] = {{"", false}, {".catch(() => {})", true}};
    for (const auto& [handling, commits] : handlings) {
        for (const Order order :
             {Order::WriteFailsFirst, Order::WriteFailsJustBeforeTheEnd, Order::FunctionEndsFirst}) {
            const std::string name = Format("{} in order {}", handling, static_cast<int>(order)).toStdString();
            // A run that committed left Drip behind. Setting Leak again first gives each run the
            // same start, and the count is taken after it so that only the save under test can add
            // to it.
            data.Save(SetSubject("Leak"));
            const qsizetype recorded = data.Modifications().size();
            const TaskCompletionSource<> registered;
            data.Attachments->Registering = registered.GetTask();
            // The script returns when both writes are started and the function waits in a promise
            // that proceed resolves. From then on the test decides when the function ends and when
            // the write fails; ended is set as the function's last step.
            data.Js.Run(Format("order = await load('Order', 'o1'); ended = false;"
                               "await new Promise(written => {{ outcome = data.saveAsync(async api => {{"
                               "attaching = api.addAttachmentAsync(order, {{ $type: '_attachment' }}, 'a.jpg'){};"
                               "api.updateAsync(order, {{ Subject: 'Drip' }});"
                               "await new Promise(resolve => {{ proceed = resolve; written(); }}); ended = true;"
                               "}}).then(() => 'committed', error => error.message); }})",
                               handling));
            const auto fail = [&] {
                registered.SetException(std::make_exception_ptr(IOException(u"The disk is full."_s)));
            };
            switch (order) {
            case Order::WriteFailsFirst:
                fail();
                // Waits for the failure through the plain promise's then, which hands the function no handler.
                data.Js.Run("await Promise.prototype.then.call(attaching, () => {}, () => {})");
                data.Js.Run("proceed()");
                break;
            case Order::WriteFailsJustBeforeTheEnd:
                // Both go to the script thread's queue, in this order; the write's failure then takes turns of its own.
                fail();
                data.Js.Run("proceed()");
                break;
            case Order::FunctionEndsFirst:
                // Settling lets the function reach its end, which the check of ended confirms
                // before the write is made to fail.
                data.Js.Run("proceed()");
                data.Settle();
                EXPECT_EQ(data.Js.Run("return ended"), true) << name;
                fail();
                break;
            }
            const QString outcome = data.Js.Run("return await outcome").AsString();
            if (commits)
                EXPECT_EQ(outcome, "committed") << name;
            else
                EXPECT_THAT(outcome.toStdString(), testing::HasSubstr("The disk is full.")) << name;
            // When the caught failure lets the save commit, Drip is stored and one modification is
            // added, that of the order; the failed attachment adds none.
            EXPECT_EQ(StoredSubject(), commits ? "Drip" : "Leak") << name;
            EXPECT_EQ(data.Modifications().size(), recorded + (commits ? 1 : 0)) << name;
        }
    }
    data.Attachments->Registering.reset();
}

// Each write fails before the function's last one ends, and the function neither waits for it nor catches it.
TEST_F(SaveTest, AWriteOfAnyKindThatFailsUnheardWhileTheFunctionRunsKeepsTheSaveFromCommitting) {
    const std::pair<const char*, const char*> cases[] = {
        {"api.updateAsync(order, { Nope: 1 })", "'Order' does not define a field called 'Nope'."},
        {"api.setAsync(order, 'Nope', order)", "'Order' does not define a lookup called 'Nope'."},
        {"api.deleteAsync({})", "Given object does not contain an uid, hash number or type."},
        {"api.createRootAsync('Part', {})", "'$type' is not given or malformed."},
        {"api.addAttachmentAsync(order, { $type: '_attachment', $uid: 'u9' })",
         "Given lookup does not exists. Lookup: _attachment 'u9'."},
        {"api.deleteAsync('o1')", "The argument 'record' of deleteAsync must be a record; it is a text."},
    };
    for (const auto& [write, error] : cases) {
        // The awaited update gives the bare write before it time to fail while the function still
        // runs.
        const QString body = Format("const order = await load('Order', 'o1'); {};"
                                    "await api.updateAsync(order, {{ Subject: 'Drip' }});",
                                    write);
        EXPECT_THAT(data.ErrorOfSave(body).toStdString(), testing::HasSubstr(error)) << write;
        EXPECT_EQ(StoredSubject(), "Leak") << write;
    }
    EXPECT_EQ(data.Database.Count("$ModificationBlock") + data.Database.Count("$Modification"), 0);
}

TEST_F(SaveTest, AFailedWriteThatTheFunctionTookUpInAnyWayLeavesItToCommitTheRest) {
    // True means that the save commits. In the first five the failure gets a handler, in the fifth
    // only after another write has been awaited, so a handler may come late as long as the
    // function is still running.
    const std::pair<const char*, bool> cases[] = {
        {"try { await failing(); } catch {}", true},
        {"failing().catch(() => {});", true},
        {"failing().then(() => {}, () => {});", true},
        {"Promise.allSettled([failing()]);", true},
        {"const failed = failing(); await drip(); await failed.catch(() => {});", true},
        // These pass the failure on to a promise that nobody handles.
        {"failing().then(() => {});", false},
        {"failing().finally(() => {});", false},
    };
    for (const auto& [handling, commits] : cases) {
        data.Save(SetSubject("Leak"));
        const QString body = Format("const order = await load('Order', 'o1');"
                                    "const failing = () => api.updateAsync(order, {{ Nope: 1 }});"
                                    "const drip = () => api.updateAsync(order, {{ Subject: 'Drip' }});"
                                    "{} await drip();",
                                    handling);
        EXPECT_EQ(data.ErrorOfSave(body).contains(u"'Nope'"_s), !commits) << handling;
        EXPECT_EQ(StoredSubject(), commits ? "Drip" : "Leak") << handling;
    }
}

TEST_F(SaveTest, WhateverIsThrownRollsBackAlsoWhatQueriesSawMeanwhile) {
    for (const char* thrown : {"new Error('no')", "null", "{ message: 5 }"}) {
        // The script returns what it read inside the save only if the caught value is the very one
        // thrown. Drip thus proves both that the save's own query saw the write and that the error
        // came through unchanged, even for null.
        EXPECT_EQ(data.Js.Run(Format("const thrown = {}; try {{ await data.saveAsync(async api => {{ {}"
                                     "inside = (await load('Order', 'o1')).Subject; throw thrown; }}); }}"
                                     "catch (error) {{ return error === thrown && inside; }}",
                                     thrown, SetSubject("Drip"))),
                  "Drip");
        EXPECT_EQ(QueriedSubject(), "Leak");
    }
    timers.Advance(1min);
    EXPECT_EQ(data.Database.Count("$ModificationBlock") + data.Database.Count("$Modification"), 0);
    EXPECT_TRUE(data.TakeChanges().empty());
    EXPECT_EQ(data.SynchronizationRequests(), 0);
}

TEST_F(SaveTest, SavesTakeTurnsAndIncludeTheWritesThatNobodyAwaited) {
    BeginSave(SetSubject("First"));
    // Started while the first save is open, so its function runs only after that one has committed
    // and reads First. It does not await its update, which is committed all the same.
    data.Js.Run("second = data.saveAsync(async api => {"
                "const order = await load('Order', 'o1');"
                "api.updateAsync(order, { Subject: order.Subject + ', second' }); })");
    EXPECT_EQ(FinishSave(), "committed");
    data.Js.Run("await second");
    EXPECT_EQ(StoredSubject(), "First, second");
    EXPECT_EQ(data.QueuedRoots(), (QStringList{"Order o1", "Order o1"}));
}

TEST_F(SaveTest, AFailedCommitIsReportedAndLeavesTheWayFree) {
    // The query after the write reads the changed order inside the save, so the later one must not
    // repeat that answer.
    BeginSave(SetSubject("Lost") + "await load('Order', 'o1');");
    // Filled only now, with the write already made, so that it is the commit that fails.
    disk.SetFull(true);
    EXPECT_NE(FinishSave(), "committed");
    disk.SetFull(false);
    EXPECT_EQ(QueriedSubject(), "Leak");
    data.Save(SetSubject("Drip"));
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});
}

TEST_F(SaveTest, EachStepOfASaveIsLoggedAtItsLevel) {
    struct Case {
        const char* Body;
        std::vector<std::pair<LogLevel, QString>> Lines;
    };
    const Case cases[] = {
        {"",
         {{LogLevel::Debug, "Start transaction."},
          {LogLevel::Error, "No affected Business Objects but block exists: "},
          {LogLevel::Debug, "Commit transaction."}}},
        {"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Drip' })",
         {{LogLevel::Info, "Before runAsync, id="},
          {LogLevel::Info, "After runAsync, id="},
          {LogLevel::Debug, "Commit transaction."}}},
        {"throw new Error('no')", {{LogLevel::Error, ", reason: no"}, {LogLevel::Debug, "Rollback transaction."}}},
    };
    for (const Case& test : cases) {
        // A new capture for each case, so that no line of an earlier one can satisfy it.
        const LogCapture log;
        data.ErrorOfSave(test.Body);
        for (const auto& [level, line] : test.Lines)
            EXPECT_TRUE(log.Contains(level, line)) << test.Body << ": " << line.toStdString() << "\n" << log.Text();
    }

    const LogCapture log;
    BeginSave(SetSubject("Lost"));
    disk.SetFull(true);
    EXPECT_NE(FinishSave(), "committed");
    disk.SetFull(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Exception in CommitInternalAsync."_s));
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Rollback transaction "_s));

    Await(data->RollbackTransientContextAsync(Await(data->StartTransientContextAsync(u"page"_s))));
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"DataManager: Switch to state TransientContextHandlingState"_s));
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"DataManager: Switch to state StandardTransactionsHandlingState"_s));
}

TEST_F(SaveTest, ASaveEndsWithTheScriptThatStartedIt) {
    BeginSave(SetSubject("Lost"));
    // This save cannot get its turn while the first is open, so the reset meets one open save and
    // one waiting.
    data.Js.Run("data.saveAsync(async () => {})");
    data.ResetEngine();
    data.Save(SetPartName("Valve"));
    EXPECT_EQ(StoredSubject(), "Leak");
    EXPECT_EQ(data.Modifications(), QStringList{"update Part p1 Name"});
}

TEST_F(SaveTest, WhatASaveCalledBeforeItWasRolledBackOnItsBehalfIsRefusedOnceItsTurnComes) {
    // A write that holds the way, with a write and a commit of the same save behind it.
    BeginSave("writer = api; part = await load('Part', 'p1');" + SetSubject("Drip"));
    const TaskCompletionSource<> registered;
    data.Attachments->Registering = registered.GetTask();
    data.Js.Run("attaching = writer.addAttachmentAsync(await load('Order', 'o1'), { $type: '_attachment' }, 'a.jpg')");
    Await(data.Attachments->RegisteringReached.GetTask());
    data.Js.Run("late = writer.updateAsync(part, { Name: 'Valve' }).then(() => 'written', error => error.message)");
    data.Js.Run("proceed()");
    // The calls must be queued before the engine is reset, or nothing would be left to refuse.
    data.Settle();

    // The script is gone, and its save with it.
    data.ResetEngine();
    // Frees the way, so the queued write and commit now get their turn, for a save that is already
    // rolled back.
    registered.SetCompleted();

    // The next save has its turn once that one has ended, and nothing of it stays.
    data.Save(SetPartName("Valve"));
    EXPECT_EQ(StoredSubject(), "Leak");
    // The late write would have set the same name, so a single entry shows that only the new
    // save's write was recorded.
    EXPECT_EQ(data.Modifications(), QStringList{"update Part p1 Name"});
}

TEST_F(SaveTest, ASaveAndAQueryThatBothWaitForAnAdoptionDoNotBlockEachOther) {
    // Loaded beforehand, because a query would wait once the adoption has its transaction.
    data.Js.Run("order = await load('Order', 'o1')");
    const QString adoption =
        Await(data.Database->StartTransactionAsync(TransactionSource::Background, TransactionType::Write));
    data.Js.Run(
        "both = Promise.all([data.saveAsync(api => api.updateAsync(order, { Subject: 'Drip' })), all('Part')])");
    data.Settle();
    Await(data.Database->CommitTransactionAsync(adoption));
    // Would never return if the save and the query held each other up.
    data.Js.Run("await both");
    EXPECT_EQ(StoredSubject(), "Drip");
}

TEST_F(SaveTest, AChangeBelowARootThatAFilterHidesIsQueued) {
    // The line is described by hand with uid and type. Its save adds the hash number, which is
    // looked up with PlaceOf because no query delivered the record.
    data.Js.Run("order = await load('Order', 'o1'); line = { $uid: 'l1', $type: 'OrderPart' }");
    data.Insert("Order.Parts", "l1", {{"Order", "o1"}});
    data.Save("await api.updateAsync(order, { Status: 'cancelled' })");
    data.Save(Format("await api.updateAsync({{ ...line, $hashNumber: {} }}, {{ Note: 'Returned' }})",
                     PlaceOf("Order.Parts").HashNumber));
    // The first entry comes from the order itself, the second from its line, whose root must be
    // found although the order is cancelled by then.
    EXPECT_EQ(data.QueuedRoots(), (QStringList{"Order o1", "Order o1"}));
}

TEST(SaveQueueTest, ABusinessObjectWithAnUnderscoreInItsNameIsQueuedLikeAnyOther) {
    // The same table definition goes into both the nested and the flat model. Rows are inserted
    // under its hashId Van, while scripts and the queue use the name Van__c.
    const QByteArray table = R"({"name": "Van__c", "hashId": "Van", "uidFieldName": "Id",
                                 "fields": {"Plate": {"name": "Plate", "type": "string"}}})";
    TestData data(BusinessModel::Parse(R"({"dataModel": {"Van__c": {"root": )" + table + "}}}",
                                       R"({"dataModelFlat": {"Van__c": )" + table + "}}"));
    data.Insert("Van", "v1");
    data.Save("await api.updateAsync(await load('Van__c', 'v1'), { Plate: 'A 1' })");
    EXPECT_EQ(data.QueuedRoots(), QStringList{"Van__c v1"});
}

TEST_F(SaveTest, TheCloseWaitsForACommitUnderWayHoweverLongItTakesAndRefusesLaterOnes) {
    BeginSave(SetSubject("Drip"));
    std::promise<void> release;
    // The database thread is blocked before the save asks to commit, so the commit stays under way
    // until the test sets the promise.
    const Task<> held = HoldDatabaseThread(release.get_future().share());
    // The function ends and the save asks to commit, which waits for the database.
    data.Js.Run("proceed(); return 0");

    const Task<> closing = data->FinishClosingAsync();
    timers.Advance(1min);
    data.Settle();
    EXPECT_FALSE(closing.IsCompleted()) << "The close must not go on while a commit is under way.";

    // Must come before the awaits, since neither the held task nor the close can end without it.
    release.set_value();
    Await(held);
    Await(closing);
    EXPECT_EQ(data.Js.Run("return await outcome").AsString(), "committed");
    EXPECT_EQ(StoredSubject(), "Drip");
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});

    // The close also bars new saves: this one fails with the reason, and the data stay as the
    // earlier save left them.
    EXPECT_THAT(data.ErrorOfSave(SetSubject("Late")).toStdString(),
                testing::HasSubstr("Nothing more is saved: the application is closing."));
    EXPECT_EQ(StoredSubject(), "Drip");
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});
}

} // namespace
} // namespace Korvid
