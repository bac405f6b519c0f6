/*
 * Checks transient contexts, which hold saves back until they are committed and can discard them
 * all, also when nested. The fixture counts the sessions that start and close; the tests open
 * contexts, save inside them and then commit them or roll them back. The committed state is
 * compared through StoredSubject and the view from inside a session through QueriedSubject.
 * Several tests make an opening or a closing wait for an open save or for the synchronization, and
 * then let its patience run out or the wait fail.
 */
#include "data/transient/TransientContexts.h"
#include "support/core/ExpectThrows.h"
#include "support/data/EditingTest.h"

namespace Korvid {
namespace {

class TransientContextTest : public EditingTest {
protected:
    TransientContextTest() {
        // Hands the test's task to each session that starts, so that a test can hold an opening
        // back or make it fail.
        subscriptions_ += data->TransientSessionStarted.Subscribe([this](TransientSessionStartedEventArgs& session) {
            session.AbortSyncTask = abortSync;
            ++started;
        });
        subscriptions_ += data->TransientSessionClosed.Subscribe([this] {
            // Asks at the very moment of the closing and only keeps the task; the test awaits it
            // later.
            sessionsAtClosing = data->GetTransientSessionsArrayAsync();
            ++closed;
        });
    }

    QString Start(const QString& name) { return Await(data->StartTransientContextAsync(name)); }
    // Names with the innermost first, an empty list while the first context is still being opened,
    // and nullopt without a session.
    std::optional<QStringList> Sessions() { return Await(data->GetTransientSessionsArrayAsync()); }

    /// For a session that waits for a save.
    void LetPatienceRunOut() {
        timers.WaitForDelay(TransientContexts::SavePatience);
        timers.Advance(TransientContexts::SavePatience);
    }

    void ExpectSavesArePermanentAgain() {
        EXPECT_EQ(Sessions(), std::nullopt);
        data.Save(SetSubject("Afterwards"));
        EXPECT_EQ(StoredSubject(), "Afterwards");
    }

    Task<> abortSync;
    // Atomic because handlers may count on another thread than the one that polls. The plus before
    // it in the tests reads an int, from which std::array can take its type.
    std::atomic<int> started = 0;
    std::atomic<int> closed = 0;
    std::optional<Task<std::optional<QStringList>>> sessionsAtClosing;

private:
    // Declared last and so destroyed first, before the counters and the task that the handlers
    // touch.
    Subscriptions subscriptions_;
};

TEST_F(TransientContextTest, DiscardingTheOuterOneAlsoDiscardsWhatTheInnerOneCommitted) {
    const QString outer = Start("wizard");
    data.Save(SetSubject("Drip"));
    const QString inner = Start("step");
    data.Save(SetPartName("Valve"));
    EXPECT_EQ(Sessions(), (QStringList{"step", "wizard"}));
    EXPECT_EQ(Await(data->GetAffectedBusinessObjectsForTransientSessionAsync(outer)), orderChanged);
    Await(data->CommitTransientContextAsync(inner));
    // Committing the inner context moves its part into what the outer one counts as affected. The
    // same map is then expected as the one event of the outer rollback.
    const BusinessObjectMap affected = Await(data->GetAffectedBusinessObjectsForTransientSessionAsync(outer));
    EXPECT_EQ(affected["Part"].size(), 1);
    EXPECT_EQ(data.Js.Eval("(await all('Part'))[0].Name"), "Valve");
    EXPECT_EQ(data.TakeChanges().size(), 2u);

    Await(data->RollbackTransientContextAsync(outer));
    EXPECT_EQ(data.TakeChanges(), std::vector{affected});
    EXPECT_EQ(data.Js.Eval("(await all('Part'))[0].Name"), "Seal");
    EXPECT_EQ(QueriedSubject(), "Leak");
    EXPECT_EQ(data.Database.Column("SELECT Name FROM Part"), ValueList{"Seal"});
    for (const char* table : {"$Modification", "$ModificationBlock", "$ModificationBlockQueue"})
        EXPECT_EQ(data.Database.Count(table), 0) << table;
    timers.Advance(1min);
    // The closing lets the synchronization go on with what was saved before, but there is nothing new to send.
    ASSERT_EQ((std::array{+started, +closed, data.SynchronizationRequests()}), (std::array{1, 1, 0}));
    EXPECT_EQ(Await(*sessionsAtClosing), std::nullopt);
    ExpectSavesArePermanentAgain();
}

TEST_F(TransientContextTest, OnlyCommittingTheOuterOneMakesSavesPermanent) {
    const QString outer = Start("wizard");
    data.Save(SetSubject("Drip"));
    // The failed save is undone alone, and Drip, saved before it in the same context, remains.
    data.ErrorOfSave(SetSubject("Failed") + "throw new Error('no')");
    const QString inner = Start("step");
    data.Save(SetPartName("Discarded"));
    Await(data->RollbackTransientContextAsync(inner));
    timers.Advance(1min);
    EXPECT_EQ(StoredSubject(), "Leak");
    EXPECT_EQ(data.SynchronizationRequests(), 0);

    // Taken while the changes exist only in the session, so that the commit, which makes them
    // permanent, must break the seal.
    const QString seal = data.Database->SealDatabase();
    Await(data->CommitTransientContextAsync(outer));
    EXPECT_EQ(StoredSubject(), "Drip");
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});
    EXPECT_FALSE(data.Database->CheckDatabaseSeal(seal));
    ASSERT_EQ(closed, 1);
    EXPECT_EQ(Await(*sessionsAtClosing), std::nullopt);
    timers.Advance(1s);
    EXPECT_EQ(data.SynchronizationRequests(), 1);
}

TEST_F(TransientContextTest, OnlyTheInnermostOneCanBeClosed) {
    EXPECT_THROWS(Await(data->CommitTransientContextAsync("x")), Exception,
                  "This method is not supported on this state!");
    const QString outer = Start("wizard");
    const QString inner = Start("step");
    // Both refusals end alike, with the id asked for before the id of the innermost context.
    const QString refusal = Format("called with id '{}' which was not the last one on the stack '{}'.", outer, inner);
    EXPECT_THROWS(Await(data->CommitTransientContextAsync(outer)), Exception, "CommitTransientContext " + refusal);
    EXPECT_THROWS(Await(data->RollbackTransientContextAsync(outer)), Exception, "RollbackTransientContext " + refusal);
    EXPECT_THROWS(Await(data->GetAffectedBusinessObjectsForTransientSessionAsync("step")), Exception,
                  "id step not found.");
    EXPECT_EQ(Sessions(), (QStringList{"step", "wizard"}));

    // Refused at once, and not at the cost of the save that is open meanwhile.
    BeginSave(SetSubject("Kept"));
    EXPECT_THROWS(Await(data->RollbackTransientContextAsync(outer)), Exception, "RollbackTransientContext " + refusal);
    EXPECT_THROWS(Await(data->CommitTransientContextAsync(outer)), Exception, "CommitTransientContext " + refusal);
    EXPECT_EQ(FinishSave(), "committed");
    EXPECT_EQ(QueriedSubject(), "Kept");
    EXPECT_EQ(Sessions(), (QStringList{"step", "wizard"}));
}

TEST_F(TransientContextTest, OpeningWaitsForTheSynchronizationAndAFailureThereEndsTheSession) {
    for (const bool isCancelled : {false, true}) {
        const TaskCompletionSource<> abort;
        abortSync = abort.GetTask();
        started = closed = 0;
        const Task<QString> opening = data->StartTransientContextAsync("wizard");
        WaitUntil([&] { return started == 1; });
        EXPECT_EQ(Sessions(), QStringList());

        isCancelled ? abort.SetCanceled() : abort.SetException(std::make_exception_ptr(IOException("broken")));
        EXPECT_THROW(Await(opening), Exception);
        // The failed opening still closes the session it had started.
        EXPECT_EQ((std::array{+started, +closed}), (std::array{1, 1}));
        ExpectSavesArePermanentAgain();
    }
}

TEST_F(TransientContextTest, AFailedCommitIsReportedAndEndsTheSession) {
    const QString session = Start("wizard");
    data.Save(SetSubject("Lost"));
    EXPECT_EQ(QueriedSubject(), "Lost");
    // Drops the event of the save itself, so that the next check sees only the one from the failed
    // commit.
    data.TakeChanges();
    disk.SetFull(true);
    EXPECT_THROW(Await(data->CommitTransientContextAsync(session)), Exception);
    disk.SetFull(false);

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(data.TakeChanges(), std::vector{orderChanged});
    EXPECT_EQ(QueriedSubject(), "Leak");
    ExpectSavesArePermanentAgain();
}

TEST_F(TransientContextTest, ASaveEndsInTheModeInWhichItBegan) {
    BeginSave(SetSubject("Permanent"));
    // The opening waits for the save, which therefore still commits permanently. Below, the commit
    // of the session waits in the same way, so the open save is part of what it makes permanent.
    const Task<QString> opening = data->StartTransientContextAsync("wizard");
    EXPECT_EQ(FinishSave(), "committed");
    const QString session = Await(opening);
    EXPECT_EQ(StoredSubject(), "Permanent");

    BeginSave(SetSubject("In the session"));
    const Task<> closing = data->CommitTransientContextAsync(session);
    EXPECT_EQ(FinishSave(), "committed");
    Await(closing);
    EXPECT_EQ(StoredSubject(), "In the session");
}

TEST_F(TransientContextTest, ASaveThatNeverEndsPreventsAnOpeningAndACommitButNotADiscard) {
    // As when a save awaits the opening of a page that has its own session.
    BeginSave(SetSubject("Before"));
    const Task<QString> opening = data->StartTransientContextAsync("wizard");
    LetPatienceRunOut();
    EXPECT_THROWS(Await(opening), Exception, "cannot be opened while a save is still open");
    EXPECT_EQ(FinishSave(), "committed");
    // The opening gave up before a session started, so neither event came.
    EXPECT_EQ((std::array{+started, +closed}), (std::array{0, 0}));
    EXPECT_EQ(StoredSubject(), "Before");

    const QString session = Start("wizard");
    BeginSave(SetSubject("Stuck"));
    // The closing has already begun when this is called, because it is the argument. Its patience
    // can thus run out here, and the await passes its error on.
    const auto afterPatience = [&](const Task<>& closing) {
        LetPatienceRunOut();
        Await(closing);
    };
    EXPECT_THROWS(afterPatience(data->CommitTransientContextAsync(session)), Exception, "a save is still open");
    // The refused commit left the session open, so it can still be discarded; this time the stuck
    // save is rolled back with it.
    afterPatience(data->RollbackTransientContextAsync(session));
    EXPECT_EQ(FinishSave(), "Its transient context is rolled back.");
    ExpectSavesArePermanentAgain();
}

TEST_F(TransientContextTest, ASaveInASessionIsNotCutOffForTheSynchronizationThatWaitsForTheSession) {
    // Rolling the save back would not end the session's transaction, which is what the synchronization waits for.
    const QString session = Start("wizard");
    BeginSave(SetSubject("Drip"));
    const Task<QString> adoption = StartAdoption();
    timers.Advance(2min);
    EXPECT_EQ(FinishSave(), "committed");
    EXPECT_FALSE(adoption.IsCompleted());

    // Has to come before the adoption is awaited, which gets its transaction only when the session
    // has ended.
    Await(data->CommitTransientContextAsync(session));
    Await(data.Database->CommitTransactionAsync(Await(adoption)));
    EXPECT_EQ(StoredSubject(), "Drip");
}

} // namespace
} // namespace Korvid
