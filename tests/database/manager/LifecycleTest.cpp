/*
 * Takes a database file through its whole life: no file yet, setup, reset, backup, restore,
 * logout, drop and exit. TestDatabase supplies the helpers that save, query, close and reopen,
 * while its arrow operator leads to the asynchronous calls, whose result or failure Await
 * delivers. Several tests start a task while a transaction is open and await it only after that
 * transaction has ended, so the order of the lines is part of what is tested. Outcomes are read
 * back with plain SQL, from the captured log or from the names of the files left on disk.
 */
#include "database/files/DatabaseFiles.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "support/core/ExpectThrows.h"
#include "support/database/TestDatabase.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

// Serves the saves whose content does not matter; tests tell them apart by the string passed
// beside it, which comes back through ValueString.
const std::vector<AffectedBusinessObject> Order{{"Order", "1"}};

class LifecycleTest : public testing::Test {
protected:
    // Gives one entry per stored row, so a comparison shows both which saves survived and how
    // many. The query sets no order, yet comparisons with two entries expect the order of saving.
    ValueList SavedValues() { return database.Column("SELECT ValueString FROM `$Modification`"); }

    TestDatabase database;
};

// Stands outside the fixture because the fixture's database is already set up, while this one has
// to start with no file at all.
TEST(LifecycleWithoutFileTest, AskingCreatesNoFileAndObjectsToNothing) {
    TestDatabase database(TestDatabase::NotSetUp);
    EXPECT_FALSE(Await(database->DoesDatabaseExistAsync()));
    EXPECT_FALSE(Await(database->IsLatestSchemaVersionAsync()));
    EXPECT_FALSE(Await(database->CheckForDatabaseFilesAsync()));
    EXPECT_EQ(Await(database->GetDatabaseSizeAsync()), 0);
    EXPECT_EQ(Await(database->GetDbFileInfoAsync()).FullName(), database.Path());
    EXPECT_EQ(Await(database->GetUserPropertiesAsync()), nullptr);
    EXPECT_EQ(Await(database->GetMetaDataVersionAsync()), std::nullopt);
    // Questions get an empty answer such as false, 0 or null, but calls that cannot work without a
    // file throw.
    EXPECT_THROWS(Await(database->GetBusinessModelDefinitionAsync()), DatabaseException, "Missing business model.");
    EXPECT_THROWS(Await(database->BackUpDatabaseAsync()), DatabaseException, "Database backup failed.");
    EXPECT_EQ(Await(database->OnLogoutRequestedAsync()), std::nullopt);
    // Capturing starts after the failing calls, so their messages cannot disturb the check that a
    // cleanup with nothing to remove stays silent.
    const LogCapture log(LogLevel::Info);
    EXPECT_EQ(Await(database->OnCleanUpOrderedAsync()), std::nullopt);
    EXPECT_EQ(log.Text(), "");
    // Checked last so that it covers every call above: SQLite by default creates a file just by
    // opening it.
    EXPECT_EQ(database.FileNames(), QStringList());
}

TEST_F(LifecycleTest, SetupStartsOverEvenInTheMiddleOfASession) {
    database.Save(Order);
    // Left unfinished on purpose: setup has to end this transaction itself instead of waiting for
    // it.
    const QString session = database.StartWrite();
    database.Setup();

    EXPECT_TRUE(Await(database->DoesDatabaseExistAsync()));
    // SQLite starts a new file with user_version 0 and leaves its use to the application, so 10
    // can only come from the setup.
    EXPECT_EQ(database.Column("PRAGMA user_version"), ValueList{10});
    EXPECT_EQ(database.Column("PRAGMA journal_mode"), ValueList{"wal"});
    EXPECT_TRUE(database.Queues().empty());
    // The late commit has to fail, so that its holder learns that the work is lost. The save after
    // it shows that the ended session blocks nobody.
    EXPECT_THROWS(Await(database->CommitTransactionAsync(session)), DatabaseException, "already rolled back");
    database.Save(Order, "next user");
    EXPECT_EQ(SavedValues(), ValueList{"next user"});
}

TEST_F(LifecycleTest, TheHolderOfATransactionThatASetupOrRestoreEndedWritesNothingIntoTheNextFile) {
    // Both ways of putting another file in place of the open one must treat an unfinished
    // transaction alike.
    const std::function<void()> replaceFile[] = {
        [&] { database.Setup(); },
        [&] { Await(database->RestoreDatabaseFromBackupAsync()); },
    };
    for (const auto& replace : replaceFile) {
        database.Setup();
        // The backup is made before anything is saved, so a row count of 0 is right after a setup
        // and after a restore.
        Await(database->BackUpDatabaseAsync());
        const QString session = database.StartWrite();
        // Gives the interrupted work two holders, one of the transaction and one of the savepoint.
        // Writes stay refused until both have finished.
        const QString save = Await(database->CreateSavepointAsync());
        replace();

        // The connection's own statements still run, such as the checkpoint for a copy of the file.
        EXPECT_EQ(Await(database->GetDbFileInfoAsync()).FullName(), database.Path());
        EXPECT_THROWS(database.RecordSave(Order, "half a save"), Exception, "because the database was closed");
        // Nor does a write that would be a transaction of its own.
        EXPECT_THROWS(Await(database->InsertMetadataRecordsAsync({{"half", "a save"}})), Exception,
                      "because the database was closed");
        // Nor does a savepoint for its next write open a transaction of its own there.
        std::optional<QString> nested;
        EXPECT_THROWS(nested = Await(database->CreateSavepointAsync()), Exception, "because the database was closed");
        // Runs only if the expectation above failed; it then ends the savepoint so that the
        // remaining checks do not run inside it.
        if (nested)
            Await(database->RollbackToSavepointAsync(*nested));
        EXPECT_EQ(database.Count("$Modification"), 0);
        EXPECT_EQ(database.Count("$ModificationBlock"), 0);
        Await(database->RollbackTransactionAsync(session));
        // The savepoint's holder has not finished yet.
        EXPECT_THROWS(database.RecordSave(Order, "half a save"), Exception, "because the database was closed");
        // This is the last holder to finish, and from here on writes are accepted again, as the
        // save below shows.
        Await(database->RollbackToSavepointAsync(save));
        EXPECT_EQ(database.Count("$Modification"), 0);
        EXPECT_EQ(database.Column("SELECT Key FROM `$Metadata` WHERE Key = 'half'"), ValueList());
        database.Save(Order, "next save");
        EXPECT_EQ(SavedValues(), ValueList{"next save"});
    }
}

// Its writes carry no mark of whose they are, so whichever transaction were open would take them and commit them.
TEST_F(LifecycleTest, NoTransactionStartsUntilTheHolderOfOneThatASetupOrRestoreEndedHasFinished) {
    const std::function<void()> replaceFile[] = {
        [&] { database.Setup(); },
        [&] { Await(database->RestoreDatabaseFromBackupAsync()); },
    };
    for (const auto& replace : replaceFile) {
        database.Setup();
        Await(database->BackUpDatabaseAsync());
        const QString interrupted = database.StartWrite();
        replace();
        // Both tasks are started but not awaited, because they cannot complete before the
        // interrupted holder has finished, and that happens further down in this same test.
        const Task<QString> sync =
            database->StartTransactionAsync(TransactionSource::Background, TransactionType::Read);
        const Task<QString> save =
            database->StartTransactionAsync(TransactionSource::Customizing, TransactionType::Write);

        // Two transactions are now waiting, and the late write must be refused, not land in either
        // of them.
        EXPECT_THROWS(database.RecordSave(Order, "half a save"), Exception, "because the database was closed");
        EXPECT_FALSE(sync.IsCompleted());
        EXPECT_FALSE(save.IsCompleted());
        // This rollback changes no data, as its transaction is already gone, but it is what lets
        // the waiting ones start.
        Await(database->RollbackTransactionAsync(interrupted));
        Await(database->CommitTransactionAsync(Await(sync)));
        // Recorded before the write transaction's id is even awaited; it must still be there once
        // that transaction is committed.
        database.RecordSave(Order, "next save");
        Await(database->CommitTransactionAsync(Await(save)));
        EXPECT_EQ(SavedValues(), ValueList{"next save"});
    }
}

TEST_F(LifecycleTest, AFileThatIsNoDatabaseCountsAsNotSetUpAndIsKeptAsideBySetup) {
    database.Save(Order);
    // Closing the last connection makes SQLite move its log into the main file, so the bytes read
    // next are the complete database.
    database.Close();
    const QByteArray original = [&] {
        QFile file(database.Path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    // SQLite's file header is 100 bytes long. The first content already fails there, while the
    // second passes it and fails only when the schema is read.
    const QByteArray damaged[] = {
        QByteArray(4096, 'Z'),
        // The header is SQLite's, the table of tables is not.
        original.left(100) + QByteArray(original.size() - 100, 'Z'),
    };
    for (const QByteArray& content : damaged) {
        QFile file(database.Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closing writes out what QFile still buffers, so the database sees the whole content when
        // it opens the file.
        file.close();
        database.Reopen();

        // An unreadable file raises no issue but is treated like a missing one, so an ordinary
        // setup can follow.
        EXPECT_FALSE(Await(database->DatabaseInitializationIssueAsync()));
        EXPECT_FALSE(Await(database->DoesDatabaseExistAsync()));
        EXPECT_FALSE(Await(database->IsLatestSchemaVersionAsync()));
        database.Setup();
        EXPECT_TRUE(Await(database->DoesDatabaseExistAsync()));
        // In the second round the file kept from the first is already there, so comparing with
        // this round's content also shows that it gets replaced.
        QFile aside(database.Path(".failed"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), content);
        database.Close();
    }
}

TEST_F(LifecycleTest, ASetupOrResetWithoutAModelFailsAndKeepsTheFile) {
    database.Save(Order, "unsent");
    // The null argument is the model. The two calls differ in their message, but both have to
    // leave version and saved rows as they were.
    const std::pair<std::function<Task<>()>, QString> installations[] = {
        {[&] { return database->SetupAsync("package-2", "2", nullptr, TestDatabase::SampleUser()); },
         "Failed to set up database."},
        {[&] { return database->ResetDataModelAndTablesAsync("package-2", "2", nullptr, TestDatabase::SampleUser()); },
         "Cannot set up database."},
    };
    for (const auto& [install, failure] : installations) {
        EXPECT_THROWS(Await(install()), CorruptDatabaseException, failure);
        EXPECT_EQ(Await(database->GetBusinessModelVersionAsync()), TestDatabase::PackageVersion);
        EXPECT_EQ(SavedValues(), ValueList{"unsent"});
    }
}

TEST_F(LifecycleTest, ResetReplacesTheModelAndKeepsWhatIsUnsent) {
    database.Save(Order, "unsent");
    // Attachment handlers count as unsent work like the queued save, so the reset has to keep them
    // too.
    Await(database->UpsertObjectsAsync(std::vector<AttachmentHandlerRecord>{{.Uid = "photo"}}));
    // Seeds what the reset must remove: a data row, a sync status and a table outside the new
    // model, which would survive if only the model's own tables were replaced.
    database.Execute("INSERT INTO `Order` (`$uid`, `$hashNumber`) VALUES ('1', 1);"
                     "INSERT INTO `$SyncStatus` VALUES ('Order', 1, 0);"
                     "CREATE TABLE TypeOfTheOldModel (x)");

    const QString running = database.StartWrite();
    // Requested during an open write transaction and awaited only after its rollback, so the test
    // never waits for a transaction it has yet to end itself.
    const Task<> reset = database->ResetDataModelAndTablesAsync("package-2", "2", SampleModel(), {.UserId = "other"});
    Await(database->RollbackTransactionAsync(running));
    Await(reset);

    EXPECT_EQ(SavedValues(), ValueList{"unsent"});
    EXPECT_EQ(database.Queues().size(), 1U);
    EXPECT_EQ(database.Count("$AttachmentHandler"), 1);
    EXPECT_EQ(database.Count("Order"), 0);
    EXPECT_EQ(database.Count("$SyncStatus"), 0);
    EXPECT_THROWS(database.Count("TypeOfTheOldModel"), Exception, "no such table");
    EXPECT_EQ(Await(database->GetBusinessModelVersionAsync()), "package-2");
    EXPECT_EQ(Await(database->GetUserPropertiesAsync())->UserId, "other");
}

TEST_F(LifecycleTest, SetupAndResetLogEachOfTheirSteps) {
    // The first four entries belong to a setup and the last four to a reset, so a new step also
    // shifts the bounds given to mid below.
    const QStringList steps{"Preparing meta tables.", "Successfully created meta tables.",
                            "Preparing data tables.", "Successfully created data tables.",
                            "Removing meta tables.",  "Preparing new meta tables.",
                            "Removing data tables.",  "Preparing new data tables."};
    const std::pair<std::function<void()>, QStringList> installations[] = {
        {[&] { database.Setup(); }, steps.mid(0, 4)},
        {[&] { Await(database->ResetDataModelAndTablesAsync("package-2", "2", SampleModel(), {.UserId = "u"})); },
         steps.mid(4)},
    };
    for (const auto& [install, expected] : installations) {
        const LogCapture log;
        install();
        QStringList logged;
        for (const LogEntry& entry : log.Entries()) {
            // Filters by the whole list, so a setup that logged a step of the reset would fail as
            // well. A step logged at another level than Debug is missing from the result and fails
            // too.
            if (steps.contains(entry.Message) && entry.Level == LogLevel::Debug)
                logged.append(entry.Message);
        }
        EXPECT_EQ(logged, expected);
    }
}

TEST_F(LifecycleTest, ABackupHoldsWhatIsCommittedAndARestoreBringsAllOfItBack) {
    const QString transaction = database.StartWrite();
    // Requested before the save is recorded, yet the restored file holds "before": the backup
    // waits for the open transaction and copies what it committed.
    const Task<> backup = database->BackUpDatabaseAsync();
    const QString blockId = database.RecordSave(Order, "before");
    Await(database->CommitTransactionAsync(transaction));
    Await(backup);

    // Changes model, user and saved rows after the backup, so the restore has something to undo in
    // each of them.
    Await(database->ResetDataModelAndTablesAsync("package-2", "2", SampleModel(), {.UserId = "other"}));
    database.Save({{"Customer", "1"}}, "after");
    Await(database->RestoreDatabaseFromBackupAsync());

    ASSERT_EQ(database.Queues().size(), 1U);
    // The same id shows that the queue was rebuilt from the restored block and not from a new one.
    EXPECT_EQ(database.Queues()[0]->Blocks().at(0)->Id(), blockId);
    EXPECT_EQ(*Await(database->GetUserPropertiesAsync()), TestDatabase::SampleUser());
    database.Save(Order, "again");
    EXPECT_EQ(SavedValues(), (ValueList{"before", "again"}));
    // SQLite keeps this mode in the database file, so it has to hold for the restored file as
    // well.
    EXPECT_EQ(database.Column("PRAGMA journal_mode"), ValueList{"wal"});

    // A drop leaves the backup in place, so a restore works even with no database file. "again"
    // was saved after the backup and is therefore gone.
    Await(database->DropDatabaseAsync());
    EXPECT_EQ(database.FileNames(), QStringList{"data.db.backup"});
    Await(database->RestoreDatabaseFromBackupAsync());
    EXPECT_EQ(SavedValues(), ValueList{"before"});
    Await(database->DeleteDatabaseBackupAsync());
    EXPECT_FALSE(Await(database->DoesDatabaseBackupExistAsync()));
}

TEST_F(LifecycleTest, TheBackupOfAnEarlierClientIsRestoredWithItsLog) {
    database.Save(Order, "only in the log");
    // Builds a backup of three files, such as data.db-wal.backup for the log. It is copied while
    // the connection is open, when a committed save may still be in the log alone.
    for (const QString suffix : {"", "-wal", "-shm"})
        ASSERT_TRUE(QFile::copy(database.Path(suffix), database.Path(suffix + ".backup")));
    database.Setup();
    Await(database->RestoreDatabaseFromBackupAsync());
    EXPECT_EQ(SavedValues(), ValueList{"only in the log"});

    // That log must not be applied to a newer backup.
    database.Save(Order, "newer");
    Await(database->BackUpDatabaseAsync());
    Await(database->RestoreDatabaseFromBackupAsync());
    EXPECT_EQ(SavedValues(), (ValueList{"only in the log", "newer"}));
}

TEST_F(LifecycleTest, ARestoreLeavesOutTheLogThatAKilledProcessLeftBesideTheFile) {
    database.Save(Order, "backed up");
    Await(database->BackUpDatabaseAsync());
    database.Save(Order, "after the backup");
    // The log is set aside before the close because a clean close empties it into the main file
    // and removes it.
    const QString log = database.Path("-wal");
    const QString killed = database.Path("-wal.killed");
    ASSERT_TRUE(QFile::copy(log, killed));
    database.Close();
    // As the process that was killed while the log held the last save leaves it.
    ASSERT_TRUE(QFile::rename(killed, log));

    // Runs the two steps of a restore directly, first prepare and then complete, with no
    // connection open. Opening the database first would let SQLite take in the leftover log before
    // the restore.
    const DatabaseFiles files(database.Path());
    files.PrepareRestore();
    files.CompleteRestore();
    database.Reopen();
    // If the log were still beside the restored file, SQLite would apply it on opening and bring
    // "after the backup" back.
    EXPECT_EQ(SavedValues(), ValueList{"backed up"});
}

TEST_F(LifecycleTest, AMissingOrDamagedBackupLeavesTheDatabaseAlone) {
    database.Save(Order, "kept");
    // Kept in a variable because the thrown message is only the general one; the cause is read
    // afterwards from the task's error.
    const Task<> restore = database->RestoreDatabaseFromBackupAsync();
    EXPECT_THROWS(Await(restore), CorruptDatabaseException, "Cannot restore the database from backup.");
    EXPECT_THAT(Describe(restore.Error()).toStdString(), testing::HasSubstr("Backup files do not exist."));

    Await(database->BackUpDatabaseAsync());
    // Half the length stands for a copy that broke off. Length 0 needs its own check because
    // SQLite takes an empty file for a valid, empty database.
    for (const qint64 size : {FileInfo(database.Path(".backup")).Length() / 2, qint64(0)}) {
        ASSERT_TRUE(QFile::resize(database.Path(".backup"), size));
        EXPECT_THROW(Await(database->RestoreDatabaseFromBackupAsync()), CorruptDatabaseException);
    }
    EXPECT_EQ(SavedValues(), ValueList{"kept"});
    EXPECT_FALSE(QFile::exists(database.Path(".partial")));
}

TEST_F(LifecycleTest, ACopyOfTheFileAloneHoldsTheLatestSave) {
    database.Save(Order, "latest");
    // Must not have a file yet, since QFile::copy refuses to overwrite one.
    TestDatabase report(TestDatabase::NotSetUp);
    // Copies the main file without its log, so asking for the file info has to bring the latest
    // save into that file first.
    ASSERT_TRUE(QFile::copy(Await(database->GetDbFileInfoAsync()).FullName(), report.Path()));
    EXPECT_EQ(report.Count("$Modification"), 1);
}

TEST_F(LifecycleTest, LogoutWarnsOfUnsentChangesAndThenLeavesNothing) {
    EXPECT_EQ(Await(database->OnLogoutRequestedAsync()), std::nullopt);
    database.Save(Order);
    Await(database->BackUpDatabaseAsync());
    EXPECT_EQ(Await(database->OnLogoutRequestedAsync()),
              "Not all your data changes were transferred to the server yet. If you log out, the data will be lost.");

    // Stays open during the cleanup, which must not wait for it.
    const QString session = database.StartWrite();
    {
        const LogCapture log(LogLevel::Info);
        EXPECT_EQ(Await(database->OnCleanUpOrderedAsync()), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Database files are still existing. Will try to drop the database."));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Database files were successfully removed.")) << log.Text();
        EXPECT_EQ(Await(database->OnCleanUpOrderedAsync()), std::nullopt);
        // Counts over both cleanups: the second finds no files, so the message must not appear
        // again.
        EXPECT_EQ(log.Messages(LogLevel::Info).count("Database files were successfully removed."), 1);
    }
    // The holder may still finish a transaction that the cleanup ended, and doing so must not
    // create a file again.
    Await(database->RollbackTransactionAsync(session));
    // The backup made above is gone too, unlike after a plain drop.
    EXPECT_EQ(database.FileNames(), QStringList());
    EXPECT_TRUE(database.Queues().empty());
    EXPECT_EQ(Await(database->GetUserPropertiesAsync()), nullptr);
}

TEST_F(LifecycleTest, ADropReportsEachFileOfTheDatabaseAlsoOneThatIsGoneAlready) {
    database.Close();
    ASSERT_TRUE(QFile::remove(database.Path()));
    // The result is not checked because the close has normally removed this file already.
    QFile::remove(database.Path("-shm"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at once. Of the
    // three files, only the log is now there to delete.
    ASSERT_TRUE(QFile(database.Path("-wal")).open(QIODevice::WriteOnly));
    database.Reopen();

    const LogCapture log(LogLevel::Info);
    Await(database->DropDatabaseAsync());
    EXPECT_EQ(log.Messages(),
              (QStringList{"Database file (data.db) is already removed.", "Deleting file (data.db-wal).",
                           "File data.db-wal is deleted: True", "Database file (data.db-shm) is already removed."}));
    EXPECT_EQ(database.FileNames(), QStringList());
}

TEST_F(LifecycleTest, LogoutReportsWhatItCannotDeleteAndDeletesTheRest) {
    Await(database->BackUpDatabaseAsync());
    database.Close();
    // Permissions do not stop the superuser, but nobody can delete a folder as if it were a file.
    ASSERT_TRUE(QDir().mkpath(database.Path("-wal") + "/inside"));
    database.Reopen();

    // An empty optional means success; value_or turns it into an empty text, which then fails the
    // match.
    EXPECT_THAT(Await(database->OnCleanUpOrderedAsync()).value_or("").toStdString(),
                testing::StartsWith("A rare issue with the local apps storage occured."));
    // The failure at the log must not end the cleanup early: the main file and the backup have to
    // be gone all the same.
    EXPECT_EQ(database.FileNames(), QStringList());
}

TEST_F(LifecycleTest, ExitRunsWhatIsQueuedAndEndsWhatWaits) {
    const QString transaction = database.StartWrite();
    database.RecordSave(Order, "queued commit");
    const Task<> commit = database->CommitTransactionAsync(transaction);
    // Never ended, so the backup requested next has a write transaction ahead of it that it cannot
    // get past.
    const Task<> open = database->StartTransactionAsync(TransactionSource::Background, TransactionType::Write);
    const Task<> waiting = database->BackUpDatabaseAsync();
    database.Close();

    // The commit was queued before the close and still succeeds, while the waiting backup is
    // cancelled instead of hanging forever.
    Await(commit);
    EXPECT_THROW(Await(waiting), OperationCanceledException);
    // Neither a log nor a begun backup is left behind, only the main file.
    EXPECT_EQ(database.FileNames(), QStringList{"data.db"});
    EXPECT_EQ(SavedValues(), ValueList{"queued commit"});
}

} // namespace
} // namespace Korvid
