/*
 * Checks how transactions, nested reads and savepoints share one database lock, and what becomes
 * of their writes. Start and CreateSavepointAsync return an id that the later commit, release or
 * rollback must name. Writes name no id and land in whatever is open at that moment, so the order
 * of calls decides where a Put belongs. Tests keep a Task without awaiting it to show that
 * something is queued, and Committed shows which writes have become permanent.
 */
#include "foundation/errors/DatabaseExceptions.h"
#include "support/core/ExpectThrows.h"
#include "support/database/TestDatabase.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

using enum TransactionSource;
using enum TransactionType;

class TransactionTest : public testing::Test {
protected:
    // Awaits the lock, so use it only where the lock is free or the read may nest. A test that
    // expects a wait calls StartTransactionAsync itself and keeps the task, otherwise it would
    // hang.
    QString Start(TransactionSource source, TransactionType type, bool breakSeal = false) {
        return Await(database->StartTransactionAsync(source, type, breakSeal));
    }

    /// Operations run in order, so what has not completed once a later one has is waiting for the lock.
    bool IsWaiting(const Task<>& task) {
        // This call needs no lock, so it completes even while the given task is held up. Its
        // answer is of no interest.
        Await(database->DoesDbFileExistAsync());
        return !task.IsCompleted();
    }

    // The value "test" marks the rows for Committed, which ignores all other metadata.
    void Put(const QString& key) { Await(database->InsertMetadataRecordsAsync({{key, "test"}})); }
    ValueList Committed() { return database.Column("SELECT Key FROM `$Metadata` WHERE Value = 'test' ORDER BY Key"); }

    TestDatabase database;
};

// Four requests are made while the first transaction holds the lock or asks for it, and are served
// strictly in that order. The completion is asked for during the first transaction but comes only
// after the third, because it queues behind everything requested before it.
TEST_F(TransactionTest, TransactionsTakeTurnsInTheOrderOfAsking) {
    const QString first = Start(Customizing, Write);
    const Task<QString> second = database->StartTransactionAsync(Background, Read);
    const Task<QString> third = database->StartTransactionAsync(Customizing, Write);
    const Task<> completion = database->AwaitCompletionOfTransactionAsync();
    Put("a");
    EXPECT_TRUE(IsWaiting(second));
    // Uncommitted writes are invisible to Committed, which is what makes it usable in the middle
    // of a transaction.
    EXPECT_EQ(Committed(), ValueList());

    Await(database->CommitTransactionAsync(first));
    EXPECT_EQ(Committed(), ValueList{"a"});
    const QString secondId = Await(second);
    EXPECT_TRUE(IsWaiting(third));

    Await(database->CommitTransactionAsync(secondId));
    const QString thirdId = Await(third);
    Put("b");
    EXPECT_TRUE(IsWaiting(completion));
    Await(database->RollbackTransactionAsync(thirdId));
    Await(completion);
    EXPECT_EQ(Committed(), ValueList{"a"});
}

TEST_F(TransactionTest, AScriptsReadInsideItsOwnWorkNeitherWaitsNorEndsThatWork) {
    for (const TransactionType outerType : {Read, Write, TransientContext}) {
        const QString outer = Start(Customizing, outerType);
        const QString savepoint = Await(database->CreateSavepointAsync());
        const Task<> completion = database->AwaitCompletionOfTransactionAsync();
        // This read joins the work that is already open, so Start returns at once. Ending it, by
        // commit or by rollback, must leave the outer work alone: the completion is still waiting
        // afterwards.
        Await(database->CommitTransactionAsync(Start(Customizing, Read)));
        Await(database->RollbackTransactionAsync(Start(Customizing, Read)));
        EXPECT_TRUE(IsWaiting(completion));

        // Reads of independent flows end in any order.
        const QString straggler = Start(Customizing, Read);
        Await(database->ReleaseSavepointAsync(savepoint));
        Await(database->CommitTransactionAsync(outer));
        Await(completion);
        // The outer transaction is over by now and there is nothing left to commit, yet the read's
        // holder must be able to finish without an error.
        Await(database->CommitTransactionAsync(straggler));
    }
}

// The counterpart to the nested read: the lock is held by a Background transaction here, so the
// same Customizing read has to queue.
TEST_F(TransactionTest, AScriptsReadWaitsForBackgroundWork) {
    const QString adoption = Start(Background, Write);
    const Task<QString> read = database->StartTransactionAsync(Customizing, Read);
    EXPECT_TRUE(IsWaiting(read));
    Await(database->CommitTransactionAsync(adoption));
    Await(read);
}

// An editing session lasts as long as its page, and the user waits for the clearing's outcome.
TEST_F(TransactionTest, ClearingAllModificationsWaitsForAWriteButIsRefusedOnceASessionHoldsTheLock) {
    const QString open = Start(Customizing, TransientContext);
    // Refused at once instead of queued, because the session already holds the lock.
    EXPECT_THROWS(Await(database->CleanUpAllModificationsAsync()), Exception, "A page that edits data is open");
    Await(database->CommitTransactionAsync(open));

    const QString write = Start(Customizing, Write);
    const Task<QString> session = database->StartTransactionAsync(Customizing, TransientContext);
    // Stands third, behind a write and a session. It waits as long as the write runs, and is
    // refused as soon as the session takes over the lock. The session itself is not disturbed and
    // can commit.
    const Task<> behindTheSession = database->CleanUpAllModificationsAsync();
    EXPECT_TRUE(IsWaiting(behindTheSession));
    Await(database->CommitTransactionAsync(write));
    EXPECT_THROWS(Await(behindTheSession), Exception, "A page that edits data is open");
    Await(database->CommitTransactionAsync(Await(session)));

    const QString sync = Start(Background, Write);
    const Task<> behindTheWrite = database->CleanUpAllModificationsAsync();
    EXPECT_TRUE(IsWaiting(behindTheWrite));
    Await(database->CommitTransactionAsync(sync));
    Await(behindTheWrite);
}

// The stack grows to session, kept, discarded, inner. Releasing the innermost hands its row to the
// savepoint around it, whose rollback then drops it. That rollback also ends the savepoint, so
// "kept" is on top again and can be released.
TEST_F(TransactionTest, SavepointsNestAndCountOnlyWithTheirTransaction) {
    const QString session = Start(Customizing, TransientContext);
    const QString kept = Await(database->CreateSavepointAsync());
    Put("kept");
    const QString discarded = Await(database->CreateSavepointAsync());
    const QString inner = Await(database->CreateSavepointAsync());
    Put("discarded");
    Await(database->ReleaseSavepointAsync(inner));
    Await(database->RollbackToSavepointAsync(discarded));
    Await(database->ReleaseSavepointAsync(kept));
    // A release inside a transaction makes nothing permanent; only the session's commit does.
    EXPECT_EQ(Committed(), ValueList());

    Await(database->CommitTransactionAsync(session));
    EXPECT_EQ(Committed(), ValueList{"kept"});
}

// Without a transaction around it, a savepoint takes the lock itself and its release commits. The
// row therefore stays although the next transaction is rolled back.
TEST_F(TransactionTest, ASavepointOnItsOwnHoldsOtherTransactionsBack) {
    const QString savepoint = Await(database->CreateSavepointAsync());
    const Task<QString> other = database->StartTransactionAsync(Background, Write);
    Put("a");
    EXPECT_TRUE(IsWaiting(other));
    Await(database->ReleaseSavepointAsync(savepoint));
    Await(database->RollbackTransactionAsync(Await(other)));
    EXPECT_EQ(Committed(), ValueList{"a"});
}

// Committing over an open savepoint would commit part of its work, and its holder's next writes would run on their own.
TEST_F(TransactionTest, NothingCommitsOverASavepointThatIsStillOpen) {
    // In the first round the thing to commit is the session, in the second a savepoint, whose id
    // CommitTransactionAsync takes as well.
    for (const bool aroundASavepoint : {false, true}) {
        const QString session = Start(Customizing, TransientContext);
        const QString outer = aroundASavepoint ? Await(database->CreateSavepointAsync()) : session;
        const QString save = Await(database->CreateSavepointAsync());
        Put("half");
        EXPECT_THROWS(Await(database->CommitTransactionAsync(outer)), Exception, "inside it is open");
        // The refused commit must have changed nothing, so that "half" and "rest" still become
        // permanent together.
        Put("rest");
        Await(database->ReleaseSavepointAsync(save));
        if (aroundASavepoint)
            Await(database->ReleaseSavepointAsync(outer));
        EXPECT_EQ(Committed(), ValueList());
        Await(database->CommitTransactionAsync(session));
        EXPECT_EQ(Committed(), (ValueList{"half", "rest"}));
        // Overwrites the value of both rows, which hides them from Committed and lets the next
        // round begin with an empty list.
        Await(database->InsertMetadataRecordsAsync({{"half", "done"}, {"rest", "done"}}));
    }
}

// Its writes carry no mark of whose they are: outside a transaction they would be committed one by one, and in the
// transaction that goes on, with it.
TEST_F(TransactionTest, TheHolderOfASavepointThatARollbackEndedWritesNothingUntilItHasFinished) {
    // The first round rolls back the whole transaction, the second only goes back to a savepoint
    // below the one still held. The second case is out of turn on the stack and is logged as
    // fatal, but is carried out.
    for (const bool transactionGoesOn : {false, true}) {
        const QString session = Start(Customizing, TransientContext);
        const QString outer = transactionGoesOn ? Await(database->CreateSavepointAsync()) : session;
        const QString save = Await(database->CreateSavepointAsync());
        Put("discarded");
        const LogCapture log;
        Await(transactionGoesOn ? database->RollbackToSavepointAsync(outer)
                                : database->RollbackTransactionAsync(outer));
        EXPECT_EQ(log.Contains(LogLevel::Fatal, "Savepoint with id (" + outer + ") to be Rollback is not the last"),
                  transactionGoesOn);
        const Task<QString> next = database->StartTransactionAsync(Background, Write);

        EXPECT_THROWS(Put("half a save"), Exception, "before it was finished");
        // The lock stays taken even when the transaction itself has ended, until the holder of the
        // savepoint has reported back.
        EXPECT_TRUE(IsWaiting(next));
        // This call fails to tell the holder that its work is gone, but it also counts as
        // finishing. From here on writes are accepted again.
        EXPECT_THROWS(Await(database->ReleaseSavepointAsync(save)), DatabaseException, "already rolled back");
        if (transactionGoesOn) {
            Put("after it");
            Await(database->CommitTransactionAsync(session));
        }
        Await(database->CommitTransactionAsync(Await(next)));
        // The first round leaves nothing, the second only the row written after the holder had
        // finished.
        EXPECT_EQ(Committed(), transactionGoesOn ? ValueList{"after it"} : ValueList());
    }
}

TEST_F(TransactionTest, FinishingTwiceFailsAndLeavesTheNextTransactionAlone) {
    const QString first = Start(Background, Write);
    Await(database->CommitTransactionAsync(first));
    const LogCapture log;
    EXPECT_THROWS(Await(database->CommitTransactionAsync(first)), Exception, "no transaction was started");
    EXPECT_THROWS(Await(database->ReleaseSavepointAsync(first)), Exception, "no transaction was started");
    for (const char* finished : {"CommitOrRelease Transaction", "CommitOrRelease Savepoint"}) {
        // The inner parentheses build a QString first; without them two plain character pointers
        // would be added, which does not compile.
        const QString line = finished + (" (" + first + ") called but no transaction was started / no savepoint");
        EXPECT_TRUE(log.Contains(LogLevel::Fatal, line)) << line.toStdString();
    }
    const QString second = Start(Background, Write);
    Put("a");
    // The old id is looked up among what is open now. It must not end the second transaction,
    // whose row is still committed below.
    EXPECT_THROWS(Await(database->RollbackTransactionAsync(first)), Exception, first + " could not be found");
    Await(database->CommitTransactionAsync(second));
    EXPECT_EQ(Committed(), ValueList{"a"});
}

TEST_F(TransactionTest, EachStartAndFinishIsTracedWithTheStack) {
    const LogCapture log;
    const QString write = Start(Customizing, Write);
    const QString read = Start(Customizing, Read);
    const QString savepoint = Await(database->CreateSavepointAsync());
    // Ends the read while a savepoint lies above it on the stack, which gives the "NOT the last
    // one" line. As the read is nested, its commit is only noted and suppressed.
    Await(database->CommitTransactionAsync(read));
    Await(database->RollbackToSavepointAsync(savepoint));
    const QString inner = Await(database->CreateSavepointAsync());
    Await(database->ReleaseSavepointAsync(inner));
    Await(database->CommitTransactionAsync(write));

    // The suffix gives type and source: "-W-C" for a Write from Customizing, "-R-C" for the Read.
    // The count includes nested entries and the newest comes first, so the read is listed before
    // the write with a count of 2.
    const QString transaction = "Transaction " + write + "-W-C";
    const QString stack = "Transactions-And-S.P.-Details-Stack count=";
    const QString savepointText = "Savepoint " + savepoint + ", internal id: ";
    // Each line only has to occur somewhere in the log; their order is not checked.
    for (const QString& line : {
             "Db transaction started " + transaction + ". " + stack + "1 " + transaction + ".",
             "Db transaction prevented. " + stack + "2 Transaction " + read + "-R-C, " + transaction,
             "Savepoint created " + savepointText,
             "Transaction to be CommitOrRelease " + read + " is NOT the last one on the stack which is " +
                 savepointText,
             "Commit transaction suppressed (nested transaction) Transaction " + read + "-R-C (Commit)",
             "Savepoint to be Rollback (" + savepoint +
                 ") is the last one on the stack and gets removed from the stack.",
             "Transaction " + savepointText,
             "Rollback Savepoint " + savepointText,
             "Release Savepoint Savepoint " + inner,
             "Transaction " + transaction + " (Commit) gets marked as Commit.",
             "Commit Db Transaction " + transaction + " (Commit)",
         })
        EXPECT_TRUE(log.Contains(LogLevel::Trace, line)) << line.toStdString() << "\n" << log.Text().toStdString();
}

TEST_F(TransactionTest, AFailedStartFreesTheLock) {
    Await(database->DropDatabaseAsync());
    EXPECT_THROW(Start(Background, Write), Exception);
    // The failed start must not leave an empty file behind, as SQLite creates a missing database
    // when it opens one by default.
    EXPECT_EQ(database.FileNames(), QStringList());
    database.Setup();
    // Would wait forever if the failed start had kept the lock.
    Await(database->CommitTransactionAsync(Start(Background, Write)));
}

TEST_F(TransactionTest, DetailsCollectTheBlockAndEachRootOnce) {
    const QString id = Start(Customizing, Write);
    database->GetTransactionDetails(id)->AssignBlockId("block");
    database->GetTransactionDetails(id)->AddAffectedBusinessObjects({{"Order", "2"}, {"Order", "1"}});
    // Fetched again by id, the details still hold what was added before. This handle also stays
    // readable after the commit, when the id itself is no longer known.
    const auto details = database->GetTransactionDetails(id);
    details->AddAffectedBusinessObjects({{"Order", "2"}, {"Customer", "2"}});
    EXPECT_THROWS(details->AssignBlockId("other"), Exception, "BlockId already assigned");

    Await(database->CommitTransactionAsync(id));
    EXPECT_EQ(details->BlockId(), "block");
    // Repeats are dropped and the order of first mention is kept. Type and id count together, so
    // Customer "2" is not a repeat of Order "2".
    EXPECT_EQ(details->OverallAffectedBusinessObjects(),
              (std::vector<AffectedBusinessObject>{{"Order", "2"}, {"Order", "1"}, {"Customer", "2"}}));
    EXPECT_THROWS(database->GetTransactionDetails(id), Exception, id + " not found!");
}

TEST_F(TransactionTest, OnlyAWriteThatAsksForItBreaksTheSeal) {
    EXPECT_THROWS(database->CheckDatabaseSeal("none"), Exception, "database seal is not created");
    // Each case gives the type, whether breaking the seal is asked for, and whether the seal is
    // then intact. Only the first breaks it; a Read or TransientContext that asks has no effect.
    const std::tuple<TransactionType, bool, bool> cases[] = {
        {Write, true, false}, {Write, false, true}, {Read, true, true}, {TransientContext, true, true}};
    for (const auto& [type, breakSeal, isIntact] : cases) {
        // A new seal for each case, so that the one broken in the first round does not affect the
        // others.
        const QString seal = database->SealDatabase();
        Await(database->CommitTransactionAsync(Start(Customizing, type, breakSeal)));
        EXPECT_EQ(database->CheckDatabaseSeal(seal), isIntact);
    }
}

} // namespace
} // namespace Korvid
