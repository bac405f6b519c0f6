/*
 * Checks the blocks that group local changes until the hub server has confirmed them. A save puts
 * its block into a queue for each business object it touches, and the order within the queues
 * gives the dependencies between blocks. The same state lives twice, in database tables and in an
 * observable mirror in memory, and most checks compare the two after a status change, a restart, a
 * clean-up or a rollback. A block goes from Open to Locked and Transferred, and a failed one can
 * be locked again.
 */
#include "database/sqlite/SqliteConnection.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "framework/observables/Observe.h"
#include "support/core/ExpectThrows.h"
#include "support/database/TestDatabase.h"
#include "support/logging/LogCapture.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

using enum ModificationBlockStatus;
using Dependencies = std::vector<ModificationBlockDependency>;

// Both roots have the uid "1", so a chain keyed by uid without the type would wrongly link orders
// with customers.
const AffectedBusinessObject Order{"Order", "1"};
const AffectedBusinessObject Customer{"Customer", "1"};

// GoogleTest builds a new fixture for each test, so every test starts with its own database and an
// empty mirror.
class ModificationBlockTest : public testing::Test {
protected:
    Dependencies QueryDependencies() { return Await(database->QueryModificationBlockDependenciesAsync()); }

    /// Per queue its type, followed by the ids of its blocks.
    QStringList Mirror() {
        QStringList items;
        for (const auto& queue : database.Queues()) {
            items.append(queue->BusinessObjectType());
            for (const auto& block : queue->Blocks())
                items.append(block->Id());
        }
        return items;
    }

    // Needs at least one queue with a block in it. The shared pointer lets a test keep the block
    // and check later that the same object was updated.
    std::shared_ptr<IModificationBlock> FirstBlock() { return database.Queues().at(0)->Blocks().at(0); }

    // The arrow reaches the database manager under test, while the dot calls the test helpers,
    // such as Save and Reopen.
    TestDatabase database;
};

// Three saves of one order form a chain, each block waiting for the one before. The chain has to
// be continued from the tables after a restart, so the third block still names the second. The
// customer's block starts a chain of its own.
TEST_F(ModificationBlockTest, SavesOnOneRootChainAlsoAfterARestart) {
    const QString first = database.Save({Order});
    const QString second = database.Save({Order});
    database.Reopen();
    const QString third = database.Save({Order});
    const QString unrelated = database.Save({Customer});

    EXPECT_EQ(QueryDependencies(), (Dependencies{{first, ""}, {second, first}, {third, second}, {unrelated, ""}}));
    EXPECT_EQ(Mirror(), (QStringList{"Order", first, second, third, "Customer", unrelated}));
    EXPECT_EQ(Await(database->QueryModificationBlockAsync(third)).DataModelVersion, TestDatabase::PackageVersion);

    Await(database->SwitchModificationBlockStatusToTransferredAsync({first, unrelated}));
    // Transferred blocks no longer ask for dependencies themselves, but the first one remains the
    // predecessor of the second. Not until it is cleaned up does the second block become free,
    // shown by the empty predecessor.
    EXPECT_EQ(QueryDependencies(), (Dependencies{{second, first}, {third, second}}));
    Await(database->CleanUpModificationsAsync({first}));
    EXPECT_EQ(QueryDependencies(), (Dependencies{{second, ""}, {third, second}}));
}

TEST_F(ModificationBlockTest, ABlockOnSeveralRootsNamesEachPredecessorOnce) {
    const QString order = database.Save({Order});
    const QString both = database.Save({Order, Customer});
    const QString bothAgain = database.Save({Order, Customer});
    const QString customer = database.Save({Customer});
    const QString joining = database.Save({Order, Customer});

    // The predecessor is looked up per root. "bothAgain" follows "both" on the order and on the
    // customer, which gives one row and not two. For "joining" the last blocks differ, "bothAgain"
    // on the order and "customer" on the customer, so it waits for two.
    EXPECT_EQ(QueryDependencies(), (Dependencies{{order, ""},
                                                 {both, order},
                                                 {bothAgain, both},
                                                 {customer, bothAgain},
                                                 {joining, bothAgain},
                                                 {joining, customer}}));
    // A block may stand in the queue of a root once; the table's own constraint refuses the second
    // entry.
    EXPECT_THROWS(Await(database->CreateModificationBlockQueueRecordAsync("Order", "1", order)), Exception, "UNIQUE");
}

TEST_F(ModificationBlockTest, TheTableAndTheMirrorFollowABlockThroughItsLife) {
    const QString id = Await(database->CreateModificationBlockAsync());
    // The mirror is organised by queues, so the block can be found through FirstBlock only after
    // it has been queued.
    Await(database->CreateModificationBlockQueueRecordAsync("Order", "1", id));
    const auto block = FirstBlock();
    std::vector<ModificationBlockStatus> seen;
    // The observer reports changes and not the value it starts with, which is why Open is missing
    // from the list compared below. The subscription has to stay in scope for as long as changes
    // are to be seen.
    const Subscription watch = Observe([&] { return block->Status(); }, [&](auto status) { seen.push_back(status); });
    // Compares the mirror, the row and two queries at every stage. Open and Locked count as
    // unsent, while Transferred and Failed count as pending for the block's own type. A block is
    // thus in exactly one of the two groups at each stage tested.
    const auto expectStatus = [&](ModificationBlockStatus status, bool isUnsent) {
        EXPECT_EQ(FirstBlock()->Status(), status);
        EXPECT_EQ(Await(database->QueryModificationBlockAsync(id)).Status, status);
        EXPECT_EQ(Await(database->DoesOpenModificationBlocksExistAsync()), isUnsent);
        EXPECT_EQ(Await(database->QueryPendingModificationBlockIdsAsync("Order")).contains(id), !isUnsent);
        EXPECT_EQ(Await(database->QueryPendingModificationBlockIdsAsync("Customer")), QStringList());
    };

    expectStatus(Open, true);
    // An open block can still take changes and is not yet offered with its dependencies.
    EXPECT_EQ(QueryDependencies(), Dependencies());
    Await(database->LockAllOpenModificationBlocksAsync());
    expectStatus(Locked, true);
    Await(database->SwitchModificationBlockStatusToTransferredAsync({id}));
    expectStatus(Transferred, false);
    Await(database->SwitchModificationBlockStatusToFailedAsync({{id, "No such part", "E42", "2024-03-02T10:00:00"}}));
    // Locking all open blocks must not pick up the failed one. Sending it again takes an explicit
    // lock by id, which also clears the message of the failure.
    Await(database->LockAllOpenModificationBlocksAsync());
    expectStatus(Failed, false);
    EXPECT_EQ(block->Message(), "No such part");
    Await(database->LockModificationBlocksAsync({id}));
    expectStatus(Locked, true);
    EXPECT_EQ(block->Message(), "");
    EXPECT_EQ(seen, (std::vector{Locked, Transferred, Failed, Locked}));

    Await(database->CleanUpModificationsAsync({id}));
    EXPECT_THROWS(Await(database->QueryModificationBlockAsync(id)), DatabaseException, id);
    // A queue disappears from the mirror together with its last block.
    EXPECT_EQ(Mirror(), QStringList());
}

TEST_F(ModificationBlockTest, ARestartShowsWhyABlockFailedUntilItIsSentAgain) {
    const QString id = database.Save({Order});
    Await(database->SwitchModificationBlockStatusToFailedAsync({{id, "No such part", "E42", "2024-03-02T10:00:00"}}));
    database.Reopen();
    EXPECT_EQ(FirstBlock()->Message(), "No such part");
    EXPECT_EQ(FirstBlock()->ErrorCode(), "E42");
    // The retry time was given without a zone and is read as UTC.
    EXPECT_EQ(FirstBlock()->RetryAt(), DateTime::Parse(u"2024-03-02T10:00:00Z"));

    const LogCapture log;
    // A retry time that cannot be parsed must not hide the failure itself. The message is kept,
    // the time stays empty and the text is logged.
    Await(database->SwitchModificationBlockStatusToFailedAsync({{id, "Busy", "E7", "after lunch"}}));
    EXPECT_EQ(FirstBlock()->Message(), "Busy");
    EXPECT_EQ(FirstBlock()->RetryAt(), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, Format("block '{}' gives the retry time 'after lunch'", id)))
        << log.Text();
    Await(database->SwitchModificationBlockStatusToFailedAsync({{id, "No such part", "E42", "2024-03-02T10:00:00"}}));

    // Writes the status past the manager to test how rows are loaded. Case does not matter, and a
    // text that is no status yields Unknown with an error in the log instead of stopping the
    // start.
    for (const auto& [text, status] : {std::pair{"LOCKED", Locked}, {"blocked", Blocked}, {"lost", Unknown}}) {
        database.Execute(Format("UPDATE `$ModificationBlock` SET Status = '{}'", text));
        // Has to exist before the database is reopened, because loading the rows is what writes
        // the log entry.
        const LogCapture reopening;
        database.Reopen();
        EXPECT_EQ(FirstBlock()->Status(), status);
        EXPECT_EQ(reopening.Contains(LogLevel::Error, Format("Received unknown Status from ModificationBlockRecord "
                                                             "\"{}\". Exception was: it is none of",
                                                             text)),
                  status == Unknown)
            << reopening.Text();
        // The update touched the status alone, so the row still holds the old failure message. The
        // mirror shows it for every status tried here except Locked, where the block waits to be
        // sent again.
        EXPECT_EQ(FirstBlock()->Message().isEmpty(), status == Locked);
    }
}

TEST_F(ModificationBlockTest, CleaningUpRemovesExactlyTheGivenBlocks) {
    // The test opens the transaction itself, so recording 120 blocks and cleaning them up ends in
    // a single commit.
    const QString transaction = database.StartWrite();
    QStringList confirmed{"one that the hub server confirms twice"};
    for (int count = 0; count < 120; ++count)
        confirmed.append(database.RecordSave({Order, Customer}));
    const QString kept = database.RecordSave({Customer});
    Await(database->RemoveModificationBlocksAsync({Await(database->CreateModificationBlockAsync())}));
    const LogCapture log;
    Await(database->CleanUpModificationsAsync(confirmed));
    Await(database->CommitTransactionAsync(transaction));
    // The unknown id comes first in the list. It costs one log entry and must not keep the blocks
    // after it from being removed.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              QStringList{"Error updating modification status: there is no block 'one that the hub server confirms "
                          "twice'."});

    // UNION ALL keeps duplicates, so the remaining block shows up once for each of the three
    // tables. A plain UNION would fold the three into one and hide a leftover or missing row.
    const QString allRows = "SELECT Id FROM `$ModificationBlock` UNION ALL SELECT BlockId FROM `$Modification` "
                            "UNION ALL SELECT BlockId FROM `$ModificationBlockQueue`";
    EXPECT_EQ(database.Column(allRows), (ValueList{kept, kept, kept}));
    EXPECT_EQ(Mirror(), (QStringList{"Customer", kept}));

    Await(database->CleanUpAllModificationsAsync());
    EXPECT_EQ(database.Column(allRows), ValueList());
    EXPECT_EQ(Mirror(), QStringList());
}

// The token is cancelled before the call, so the switch must end before it has changed either the
// table or the mirror.
TEST_F(ModificationBlockTest, ACancelledSwitchChangesNothing) {
    const QString id = database.Save({Order});
    const CancellationSource source;
    source.Cancel();
    EXPECT_THROW(Await(database->SwitchModificationBlockStatusToTransferredAsync({id}, source.Token())),
                 OperationCanceledException);
    EXPECT_EQ(Await(database->QueryModificationBlockAsync(id)).Status, Locked);
    EXPECT_EQ(FirstBlock()->Status(), Locked);
}

TEST_F(ModificationBlockTest, TheMirrorTakesBackWhatIsRolledBack) {
    const QString kept = database.Save({Order});
    const auto block = FirstBlock();
    std::vector<size_t> queueCounts;
    // Records the number of queues at each change. It rises to 2 when the customer's queue appears
    // and falls to 1 with the savepoint; the final rollback leaves it at 1 and reports nothing.
    const Subscription watch =
        Observe([&] { return database->Queues().size(); }, [&](size_t count) { queueCounts.push_back(count); });

    const QString transaction = database.StartWrite();
    Await(database->SwitchModificationBlockStatusToTransferredAsync({kept}));
    const QString savepoint = Await(database->CreateSavepointAsync());
    const QString discarded = database.RecordSave({Order, Customer});
    EXPECT_EQ(Mirror(), (QStringList{"Order", kept, discarded, "Customer", discarded}));

    // The switch to Transferred came before the savepoint and therefore survives this rollback. It
    // is undone with the whole transaction further down.
    Await(database->RollbackToSavepointAsync(savepoint));
    EXPECT_EQ(Mirror(), (QStringList{"Order", kept}));
    EXPECT_EQ(block->Status(), Transferred);
    Await(database->RollbackTransactionAsync(transaction));
    // The rollback restores the existing object instead of creating a new one, so whoever holds or
    // observes the block sees the old status again.
    EXPECT_EQ(FirstBlock(), block);
    EXPECT_EQ(block->Status(), Locked);
    EXPECT_EQ(queueCounts, (std::vector<size_t>{2, 1}));
}

TEST(ModificationBlockRecordTest, NeedsOnlyTheIdOfItsRow) {
    // Declared before the connection and so destroyed after it, which means the folder is not
    // deleted under a connection still in use.
    const QTemporaryDir folder;
    SqliteConnection connection(folder.filePath("test.db"));
    connection.Create();
    // Selects constants under chosen column names, which gives a row with exactly the columns a
    // case needs.
    const auto read = [&](const QString& columns) {
        return connection.Command("SELECT " + columns).ExecuteQuery({}, ModificationBlockRecord::FromRow).at(0);
    };

    const ModificationBlockRecord record = read("'b1' AS Id, 'Failed' AS Status");
    EXPECT_EQ(record.Id, "b1");
    EXPECT_EQ(record.Status, Failed);
    // Null, unlike an empty text, tells that the column was absent. A missing status likewise
    // becomes Unknown, but without an id the record is refused.
    EXPECT_TRUE(record.Message.isNull());
    EXPECT_TRUE(record.DataModelVersion.isNull());
    EXPECT_EQ(read("'b1' AS Id").Status, Unknown);
    EXPECT_THROWS(read("'open' AS Status"), ArgumentException, "'Id'");
}

// Removal is meant for blocks that stayed empty, in contrast to clean-up, which takes the changes
// and queue entries along. The saved block and the queued one both remain, hence two blocks and
// two queue rows at the end.
TEST(ModificationBlockRemovalTest, ABlockWithChangesOrInAQueueStays) {
    TestDatabase database;
    EXPECT_THROWS(Await(database->RemoveModificationBlocksAsync({database.Save({{"Order", "o1"}})})),
                  InvalidOperationException, "holds changes");

    const QString queued = Await(database->CreateModificationBlockAsync());
    Await(database->CreateModificationBlockQueueRecordAsync("Order", "o2", queued));
    EXPECT_THROWS(Await(database->RemoveModificationBlocksAsync({queued})), InvalidOperationException, "is queued");

    Await(database->RemoveModificationBlocksAsync({Await(database->CreateModificationBlockAsync())}));
    EXPECT_EQ(database.Count("$ModificationBlock"), 2);
    EXPECT_EQ(database.Count("$ModificationBlockQueue"), 2);
}

} // namespace
} // namespace Korvid
