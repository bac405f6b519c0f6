/*
 * Checks which saves a database still holds after a killed process, a power cut, a full,
 * unreadable or write-protected disk, or a file that was taken away. The usual path is to save,
 * bring about the fault through FaultyDisk or the file system, expect a particular error, lift the
 * fault and save again. ExpectSaves then compares the complete content, so a lost save and a stray
 * one both show. Calls with a dot go to the test helper, those with an arrow to the database under
 * test.
 */
#include "database/sqlite/SqliteException.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "support/core/ExpectThrows.h"
#include "support/database/FaultyDisk.h"
#include "support/database/TestDatabase.h"

#include <csignal>

namespace Korvid {
namespace {

// Every save here names this same object, so the tests tell saves apart by their value.
const std::vector<AffectedBusinessObject> Order{{"Order", "1"}};

/// More than the page cache holds, so that it has to be written before the commit.
const QByteArray Photo(24 * 1024 * 1024, 'x');

// Expects one modification and one block for each save, all in a single queue: {"before", "after"}
// means two rows in that order, two blocks and one queue of two. The ASSERT keeps front() from
// being called on an empty list.
void ExpectSaves(const TestDatabase& database, const ValueList& values) {
    EXPECT_EQ(database.Column("PRAGMA integrity_check"), ValueList{"ok"});
    EXPECT_EQ(database.Column("SELECT ValueString FROM `$Modification` ORDER BY SequenceNumber"), values);
    EXPECT_EQ(database.Count("$ModificationBlock"), values.size());
    ASSERT_EQ(database.Queues().size(), 1U);
    EXPECT_EQ(std::ssize(database.Queues().front()->Blocks()), values.size());
}

TEST(DurabilityDeathTest, AKilledProcessKeepsWhatWasCommittedAndNothingElse) {
    // The child process runs this test from the top, and has to find the parent's folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Tells the two processes apart: the parent finds the variable unset and sets it, the child
    // inherits it and so opens the parent's folder.
    constexpr auto FolderVariable = "TAMBREL_TEST_DATABASE_FOLDER";
    TestDatabase database(TestDatabase::NotSetUp);
    if (qEnvironmentVariableIsSet(FolderVariable)) {
        // The child made a folder of its own on the way here. It is removed now, since the kill
        // will leave no destructor to do it, and rmdir deletes a folder only while it is empty.
        QDir().rmdir(database.Folder());
        database.Reopen(qEnvironmentVariable(FolderVariable));
    }
    qputenv(FolderVariable, QFile::encodeName(database.Folder()));

    // SIGKILL cannot be handled, so neither destructors nor a rollback run. The photo has already
    // reached the disk by then, and opening the database again must discard it.
    const auto saveAndDie = [&] {
        database.Setup();
        database.Save(Order, "committed");
        database.StartWrite();
        database.RecordSave(Order, Photo);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    // Left set, it would make a repeated run in this process take itself for the child.
    qunsetenv(FolderVariable);

    database.Reopen();
    ExpectSaves(database, {"committed"});
}

// Members are destroyed in reverse order, so the database goes first, while the disk and the
// folder it may have been reopened in still exist.
class DurabilityTest : public testing::Test {
protected:
    FaultyDisk disk;
    QTemporaryDir afterPowerCut;
    TestDatabase database;
};

TEST_F(DurabilityTest, ACommittedSaveSurvivesAPowerCut) {
    database.Save(Order, "first session");
    database.Reopen();
    database.Save(Order, "just now");
    database.StartWrite();
    database.RecordSave(Order, "uncommitted");

    // The database is still open and in the middle of a transaction. Both commits must therefore
    // have been flushed by themselves, without the help of a close.
    disk.CopyFlushedFilesTo(afterPowerCut.path());
    database.Reopen(afterPowerCut.path());
    ExpectSaves(database, {"first session", "just now"});
}

TEST_F(DurabilityTest, ADiskThatIsFullAtTheCommitFailsItAndFreesTheLock) {
    database.Save(Order, "before");
    const QString transaction = database.StartWrite();
    database.RecordSave(Order, "lost");
    disk.SetFull(true);
    EXPECT_THROWS(Await(database->CommitTransactionAsync(transaction)), Exception, "disk is full");
    // Would never return if the failed commit had kept the lock. The rollback after it must also
    // be accepted, as a caller does that on any error.
    Await(database->AwaitCompletionOfTransactionAsync());
    Await(database->RollbackTransactionAsync(transaction));

    disk.SetFull(false);
    database.Save(Order, "after");
    ExpectSaves(database, {"before", "after"});
}

TEST_F(DurabilityTest, ADiskThatFillsUpInMidTransactionLetsNoPartOfItThrough) {
    database.Save(Order, "before");
    const QString session =
        Await(database->StartTransactionAsync(TransactionSource::Customizing, TransactionType::TransientContext));
    database.RecordSave(Order, "lost with the session");
    // The photo outgrows the page cache, so the full disk is met during the write and not at the
    // commit.
    const QString save = Await(database->CreateSavepointAsync());
    disk.SetFull(true);
    EXPECT_THROWS(database.RecordSave(Order, Photo), DatabaseException, "disk is full");
    disk.SetFull(false);

    // SQLite has given up the whole transaction; a holder that carries on must not write outside of it.
    EXPECT_THROWS(database.RecordSave(Order, "stray"), Exception, "rolled back after an earlier error");
    // Going back to the savepoint succeeds but does not revive the transaction, so a new savepoint
    // and the commit are still refused. The disk has room again by now, so these errors come from
    // the remembered failure. "lost with the session" is gone too, although it was written before
    // the disk filled up.
    Await(database->RollbackToSavepointAsync(save));
    EXPECT_THROWS(Await(database->CreateSavepointAsync()), Exception, "rolled back after an earlier error");
    EXPECT_THROWS(Await(database->CommitTransactionAsync(session)), Exception, "rolled back after an earlier error");

    database.Save(Order, "after");
    ExpectSaves(database, {"before", "after"});
}

TEST_F(DurabilityTest, UnreadableChangesAreNotTakenForNoChanges) {
    const QString blockId = database.Save(Order);
    Await(database->SwitchModificationBlockStatusToTransferredAsync({blockId}));
    // With its only block transferred, nothing stands against a logout and the answer is empty.
    // The same question must get a different answer below, when the changes cannot be read.
    EXPECT_EQ(Await(database->OnLogoutRequestedAsync()), std::nullopt);

    // Another writer makes the connection drop its cached pages.
    database.Execute("INSERT INTO `$Metadata` VALUES ('other', 'writer')");
    disk.SetUnreadable(true);
    EXPECT_THROWS(Await(database->QueryModificationRecordsAsync({blockId})), Exception, "I/O error");
    EXPECT_NE(Await(database->OnLogoutRequestedAsync()), std::nullopt);
    disk.SetUnreadable(false);
}

TEST_F(DurabilityTest, NoWriteReportsSuccessIntoAFileThatIsNoLongerAtItsPath) {
    // An open file handle goes on working after its file is deleted or replaced, so a write could
    // succeed and still be lost. The first change deletes the database with its side files, the
    // second moves another database into its place.
    const std::function<void()> takeAway[] = {
        [&] {
            for (const QString& suffix : {"", "-wal", "-shm"})
                QFile::remove(database.Path(suffix));
        },
        [&] {
            TestDatabase other;
            other.Close();
            ASSERT_EQ(::rename(qPrintable(other.Path()), qPrintable(database.Path())), 0);
            QFile::remove(database.Path("-wal"));
            QFile::remove(database.Path("-shm"));
        },
    };
    for (const auto& change : takeAway) {
        database.Setup();
        database.Save(Order, "before");
        change();
        EXPECT_THROWS(database.Save(Order, "lost"), Exception, "deleted or replaced while it was open");
    }
    // Reads the file that was moved in: neither "before" nor "lost" may have reached it.
    EXPECT_EQ(database.Count("$Modification"), 0);
}

TEST_F(DurabilityTest, AFileThatWasWriteProtectedAtTheStartTakesSavesOnceItIsWritable) {
    database.Save(Order, "before");
    disk.SetWriteProtected(true);
    database.Reopen();
    EXPECT_EQ(Await(database->QueryAllModificationRecordsAsync()).size(), 1U);
    EXPECT_THROWS(database.Save(Order, "refused"), Exception, "write-protected");
    EXPECT_EQ(Await(database->QueryAllModificationRecordsAsync()).size(), 1U);

    disk.SetWriteProtected(false);
    // There is no reopen in between: the connection that began on a protected file has to become
    // writable by itself.
    database.Save(Order, "after");
    ExpectSaves(database, {"before", "after"});
}

TEST_F(DurabilityTest, AFailedBackupOrResetLeavesWhatWasThere) {
    database.Save(Order, "in the backup");
    Await(database->BackUpDatabaseAsync());
    database.Save(Order, "later");
    // Taken while a good backup exists. The failed attempts may neither leave half-written files
    // behind nor remove that backup.
    const QStringList files = database.FileNames();

    disk.SetFull(true);
    EXPECT_THROWS(Await(database->BackUpDatabaseAsync()), DatabaseException, "Database backup failed.");
    UserPropertiesForDatabase otherUser{.UserId = "other"};
    EXPECT_THROWS(Await(database->ResetDataModelAndTablesAsync("package-2", "2", SampleModel(), otherUser)),
                  CorruptDatabaseException, "Cannot set up database.");
    disk.SetFull(false);

    EXPECT_EQ(database.FileNames(), files);
    EXPECT_EQ(Await(database->GetBusinessModelVersionAsync()), TestDatabase::PackageVersion);
    EXPECT_EQ(*Await(database->GetUserPropertiesAsync()), TestDatabase::SampleUser());
    ExpectSaves(database, {"in the backup", "later"});
    // The backup dates from before "later", so only the first save returns. This shows that the
    // failed second backup did not overwrite it.
    Await(database->RestoreDatabaseFromBackupAsync());
    ExpectSaves(database, {"in the backup"});
}

TEST_F(DurabilityTest, ASetupThatCannotStartItsNewFileReportsWhyAsItIs) {
    disk.SetFull(true);
    // The SQLite error has to arrive unwrapped, unlike the reset above, which reports "Cannot set
    // up database." No partly created file may remain, or the database would seem to exist.
    EXPECT_THROWS(
        Await(database->SetupAsync(TestDatabase::PackageVersion, "1", SampleModel(), TestDatabase::SampleUser())),
        SqliteException, "database or disk is full");
    disk.SetFull(false);
    EXPECT_FALSE(Await(database->DoesDatabaseExistAsync()));
}

} // namespace
} // namespace Korvid
