/*
 * Turns a freshly set-up database into an earlier file by SQL, reopens it and checks what the
 * migration makes of it. The arrow of the test database leads to the code under test, while its
 * own helpers run plain SQL on the same file, so version, columns and pending changes are checked
 * independently. The migration runs once the reopened database is used, and a failure is either
 * reported as an initialization issue or, on a full disk, put off until a later use.
 */
#include "foundation/errors/DatabaseExceptions.h"
#include "support/database/FaultyDisk.h"
#include "support/database/TestDatabase.h"
#include "support/logging/LogCapture.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// Written out rather than derived from the current tables, because these files exist on devices.
const QString Version3Tables = R"(
    DROP TABLE `$Modification`;
    DROP TABLE `$ModificationBlock`;
    DROP TABLE `$AttachmentHandler`;
    CREATE TABLE '$ModificationBlock' ('Id' TEXT PRIMARY KEY, 'Status' TEXT, 'Message' TEXT,
        'DataModelVersion' TEXT NOT NULL);
    CREATE TABLE '$Modification' ('SequenceNumber' INTEGER PRIMARY KEY AUTOINCREMENT, 'ObjectUid' TEXT NOT NULL,
        'ObjectType' TEXT NOT NULL, 'Field' TEXT, 'ValueString' TEXT, 'ValueLong' INTEGER, 'ValueInt' INTEGER,
        'ValueDouble' REAL, 'ValueFloat' REAL, 'ValueByteArray' BLOB, 'ValueBool' INTEGER, 'ValueDate' INTEGER,
        'OperationType' TEXT, 'BlockId' TEXT NOT NULL, 'CreatedAt' INTEGER DEFAULT CURRENT_TIMESTAMP,
        'UpdatedAt' INTEGER DEFAULT CURRENT_TIMESTAMP, 'UidFieldName' TEXT);
    INSERT INTO `$ModificationBlock` VALUES ('pending', 'locked', NULL, 'package-0');
    INSERT INTO `$ModificationBlockQueue` VALUES ('o1', 'Order', 'pending', 1);
    INSERT INTO `$Modification` (ObjectUid, ObjectType, OperationType, BlockId, Field, ValueString, ValueFloat) VALUES
        ('o1', 'Order', 'update', 'pending', 'Subject', 'Leaking boiler', NULL),
        ('o1', 'Order', 'update', 'pending', 'EstimatedHours', NULL, 0.10000000149011612);
    INSERT INTO `Order` (`$uid`, `$hashNumber`, Subject) VALUES ('o1', 1, 'Leaking boiler');
    PRAGMA user_version = 3;)";

// Builds on the version 3 statements, so both files hold the same pending changes. The version is
// set twice and the last one counts. The rows were inserted before the columns were added, so the
// new columns are null in them.
const QString Version7Tables = Version3Tables + R"(
    ALTER TABLE '$Modification' ADD 'DataModelType' TEXT;
    ALTER TABLE '$ModificationBlock' ADD 'ErrorCode' TEXT;
    ALTER TABLE '$ModificationBlock' ADD 'RetryAt' TEXT;
    CREATE TABLE '$AttachmentHandler' ('AttachmentUid' TEXT PRIMARY KEY, 'Direction' TEXT, 'File' TEXT,
        'Thumbnail' TEXT, 'Status' TEXT, 'Url' TEXT, 'ErrorMessage' TEXT, 'ErrorType' TEXT, 'QueuePosition' INTEGER,
        'RetryAt' INTEGER, 'ViewedAt' INTEGER, 'OriginalFileName' TEXT, 'TotalSize' INTEGER, 'FileExtension' TEXT);
    PRAGMA user_version = 7;)";

class MigrationTest : public testing::Test {
protected:
    // Closing comes first and reopening last, so that the database meets the changed file as if it
    // were new to it.
    void OpenFileWith(const QString& sql) {
        database.Close();
        database.Execute(sql);
        database.Reopen();
    }

    // Asking for the version does not start a migration; the test with the full disk relies on
    // reading 7 before the next use.
    Value Version() { return database.Column("PRAGMA user_version").front(); }

    // Gives table, column and type as one text each, sorted, because a column added later stands
    // at the end of its table and would otherwise differ in position from a new file.
    ValueList MetaColumns() {
        return database.Column("SELECT t.name || '.' || c.name || ' ' || c.type FROM sqlite_master t, "
                               "pragma_table_info(t.name) c WHERE t.name GLOB '$*' ORDER BY 1");
    }

    // Declared before the database, so it exists when the database is built and is destroyed after
    // it.
    FaultyDisk disk;
    TestDatabase database;
};

TEST_F(MigrationTest, AnEarlierFileBecomesCurrentAndKeepsItsPendingChanges) {
    // Read before the file is changed, so the expected columns are those of a new set-up and need
    // no list here.
    const ValueList currentColumns = MetaColumns();
    for (const QString& earlierFile : {Version3Tables, Version7Tables}) {
        database.Setup();
        // Starts after the set-up, so the messages of the set-up stay out of it.
        const LogCapture log;
        OpenFileWith(earlierFile);
        EXPECT_EQ(Describe(Await(database->DatabaseInitializationIssueAsync())), "");
        if (earlierFile == Version7Tables) {
            const QStringList steps = log.Messages(LogLevel::Info).filter(u"Migrati"_s);
            // Steps up to the file's own version are logged as skipped, here 4 to 7, and only 8 to
            // 10 run.
            EXPECT_EQ(steps, QStringList({"Migrating from 7 to 10.", "Migration to version 4 skipped.",
                                          "Migration to version 5 skipped.", "Migration to version 6 skipped.",
                                          "Migration to version 7 skipped.", "Migration to version 8 started.",
                                          "Migration to version 8 succeeded.", "Migration to version 9 started.",
                                          "Migration to version 9 succeeded.", "Migration to version 10 started.",
                                          "Migration to version 10 succeeded."}));
        }
        EXPECT_EQ(Version(), 10);
        EXPECT_EQ(MetaColumns(), currentColumns);
        if (earlierFile == Version3Tables) {
            // Each step says what it does; the first one only names its columns.
            QStringList steps = log.Messages(LogLevel::Info);
            // Keeps the lines that tell of single changes and drops the rest, such as the start
            // and end of each step.
            steps.removeIf([](const QString& line) {
                return !line.startsWith(u"Creating") && !line.startsWith(u"Updating") &&
                       !line.contains(u"successfully");
            });
            EXPECT_THAT(steps.mid(0, 5),
                        ::testing::ElementsAre("Creating columns: DataModelType", "Columns successfully created.",
                                               "Creating table: $AttachmentHandler", "Table successfully created.",
                                               "Updating table: $ModificationBlock"))
                << steps.join(u'\n').toStdString();
        }

        const auto records = Await(database->QueryModificationRecordsAsync({"pending"}));
        ASSERT_EQ(records.size(), 2U);
        EXPECT_EQ(records[0].GetBackendValueObject(), "Leaking boiler");
        // The file holds the value as a float, 0.10000000149011612. It has to come back as the 0.1
        // that was meant, without the digits that the float added.
        EXPECT_EQ(records[1].GetBackendValueObject(), 0.1);
        // The word searched for is only part of boiler, so a hit needs a search table that matches
        // inside words.
        EXPECT_EQ(database.Column("SELECT Subject FROM Order_fts WHERE Order_fts MATCH 'boil'"),
                  ValueList{"Leaking boiler"});
        EXPECT_EQ(database.Queues().size(), 1U);

        // A new save of the same order has to depend on the migrated block, which shows that its
        // queue entry is still in use.
        const QString next = database.Save({{"Order", "o1"}});
        EXPECT_EQ(Await(database->QueryModificationBlockDependenciesAsync()).back(),
                  (ModificationBlockDependency{next, "pending"}));
    }
}

TEST_F(MigrationTest, AFileThatMeetsWhatAStepWouldCreateOrAModelItCannotReadStillMigrates) {
    // SQLite refuses to add a column that already exists, so in the first two files a step has to
    // cope with finding its column there.
    const QString earlierFiles[] = {
        // An earlier client stopped midway without a transaction.
        Version3Tables + "ALTER TABLE '$ModificationBlock' ADD 'ErrorCode' TEXT;",
        Version7Tables + "ALTER TABLE '$Modification' ADD 'BackendBool' INTEGER;",
        // The search tables are the only thing that needs the model.
        Version7Tables + "UPDATE `$Metadata` SET Value = '{' WHERE Key = 'businessObjectDefinitions';",
    };
    for (const QString& earlierFile : earlierFiles) {
        // The texts begin with the same tables, so the end is what tells them apart in a failure
        // message.
        SCOPED_TRACE(earlierFile.right(80).toStdString());
        database.Setup();
        OpenFileWith(earlierFile);
        EXPECT_EQ(Describe(Await(database->DatabaseInitializationIssueAsync())), "");
        EXPECT_EQ(Version(), 10);
        EXPECT_EQ(Await(database->QueryModificationRecordsAsync({"pending"})).size(), 2U);
    }
}

TEST_F(MigrationTest, AFailingStepLeavesTheFileAsItWasAndIsReported) {
    database.Close();
    // Removes a table that the migration from version 7 needs, which makes it fail.
    database.Execute(Version7Tables + "DROP TABLE `$AttachmentHandler`;");
    // Taken after the table was dropped, because the file has to come out exactly as it went in.
    const ValueList columns = MetaColumns();
    database.Reopen();

    const std::exception_ptr issue = Await(database->DatabaseInitializationIssueAsync());
    EXPECT_TRUE(ExceptionAs<CorruptDatabaseException>(issue));
    EXPECT_EQ(MessageOf(issue), "Corrupt Database Error: Migration from 7 to 10 failed.");
    // Version, columns and changes are as before, so the failed migration left no part of its work
    // in the file.
    EXPECT_EQ(Version(), 7);
    EXPECT_EQ(MetaColumns(), columns);
    EXPECT_EQ(database.Count("$Modification"), 2);
    EXPECT_FALSE(Await(database->IsLatestSchemaVersionAsync()));

    // Its changes were never shown, so nobody was warned of losing them: the file that a set-up replaces stays.
    database.Setup();
    EXPECT_FALSE(Await(database->DatabaseInitializationIssueAsync()));
    EXPECT_EQ(database.Count("$Modification"), 0);
    // Must not have a file of its own yet, because QFile::copy does not overwrite an existing one.
    TestDatabase aside(TestDatabase::NotSetUp);
    ASSERT_TRUE(QFile::copy(database.Path(".failed"), aside.Path()));
    EXPECT_EQ(aside.Count("$Modification"), 2);

    // One that migrated is dropped as asked, and a logout's clean-up takes the kept file with it: no earlier user's
    // data stays on the device.
    database.Save({{"Order", "o1"}});
    EXPECT_EQ(Await(database->OnCleanUpOrderedAsync()), std::nullopt);
    EXPECT_EQ(database.FileNames(), QStringList{});
}

TEST_F(MigrationTest, AFullDiskPostponesTheMigrationAndIsNoReasonToReplaceTheFile) {
    // A question and a save each have to start the postponed migration by themselves, so each gets
    // its own round with a new file.
    const std::function<void()> nextUses[] = {
        [&] { EXPECT_TRUE(Await(database->IsLatestSchemaVersionAsync())); },
        [&] { database.Save({{"Order", "o1"}}); },
    };
    for (const auto& use : nextUses) {
        database.Setup();
        database.Close();
        database.Execute(Version7Tables);
        // Set after the file is prepared and before it is reopened, so the full disk meets the
        // migration and not the preparation.
        disk.SetFull(true);
        database.Reopen();
        // A full disk may pass, so it is not reported as an issue of the file; the use below
        // throws instead.
        EXPECT_EQ(Describe(Await(database->DatabaseInitializationIssueAsync())), "");
        EXPECT_THROW(Await(database->IsLatestSchemaVersionAsync()), DatabaseException);

        disk.SetFull(false);
        EXPECT_EQ(Version(), 7);
        use();
        EXPECT_EQ(Version(), 10);
        EXPECT_EQ(Await(database->QueryModificationRecordsAsync({"pending"})).size(), 2U);
        EXPECT_EQ(database.Queues().size(), 1U);
    }
}

TEST_F(MigrationTest, TheFileOfALaterClientKeepsItsVersionAndIsNotTakenForOutdated) {
    // Higher than the 10 to which this code migrates.
    OpenFileWith("PRAGMA user_version = 12");
    EXPECT_FALSE(Await(database->DatabaseInitializationIssueAsync()));
    EXPECT_TRUE(Await(database->IsLatestSchemaVersionAsync()));
    // Even a reset of the tables must not lower the number to its own.
    Await(database->ResetDataModelAndTablesAsync("2", "2", SampleModel(), TestDatabase::SampleUser()));
    EXPECT_EQ(Version(), 12);
}

TEST_F(MigrationTest, AFileWithoutMetadataCountsAsNotSetUp) {
    OpenFileWith(Version7Tables + "DROP TABLE `$Metadata`;");
    EXPECT_FALSE(Await(database->DatabaseInitializationIssueAsync()));
    EXPECT_FALSE(Await(database->DoesDatabaseExistAsync()));
    // No step has run: a file that counts as not set up is neither migrated nor reported as
    // corrupt.
    EXPECT_EQ(Version(), 7);
}

} // namespace
} // namespace Korvid
