/*
 * These tests drive a package from the hub through sign-in, update, failure, process kill and
 * logout, and check what the device is left with. The fixture first installs version 1.0.0. Most
 * update tests then publish a newer package, let a synchronization flag it, save an unsent change
 * to Order-1 and sign in again, with a fault at some step. The checks compare the package folders,
 * the record on disk, the database's model version, the pending change and the script's start
 * trace. Restart builds a new device on the same folder and backend, which is how a later run of
 * the client is imitated.
 */
#include "framework/tasks/ApplicationClosing.h"
#include "packages/FlushedFiles.h"
#include "packages/IJsObjectRegistryImplementer.h"
#include "packages/PackageDevice.h"
#include "packages/PackageFiles.h"
#include "packages/ZerosArchive.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "scripting/errors/JavaScriptException.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/modules/ScriptModule.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>

#include <sqlite3.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;
using DevHub::Fault;
using DevHub::Paths::Package;

/// A script service that cannot let go of what the package registered with it.
class UnresettableService final : public ICustomizationInterfaceProvider, public IJsObjectRegistryImplementer {
public:
    std::vector<ScriptModule> ProvidedInterfaces() override { return {{.Name = u"unresettable"_s}}; }
    // Without a co_ keyword this is a plain function, so the exception leaves the call itself and
    // is not stored in a returned task. A caller has to cope with a reset that throws before there
    // is anything to await.
    Task<> ResetAsync() override { throw InvalidOperationException(u"The handlers are still in use."_s); }
    Task<> ResetForHotReloadAsync() override { co_return; }
};

/// Counts its starts, so that a test sees which package runs and how often.
QString CountingIndex(const QString& name) {
    // The name is appended to what is already there, so one start of 'old' gives "old", a second
    // start in the same engine gives "oldold", and 'old' followed by 'new' gives "oldnew".
    // Comparing with exactly "old" therefore checks both which package ran and that it ran once.
    return Format("globalThis.started = (globalThis.started ?? '') + '{}';", name);
}

// Every test starts signed in, with package 1.0.0 installed and its outcome and view lists
// emptied. What a test finds in those lists later was thus caused by the test itself.
class PackageUpdateTest : public testing::Test {
protected:
    void SetUp() override {
        backend.Hub().Publish(PackageWithModel(u"1.0.0"_s, CountingIndex(u"old"_s)));
        device->Login();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a device
        // without an installed package. The captured log is printed to show why the installation
        // failed.
        ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
        // Kept for later comparison. It is the hub's data model version in quotes, not the
        // package's "1.0.0". A record that still holds it after an update attempt names the old
        // package.
        installedVersion = device->Packages->Record().Current().Version;
        // Without the clearing, the success of this first sign-in would stay in the list and the
        // later checks for an empty list or a single outcome would fail.
        device->Outcomes.clear();
        device->Views->Shown.clear();
    }

    void Restart(QStringList arguments = {}) {
        // The old device has to be gone before the new one opens the same folder. Assigning the
        // new one directly would construct it while the old one still held its database and
        // settings. Engine, views and outcomes start out empty again, while the folder and the
        // backend with its faults carry over.
        device.reset();
        device = std::make_unique<PackageDevice>(folder.path(), backend, std::move(arguments));
    }

    /// The hub offers a package that needs a migration, and the synchronization learns that its model is outdated.
    void FlagUpdate(DevHub::PackageFiles package = PackageWithModel(u"2.0.0"_s, CountingIndex(u"new"_s))) {
        // The package must be published before the synchronization, since that is where the device
        // learns of the mismatch. Faults that are meant for the update itself have to be set after
        // this call, or they would hit this synchronization instead.
        backend.Hub().Publish(package);
        device->Sync();
        ASSERT_EQ(device->Packages->CurrentNotice(), CustomizationPackageManager::Notice::DataModelMismatch);
        // The notice is already visible in memory while the record may still be on its way to the
        // disk. Waiting for the stored flag keeps a Restart straight after this call from losing
        // the update.
        WaitUntil([&] { return StoredRecord()->NewVersionAvailable; });
    }

    QString RecordPath() const {
        return Format("{}/settings/{}.json", folder.path(), CurrentCustomizing::SettingsName);
    }
    // Reads the script on disk, which can differ from the one that runs in the engine. A file that
    // cannot be opened gives an empty string, so a comparison with a CountingIndex text also fails
    // when the package is missing.
    QString InstalledIndex() { return ReadText(JoinPath(device->Packages->Folders().Package, u"index.js"_s)); }
    bool HasBackup() { return QDir(device->Packages->Folders().Backup).exists(); }
    // Loads the record through the settings instead of taking the manager's copy in memory, so it
    // shows what a next start would find. It is empty when no record is stored, and callers that
    // dereference it directly rely on one being there.
    std::optional<CurrentCustomizing> StoredRecord() {
        return Await(device->Settings->LoadSettingsAsync<CurrentCustomizing>());
    }
    static QString ReadText(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    /// Runs the disabled PackageCrashChild on this device's folder, signed in to this backend.
    void StartCrashChild(QProcess& child, ValueMap task) {
        // The caller supplies "hub" and, if the child is to stop at the commit, "marker". The task
        // travels in an environment variable because the child is this same test program, whose
        // command line belongs to GoogleTest. The variable has to be set before the start, when
        // the child inherits the environment.
        task.Set(u"folder"_s, folder.path());
        task.Set(u"token"_s, backend.AccessToken());
        qputenv("TAMBREL_PACKAGE_TASK", ToJson(task));
        // With both channels merged, readAll returns the child's error output too, which the tests
        // print when the child ends before it got stuck.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=PackageCrashChild.*", "--gtest_also_run_disabled_tests"});
    }
    /// Runs a button of the error view shown last.
    void Press(std::function<Task<>()> PackageErrorActions::* button) {
        // The action is copied because it belongs to a view in the list that the next line clears.
        // The clearing comes before the action runs, so that an error view found afterwards was
        // shown by the action and not by the sign-in before it.
        const std::function<Task<>()> action = device->Views->LastError().Actions.*button;
        device->Views->Shown.clear();
        Await(action());
    }

    // Members are destroyed in reverse order, so the device goes first, while its folder, backend
    // and log still exist. Moving the device above any of them would let it outlive what it uses.
    LogCapture log;
    TestBackend backend;
    QTemporaryDir folder;
    std::unique_ptr<PackageDevice> device = std::make_unique<PackageDevice>(folder.path(), backend);
    QString installedVersion;
};

TEST_F(PackageUpdateTest, AFirstSignInInstallsSynchronizesAndStartsThePackage) {
    EXPECT_EQ(device->ModelVersion(), "1.0.0");
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "old");
    // The record's Version is the data model version with its quotes as part of the text, while
    // CustomizingVersion below holds the package's own "1.0.0".
    EXPECT_EQ(installedVersion, Format("\"{}\"", backend.DataModelVersion()));
    const std::optional<CurrentCustomizing> stored = StoredRecord();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Version, installedVersion);
    EXPECT_EQ(stored->CustomizingVersion, "1.0.0");
    EXPECT_FALSE(stored->IsUpdateRunning);
    EXPECT_FALSE(HasBackup());
    ASSERT_EQ(device->Packages->VersionInformation().size(), 1);
    EXPECT_EQ(device->Packages->VersionInformation()[0], (VersionInfo{"content", "Content Version:", "1.0.0"}));
}

TEST_F(PackageUpdateTest, ALaterSignInStartsTheInstalledPackageWithoutAskingTheHub) {
    // What a download killed while it unpacked left behind is removed at the start.
    const QString incoming = device->Packages->Folders().Incoming;
    // The subfolder makes the leftover non-empty, so a removal that copes only with empty folders
    // would not pass.
    ASSERT_TRUE(QDir().mkpath(JoinPath(incoming, u"generated"_s)));
    Restart();
    backend.Faults().Always({Package}, Fault::Status(500));
    device->Login();
    EXPECT_EQ(device->Outcomes, QList<bool>{true});
    // The fault would have answered a package request with status 500. A count of 0 proves that no
    // such request was made, which a successful start alone would not show, as a failed download
    // can also end with the installed package running.
    EXPECT_EQ(backend.Faults().AppliedCount(), 0);
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "old");
    EXPECT_TRUE(device->Views->Shown.empty());
    EXPECT_FALSE(QDir(incoming).exists());
}

TEST_F(PackageUpdateTest, APackageWithoutItsRecordIsDownloadedAgainAndTheDataKept) {
    // As a logout that was cut short between the record and the folders leaves them.
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    ASSERT_TRUE(QFile::remove(Format("{}/settings/{}.json", folder.path(), CurrentCustomizing::SettingsName)));
    // The version is the same 1.0.0 and only the script differs. Seeing "again" further down
    // therefore proves a new download and not a start of the files still in the folder.
    backend.Hub().Publish(PackageWithModel(u"1.0.0"_s, CountingIndex(u"again"_s)));
    Restart();
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "again");
    EXPECT_TRUE(StoredRecord());
    // The unsent change survives because only the package is fetched anew and the database stays.
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
}

TEST_F(PackageUpdateTest, ADamagedRecordStartsAfreshAndThePackageIsDownloadedAgain) {
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    QFile record(RecordPath());
    ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The JSON breaks off inside a string, as a write that was cut short would leave it, so it
    // cannot be parsed.
    record.write(R"({"Version": "\"12)");
    // Closing writes out the buffered bytes. Without it the restarted device could find an empty
    // record and not the damaged one.
    record.close();
    backend.Hub().Publish(PackageWithModel(u"1.0.0"_s, CountingIndex(u"again"_s)));
    Restart();
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "again");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
    EXPECT_TRUE(StoredRecord());
}

TEST_F(PackageUpdateTest, ARecordThatCannotBeReadShowsTheErrorViewInsteadOfWaitingForEver) {
    ASSERT_TRUE(QFile::remove(RecordPath()));
    // A folder at the record's path exists but cannot be opened as a file. That sets this case
    // apart from a missing or a damaged record, which both lead to a new download.
    ASSERT_TRUE(QDir().mkpath(RecordPath()));
    Restart();
    device->Login();
    // No outcome was reported, so without the error view below the user would wait with nothing on
    // the screen.
    EXPECT_TRUE(device->Outcomes.isEmpty());
    ASSERT_EQ(device->Views->Kinds(), QStringList{u"error"_s});
    EXPECT_TRUE(device->Views->LastError().Error.Failure);
    EXPECT_TRUE(device->Views->LastError().Error.Retry);
}

TEST_F(PackageUpdateTest, AnInterruptedUpdateThatCannotBeMendedShowsTheErrorViewInsteadOfWaitingForEver) {
    CurrentCustomizing running = *StoredRecord();
    // Together with the renamed folder below this imitates an update that stopped after the old
    // package became the backup. The flag in the record is what tells the next start that there is
    // something to restore.
    running.IsUpdateRunning = true;
    Await(device->Settings->SaveSettingsAsync(running));
    const PackageFolders folders = device->Packages->Folders();
    ASSERT_TRUE(QDir().rename(folders.Customizing, folders.Backup));
    // The backup cannot take the place of what is now there.
    QFile blocking(folders.Customizing);
    // An empty file now holds the name that the backup would have to be moved back to, so the
    // restoring fails at each attempt.
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    Restart();
    device->Login();
    EXPECT_TRUE(device->Outcomes.isEmpty());
    ASSERT_EQ(device->Views->Kinds(), QStringList{u"error"_s});
    EXPECT_TRUE(device->Views->LastError().Error.Retry);
    // The failed restoring must leave the backup alone, since at this point it is the one copy of
    // the package.
    EXPECT_TRUE(HasBackup());
}

TEST_F(PackageUpdateTest, APackageWhoseDatabaseTheSignInDeletedIsDownloadedAndSynchronizedAgain) {
    // As the sign-in deletes the last user's data before the next one signs in.
    ASSERT_FALSE(Await(device->Data.Database->OnCleanUpOrderedAsync()));
    backend.Hub().Publish(PackageWithModel(u"1.0.0"_s, CountingIndex(u"again"_s)));
    // The record and the package folders are still there and only the database is gone. The new
    // start has to notice that and synchronize again, or the package would run without its data.
    Restart();
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "again");
    EXPECT_EQ(device->ModelVersion(), "1.0.0");
    EXPECT_FALSE(StoredRecord()->IsUpdateRunning);
}

TEST_F(PackageUpdateTest, AFlaggedUpdateIsInstalledMigratedAndKeepsAnUnsentChange) {
    FlagUpdate();
    // The change is saved after the flagging synchronization, so it has not been sent and exists
    // in the local database alone. The migration has to carry it over to the new model.
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->ModelVersion(), "2.0.0");
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "new");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
    EXPECT_FALSE(HasBackup());
    EXPECT_EQ(device->Packages->CurrentNotice(), CustomizationPackageManager::Notice::None);
    EXPECT_FALSE(StoredRecord()->NewVersionAvailable);
    // The new package brings another data model version, so a record that still held the first one
    // would be asking for the update again.
    EXPECT_NE(StoredRecord()->Version, installedVersion);
}

TEST_F(PackageUpdateTest, AnInstalledUpdateHasReachedTheDiskWholeOnceItsRecordNamesIt) {
    // Its backup is deleted once it counts, so a power cut must find the new package as it was unpacked.
    FlagUpdate();
    // Created after the flagging and before the sign-in, so that it covers the files the
    // installation writes.
    const FlushedFiles disk;
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    const PackageFolders& folders = device->Packages->Folders();
    QStringList unflushed;
    // The folder is checked apart from its contents, because the walk below starts inside Package
    // and does not return Customizing itself. A folder's entries need their own flush before its
    // files can be found after a power cut.
    if (!disk.WasFlushed(folders.Customizing))
        unflushed.append(folders.Customizing);
    // Subfolders and hidden entries are included, so each folder below Package has to be flushed
    // as well as each file.
    QDirIterator tree(folders.Package, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    qsizetype files = 0;
    while (tree.hasNext()) {
        const QString path = tree.next();
        // The bool counts as 0 or 1, so folders are walked and checked but not counted.
        files += tree.fileInfo().isFile();
        if (!disk.WasFlushed(path))
            unflushed.append(path);
    }
    // Without this lower bound an empty or missing package folder would give an empty list and let
    // the test pass.
    EXPECT_GT(files, 3);
    EXPECT_TRUE(unflushed.isEmpty()) << unflushed.join(u'\n').toStdString();
}

TEST_F(PackageUpdateTest, AFlaggedUpdateWithTheHubOutOfReachStartsTheInstalledPackage) {
    FlagUpdate();
    // The fault comes after FlagUpdate, so the device knows of the update but loses the connection
    // when it asks for the package.
    backend.Faults().Always({Package}, Fault::Disconnect());
    device->Login();
    EXPECT_EQ(device->Outcomes, QList<bool>{true});
    EXPECT_FALSE(device->Views->Kinds().contains(u"error"_s));
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "old");
    // The flag stays set, so the update is not forgotten and a later sign-in tries again.
    EXPECT_TRUE(StoredRecord()->NewVersionAvailable);
}

// Its setup already runs the whole failed update: the new package arrives, the migration's query
// for Order fails, and the error view is shown. Each test begins at that view and presses one of
// its buttons or checks what is in place. The fault stays active until a test clears it.
class FailedUpdateSyncTest : public PackageUpdateTest {
protected:
    void SetUp() override {
        PackageUpdateTest::SetUp();
        FlagUpdate();
        device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
        // Only the query for Order data fails while the package itself is still delivered. The
        // update therefore gets as far as replacing the package and has something to roll back.
        backend.Faults().Always({DevHub::Paths::HubData, "Order"}, Fault::Status(500));
        device->Login();
    }

    /// The installed package, its database and the change are as before the update.
    void ExpectOldPackageWithTheChange() {
        EXPECT_EQ(InstalledIndex(), CountingIndex(u"old"_s));
        EXPECT_FALSE(HasBackup());
        EXPECT_EQ(device->ModelVersion(), "1.0.0");
        // Exactly one pending modification means that the rollback neither dropped the change nor
        // recorded it twice.
        EXPECT_EQ(device->Data.Modifications(), QStringList{"update Order Order-1 Subject"});
    }
};

TEST_F(FailedUpdateSyncTest, ShowsTheErrorViewWithTheOldPackageAndDatabaseInPlace) {
    EXPECT_TRUE(device->Outcomes.isEmpty());
    const ShownPackageView& error = device->Views->LastError();
    // The status is that of the package download, which succeeded. The 500 of the failed query
    // appears only in the failure's text.
    EXPECT_EQ(error.Error.Status, 200);
    // This is true although ExpectOldPackageWithTheChange finds no backup folder: by now the
    // backup has been moved back into place, and the flag says that there is an old package to
    // continue with.
    EXPECT_TRUE(error.Error.BackupAvailable);
    // The synchronization's own failure is the cause.
    EXPECT_THAT(Describe(error.Error.Failure).toStdString(), testing::HasSubstr("Error calling QueryHubData"));
    ExpectOldPackageWithTheChange();
    // Until an update gets through, every sign-in asks for it again.
    EXPECT_TRUE(StoredRecord()->IsUpdateRunning);
    // The record says that an update is running yet still names the old version. The pair lets the
    // next start tell an unfinished update from an installed one.
    EXPECT_EQ(StoredRecord()->Version, installedVersion);
}

TEST_F(PackageUpdateTest, AFailedMigrationRestoresTheDatabaseWithoutTheReplacedOnesLog) {
    FlagUpdate();
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    // The migration's download waits at the gate, and then fails.
    const DevHub::Gate migrating;
    backend.Faults().Always({DevHub::Paths::HubData, "Order"},
                            Fault([migrating](const Fault::Process& process, const std::stop_token& closing) {
                                // The wait also takes the backend's stop token, so a test that
                                // ends early does not leave this handler blocked for good.
                                migrating.Pass(closing);
                                return Fault::Status(500).Apply(process, closing);
                            }));
    // The sign-in is started without waiting for it, because the test has to act while the
    // migration stands at the gate. Its end is awaited after the gate is opened.
    const Task<> login = device->LoginAsync();
    WaitUntil([&] { return migrating.IsReached(); });
    // A second reader of the database being replaced keeps its log and shared memory beside it, as a crash would.
    sqlite3* reader = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(device->Database.Path()).constData(), &reader, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    // The reader stays open to the end of the test, past the rollback and the checks. SQLite
    // removes the write-ahead log when the last connection closes, so an earlier close could clear
    // away the very files this test needs.
    const auto closeReader = qScopeGuard([&] { sqlite3_close(reader); });
    // Opening a connection does not yet read the file. This first query makes SQLite attach to the
    // log and the shared memory.
    ASSERT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
    migrating.Open();
    Await(login);

    EXPECT_EQ(device->Views->LastError().Error.Status, 200);
    EXPECT_EQ(device->ModelVersion(), "1.0.0");
    // A log of the replaced database that was applied to the restored file would mix pages of
    // both, which the integrity check reports as something other than a single "ok".
    EXPECT_EQ(device->Database.Rows(u"PRAGMA integrity_check"_s), (std::vector<ValueList>{{u"ok"_s}}));
    Press(&PackageErrorActions::Continue);
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
}

TEST_F(FailedUpdateSyncTest, ContinueWorkingStartsTheOldPackageOnItsDatabase) {
    Press(&PackageErrorActions::Continue);
    EXPECT_EQ(device->Outcomes, QList<bool>{true});
    ExpectOldPackageWithTheChange();
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "old");
}

TEST_F(FailedUpdateSyncTest, AContinueWhoseDatabaseCannotBeRolledBackStaysOnTheErrorView) {
    // From here on the rollback fails, although the one during the setup went through. Continue
    // has to roll back or verify the database before it starts a package, and must not go on when
    // that fails.
    device->FirstTimeSetup->FailRollback = true;
    Press(&PackageErrorActions::Continue);
    EXPECT_TRUE(device->Outcomes.isEmpty());
    EXPECT_THAT(Log::ToStringIncludingInnerExceptions(device->Views->LastError().Error.Failure).toStdString(),
                testing::HasSubstr("The disk is full."));
    // The start trace was not even created, so neither the old nor the new script ran over a
    // database in an unknown state.
    EXPECT_FALSE(device->HasGlobal(u"started"_s));
}

TEST_F(FailedUpdateSyncTest, RetryDownloadsTheUpdateAgainAndKeepsTheChange) {
    // Without this the retry would meet the same failing query again, which is the case of the
    // next test.
    backend.Faults().Clear();
    Press(&PackageErrorActions::Retry);
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_FALSE(device->Views->Kinds().contains(u"error"_s));
    EXPECT_EQ(device->ModelVersion(), "2.0.0");
    EXPECT_EQ(InstalledIndex(), CountingIndex(u"new"_s));
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
    EXPECT_FALSE(StoredRecord()->IsUpdateRunning);
}

TEST_F(FailedUpdateSyncTest, RetryThatFailsAgainStillKeepsTheChange) {
    Press(&PackageErrorActions::Retry);
    EXPECT_TRUE(device->Outcomes.isEmpty());
    EXPECT_EQ(device->Views->LastError().Error.Status, 200);
    // A second failed attempt ends in the same state as the first, so the number of retries does
    // not matter to the old package or to the change.
    ExpectOldPackageWithTheChange();
}

/// How an update's scripts fail to start.
struct BrokenStart {
    // Used as the test's name suffix, so it may hold only letters, digits and underscores, and it
    // has to be unique within the suite.
    const char* Name;
    // Alters the package in place before it is published, so the hub offers it already broken.
    std::function<void(DevHub::PackageFiles&)> Break;
    // A part of the text that the user is shown as the reason for the refusal.
    const char* Cause;
};

// GoogleTest finds this overload through the parameter's namespace. Without it a failure would
// print the raw bytes of the struct.
void PrintTo(const BrokenStart& start, std::ostream* stream) {
    *stream << start.Name;
}

class BrokenUpdateTest : public PackageUpdateTest, public testing::WithParamInterface<BrokenStart> {};

TEST_P(BrokenUpdateTest, LeavesTheOldPackageRunningSaysWhyAndTakesTheFixedReleaseNextTime) {
    DevHub::PackageFiles update = PackageWithModel(u"2.0.0"_s, CountingIndex(u"new"_s));
    // Breaking comes before FlagUpdate, because that publishes the package. A later change to the
    // local copy would not reach the hub.
    GetParam().Break(update);
    FlagUpdate(update);
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    device->Login();

    // The sign-in counts as a success although the update failed: the scripts of the new package
    // did not start, package and database were rolled back, and the old package was started in the
    // same run.
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_FALSE(device->Views->Kinds().contains(u"error"_s));
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "old");
    EXPECT_EQ(InstalledIndex(), CountingIndex(u"old"_s));
    EXPECT_FALSE(HasBackup());
    EXPECT_EQ(device->ModelVersion(), "1.0.0");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
    // The user learns of the failure from this notice and not from an error view, since there is a
    // working package to go on with.
    EXPECT_EQ(device->Packages->CurrentNotice(), CustomizationPackageManager::Notice::UpdateRefused);
    // What the script said, without where it said it: that is for the log.
    const std::string refusal = device->Packages->UpdateRefusal().toStdString();
    EXPECT_THAT(refusal, testing::HasSubstr(GetParam().Cause));
    EXPECT_THAT(refusal, testing::Not(testing::AnyOf(testing::HasSubstr("line:"), testing::HasSubstr("sourceURL"))));
    EXPECT_TRUE(StoredRecord()->IsUpdateRunning);
    EXPECT_EQ(StoredRecord()->Version, installedVersion);

    // The version is again 2.0.0 and no synchronization runs in between. The IsUpdateRunning flag
    // left in the record is enough to make the next sign-in ask the hub, so a corrected release is
    // taken even without a new version number.
    backend.Hub().Publish(PackageWithModel(u"2.0.0"_s, CountingIndex(u"fixed"_s)));
    Restart();
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "fixed");
    EXPECT_EQ(device->ModelVersion(), "2.0.0");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
    EXPECT_FALSE(StoredRecord()->IsUpdateRunning);
    EXPECT_EQ(device->Packages->CurrentNotice(), CustomizationPackageManager::Notice::None);
}

// The empty prefix and the name function give test names that end in the case's name, such as
// "/Throws". The three cases fail at different stages: while the script runs, while it is
// compiled, and when its file is looked for.
INSTANTIATE_TEST_SUITE_P(
    , BrokenUpdateTest,
    testing::Values(
        BrokenStart{"Throws",
                    [](DevHub::PackageFiles& files) { files["index.js"] = "throw new Error('No pages today.');"; },
                    "No pages today."},
        BrokenStart{"DoesNotCompile", [](DevHub::PackageFiles& files) { files["index.js"] = "function ("; },
                    "must have a name"},
        BrokenStart{"HasNoIndex", [](DevHub::PackageFiles& files) { files.remove("index.js"); }, "index.js"}),
    [](const testing::TestParamInfo<BrokenStart>& info) { return info.param.Name; });

TEST_F(PackageUpdateTest, AnUpdateThatDoesNotStartOverADatabaseThatCannotBeRolledBackStartsNoPackage) {
    DevHub::PackageFiles update = PackageWithModel(u"2.0.0"_s, CountingIndex(u"new"_s));
    update["index.js"] = "throw new Error('No pages today.');";
    FlagUpdate(update);
    // The update's script fails first and the rollback that should follow fails too. Starting the
    // old package now would run it over a database that was migrated to the model of 2.0.0.
    device->FirstTimeSetup->FailRollback = true;
    device->Login();

    EXPECT_TRUE(device->Outcomes.isEmpty());
    const PackageError& error = device->Views->LastError().Error;
    // The download went well, so the status is 200 although no package runs. The cause is found in
    // the failure's text.
    EXPECT_EQ(error.Status, 200);
    EXPECT_TRUE(error.Retry);
    EXPECT_THAT(Describe(error.Failure).toStdString(), testing::HasSubstr("The disk is full."));
    EXPECT_FALSE(device->HasGlobal(u"started"_s));
}

TEST_F(PackageUpdateTest, RetryAfterAnInstalledPackageFailsToStartTakesTheHubsFixedRelease) {
    // As a release that an earlier client installed although it could not start.
    QFile index(JoinPath(device->Packages->Folders().Package, u"index.js"_s));
    // Only the file is overwritten while the record stays as it was, so the next start takes this
    // package for properly installed and runs it. There is no backup to fall back on.
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    index.write("throw new Error('No pages today.');");
    index.close();
    Restart();
    device->Login();
    EXPECT_TRUE(device->Outcomes.isEmpty());
    EXPECT_THAT(MessageOf(device->Views->LastError().Error.Failure).toStdString(),
                testing::HasSubstr("No pages today."));

    // The version matches the installed one, so a retry that only compared versions would find
    // nothing to fetch. It has to download the package anyway.
    backend.Hub().Publish(PackageWithModel(u"1.0.0"_s, CountingIndex(u"fixed"_s)));
    Press(&PackageErrorActions::Retry);
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "fixed");
    EXPECT_FALSE(StoredRecord()->NewVersionAvailable);
}

TEST_F(PackageUpdateTest, AFirstPackageThatDoesNotStartSaysWhyAndRetryTakesTheFixedRelease) {
    // Logging out removes the package of the setup. The broken one is then a first installation
    // with no older package to return to, and the error view is what remains.
    device->LogOut();
    backend.Hub().Publish(PackageWithModel(u"1.0.0"_s, u"throw new Error('No pages today.');"_s));
    device->Login();
    EXPECT_TRUE(device->Outcomes.isEmpty());
    EXPECT_THAT(MessageOf(device->Views->LastError().Error.Failure).toStdString(),
                testing::HasSubstr("No pages today."));
    // The package that could not start is removed, so that it is not taken for an installed one
    // later.
    EXPECT_FALSE(QDir(device->Packages->Folders().Package).exists());

    backend.Hub().Publish(PackageWithModel(u"1.0.0"_s, CountingIndex(u"fixed"_s)));
    Press(&PackageErrorActions::Retry);
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "fixed");
}

TEST_F(PackageUpdateTest, AFirstPackageWhoseStartTheCloseCutsShortStaysForTheNextStartWithoutAnError) {
    device->LogOut();
    // As a script meets a service that the close has already taken away.
    backend.Hub().Publish(PackageWithModel(u"1.0.0"_s, u"throw new Error('The service has gone.');"_s));
    log.Clear();
    {
        // The sign-in runs entirely within the closing. A failure of the script now says nothing
        // about the package, so it has to end as a cancellation and not as an error.
        ApplicationClosing::Begin();
        // The closing state belongs to the process. The guard ends it with this block, before the
        // Restart below and before any later test could inherit it.
        const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
        EXPECT_THROW(device->Login(), OperationCanceledException);
    }
    EXPECT_TRUE(device->Outcomes.isEmpty());
    EXPECT_FALSE(device->Views->Kinds().contains(u"error"_s)) << device->Views->Kinds().join(u' ').toStdString();
    // The same kind of failing script leads to a removed package when no close is under way. Here
    // the package stays, as its failure may be due to the close.
    EXPECT_TRUE(QDir(device->Packages->Folders().Package).exists());
    EXPECT_EQ(log.Text(LogLevel::Error), "");

    // The next start runs the installed package again, and says why it does not start.
    Restart();
    // Outside a closing the same script fails again, and now the failure is the package's own and
    // is shown.
    device->Login();
    EXPECT_THAT(MessageOf(device->Views->LastError().Error.Failure).toStdString(),
                testing::HasSubstr("The service has gone."));
}

TEST_F(PackageUpdateTest, AnUpdateWhoseStartTheCloseCutsShortIsNotRefusedAndTheNextStartTakesItUp) {
    FlagUpdate(PackageWithModel(u"2.0.0"_s, u"throw new Error('The service has gone.');"_s));
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    log.Clear();
    {
        ApplicationClosing::Begin();
        const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
        EXPECT_THROW(device->Login(), OperationCanceledException);
    }
    EXPECT_NE(device->Packages->CurrentNotice(), CustomizationPackageManager::Notice::UpdateRefused);
    EXPECT_FALSE(device->Views->Kinds().contains(u"error"_s)) << device->Views->Kinds().join(u' ').toStdString();
    // The update is neither completed nor rolled back while closing. The backup has to stay,
    // because the next start needs it to restore the old package.
    EXPECT_TRUE(HasBackup());
    EXPECT_EQ(log.Text(LogLevel::Error), "");

    Restart();
    device->Login();
    // The hub still offers the script that throws, so this success comes from falling back to the
    // old package. The change is checked after both the interrupted update and this second
    // attempt.
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_TRUE(log.Contains("update of the customizing was interrupted"));
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
}

TEST_F(PackageUpdateTest, AnUpdateWhoseSynchronizationTheCloseCutsShortIsTakenUpByTheNextStart) {
    FlagUpdate();
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    // As the synchronization ends when the close stops its thread.
    backend.Faults().Always({DevHub::Paths::HubData, "Order"}, Fault::Status(500));
    log.Clear();
    {
        ApplicationClosing::Begin();
        const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
        EXPECT_THROW(device->Login(), OperationCanceledException);
    }
    EXPECT_TRUE(device->Outcomes.isEmpty());
    EXPECT_FALSE(device->Views->Kinds().contains(u"error"_s)) << device->Views->Kinds().join(u' ').toStdString();
    // Left as a kill leaves it: the new package in place over its backup, the update still running.
    EXPECT_TRUE(HasBackup());
    EXPECT_TRUE(StoredRecord()->IsUpdateRunning);

    // The next start is to complete the update, so the hub has to answer the query for Order
    // again.
    backend.Faults().Clear();
    Restart();
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_TRUE(log.Contains("update of the customizing was interrupted"));
    EXPECT_EQ(device->ModelVersion(), "2.0.0");
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "new");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
}

/// The update is stuck until the process is killed: in its download, or with a "marker" at the commit of the database,
/// which the marker's file then announces.
TEST(PackageCrashChild, DISABLED_UpdatesUntilKilled) {
    // StartCrashChild writes this variable. The test is disabled because it makes sense only with
    // that task, and the parent asks for it by name.
    const Value task = ParseJson(qgetenv("TAMBREL_PACKAGE_TASK"));
    // Only the address and the token of the parent's backend are used.
    TestBackend unused;
    PackageDevice device(task["folder"].AsString(), unused);
    device.SignIn->HubUrl = task["hub"].AsString();
    device.SignIn->Token = task["token"].AsString();
    // The token is given an expiry one hour ahead, so the child signs in with it as it is.
    device.User.Tokens = Tokens::Create(u"refresh"_s, task["token"].AsString(),
                                        DateTime::FromQDateTime(QDateTime::currentDateTimeUtc().addSecs(3600)),
                                        DateTime::FromQDateTime(QDateTime::currentDateTimeUtc()));
    // Nobody completes this source, so a commit that waits for its task ends only with the
    // process.
    const TaskCompletionSource<> never;
    // With no marker the child is held up by the gate that the parent has set on its backend, and
    // nothing in the child itself has to stop.
    if (task["marker"].IsString()) {
        device.FirstTimeSetup->HoldCommit = never.GetTask();
        device.FirstTimeSetup->HeldMarker = task["marker"].AsString();
    }
    // In a working run this call does not return. If it does, the child exits, and the parent sees
    // that in the process state and fails with the child's output.
    device.Login();
}

TEST_F(PackageUpdateTest, AnUpdateKilledDuringItsSynchronizationLeavesTheOldPackageAndTheChange) {
    FlagUpdate();
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    const QString hubUrl = backend.HubUrl();
    // The parent lets go of the folder first, since the child opens the same database and
    // settings.
    device.reset();

    DevHub::Gate stuck;
    backend.Faults().Always({DevHub::Paths::HubData, "Order"}, Fault::HeldAfter(100, stuck));
    QProcess child;
    StartCrashChild(child, {{"hub", hubUrl}});
    // The second condition ends the wait when the child dies early. The assertion after it tells
    // the two cases apart and prints what the child wrote.
    WaitUntil([&] { return stuck.IsReached() || child.state() == QProcess::NotRunning; });
    ASSERT_TRUE(stuck.IsReached()) << child.readAll().toStdString();
    // The new package is in place, the old one is its backup, and the database is being migrated.
    EXPECT_TRUE(QDir(JoinPath(folder.path(), u"customizingBackup"_s)).exists());
    child.kill();
    // The child must be gone for certain before a new device opens the folder, or two processes
    // would work on one database.
    ASSERT_TRUE(child.waitForFinished());
    backend.Faults().Clear();
    // The handler of the killed child's request still waits at the gate, and opening it lets the
    // handler finish.
    stuck.Open();

    // The next start brings back package and database before it tries again, and runs them while the hub is busy.
    backend.Hub().Publish(PackageWithModel(u"2.0.0"_s, CountingIndex(u"new"_s)));
    device = std::make_unique<PackageDevice>(folder.path(), backend);
    // With the package out of reach the sign-in cannot go straight on to the update. What runs now
    // must be the restored old package, so the restoring is checked by itself.
    backend.Faults().Always({Package}, Fault::Status(503));
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_TRUE(log.Contains("update of the customizing was interrupted"));
    EXPECT_EQ(InstalledIndex(), CountingIndex(u"old"_s));
    EXPECT_FALSE(HasBackup());
    EXPECT_EQ(device->ModelVersion(), "1.0.0");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");

    backend.Faults().Clear();
    device->Outcomes.clear();
    Restart();
    // With the hub answering again the same update goes through. The interrupted attempt has left
    // nothing behind that would stop it.
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->ModelVersion(), "2.0.0");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
}

TEST_F(PackageUpdateTest, AnUpdateKilledOnceItsRecordNamesItLosesNothing) {
    FlagUpdate();
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    const QString hubUrl = backend.HubUrl();
    device.reset();

    // The child reports through a file, because at the commit it makes no request that a gate in
    // the backend could notice.
    const QString marker = JoinPath(folder.path(), u"commit-held"_s);
    QProcess child;
    StartCrashChild(child, {{"hub", hubUrl}, {"marker", marker}});
    // Once the marker exists, the record already names the new package while the backups are still
    // there.
    WaitUntil([&] { return QFile::exists(marker) || child.state() == QProcess::NotRunning; });
    ASSERT_TRUE(QFile::exists(marker)) << child.readAll().toStdString();
    // Killed between the record that names the new package and the deletion of the database's backup.
    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    // The backup outlived the kill, so the next start finds both packages and must decide by the
    // record which of them counts.
    EXPECT_TRUE(QDir(JoinPath(folder.path(), u"customizingBackup"_s)).exists());

    // The new package counts from its record on: it runs even while the hub cannot hand it over again.
    device = std::make_unique<PackageDevice>(folder.path(), backend);
    backend.Faults().Always({Package}, Fault::Status(503));
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    // The package request is answered with 503, so "new" can come only from the files installed
    // before the kill. A start that went by the backup's presence would have run "old".
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "new");
    EXPECT_EQ(device->ModelVersion(), "2.0.0");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
    // The change is still pending under the new model: it was neither sent, lost nor recorded
    // twice.
    EXPECT_EQ(device->Data.Modifications(), QStringList{"update Order Order-1 Subject"});
    EXPECT_FALSE(HasBackup());
    EXPECT_FALSE(StoredRecord()->IsUpdateRunning);
}

TEST_F(PackageUpdateTest, AManagerThatGoesWhileAnUpdateIsCommittedIsNotResumed) {
    FlagUpdate();
    const TaskCompletionSource<> commit;
    device->FirstTimeSetup->HoldCommit = commit.GetTask();
    const Task<> login = device->LoginAsync();
    // The update now waits inside the commit, so the manager's destruction below hits it at a
    // known point.
    WaitUntil([&] { return device->FirstTimeSetup->IsCommitHeld; });

    // The manager is destroyed while its own update is suspended. The commit belongs to
    // FirstTimeSetup and may finish, but nothing of the manager may be touched when it does. From
    // here on the test must not use device->Packages either.
    device->Packages.reset();
    commit.SetCompleted();
    WaitUntil([&] { return device->FirstTimeSetup->Committed == 1; });
    // The waiting sign-in ends as cancelled instead of hanging on a manager that no longer exists.
    EXPECT_THROW(Await(login), OperationCanceledException);
    // Whatever the update would have done next had to go with the manager.
    QCoreApplication::processEvents();
    EXPECT_TRUE(device->Outcomes.isEmpty());
}

TEST_F(PackageUpdateTest, AnUpdateWhoseRecordCannotBeSavedMovesNothing) {
    FlagUpdate();
    // A folder in the record's place makes every save fail.
    const QString record = Format("{}/settings/{}.json", folder.path(), CurrentCustomizing::SettingsName);
    ASSERT_TRUE(QFile::remove(record));
    // The file has to be removed first, as a folder cannot be created over it.
    ASSERT_TRUE(QDir().mkpath(record));
    device->Login();
    EXPECT_TRUE(device->Outcomes.isEmpty());
    EXPECT_EQ(device->Views->LastError().Error.Status, 500);
    // The record is saved before any folder is moved. If that order were reversed, a kill in
    // between would leave moved folders that no record explains.
    EXPECT_EQ(InstalledIndex(), CountingIndex(u"old"_s));
    EXPECT_FALSE(HasBackup());
    // Read from memory, because the record on disk is now a folder and cannot be loaded. The flag
    // must be back to false after the failed save, or memory would claim an update that did not
    // begin.
    EXPECT_FALSE(device->Packages->Record().Current().IsUpdateRunning);
    EXPECT_EQ(device->ModelVersion(), "1.0.0");
}

/// What the hub does wrong with an update that the device cannot take.
struct RefusedUpdate {
    const char* Name;
    // Run after the update was flagged, so it affects the download and not the synchronization
    // before it.
    std::function<void(TestBackend&)> Arrange;
    // Empty when the package was refused for needing a newer client, and 500 when it arrived but
    // could not be used.
    std::optional<int> Status;
    // Set only for the refusal by client version. The test also uses it to choose the metadata and
    // to decide whether Continue has to synchronize.
    QString TitleKey;
    /// What the error view's failure says.
    QString Cause;
};

void PrintTo(const RefusedUpdate& update, std::ostream* stream) {
    *stream << update.Name;
}

class RefusedUpdateTest : public PackageUpdateTest, public testing::WithParamInterface<RefusedUpdate> {};

TEST_P(RefusedUpdateTest, ShowsItsErrorViewAndKeepsTheInstalledPackage) {
    DevHub::PackageFiles update = PackageWithModel(u"2.0.0"_s, CountingIndex(u"new"_s));
    // The required client version is part of the package itself, so it has to be in place before
    // FlagUpdate publishes it and cannot be left to Arrange.
    if (GetParam().TitleKey == "App_Update_Required")
        update["metadata.json"] = R"({"version": "2.0.0", "minimumClientVersion": "1.2.4"})";
    FlagUpdate(update);
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    GetParam().Arrange(backend);
    device->Login();

    EXPECT_TRUE(device->Outcomes.isEmpty());
    const PackageError& error = device->Views->LastError().Error;
    EXPECT_EQ(error.Status, GetParam().Status);
    EXPECT_EQ(error.CustomTitleKey, GetParam().TitleKey);
    EXPECT_THAT(Log::ToStringIncludingInnerExceptions(error.Failure).toStdString(),
                testing::HasSubstr(GetParam().Cause.toStdString()));
    // A package that arrived and cannot be used is no failure of the hub.
    EXPECT_EQ(log.Contains(LogLevel::Fatal, "Customizing Update was downloaded but could not be used"),
              GetParam().Status == 500);
    // Some of these faults spoil the transferred bytes, yet none of them may be logged as a failed
    // contact with the hub.
    EXPECT_FALSE(log.Contains("Exception during contacting Hub Server"));
    // The flag offers the user to continue with the installed package. It does not mean that a
    // backup folder exists, as the check of HasBackup below shows.
    EXPECT_TRUE(error.BackupAvailable);
    EXPECT_EQ(InstalledIndex(), CountingIndex(u"old"_s));
    EXPECT_FALSE(HasBackup());
    // What was unpacked or half unpacked is removed at once and does not wait for the next start.
    EXPECT_FALSE(QDir(device->Packages->Folders().Incoming).exists());
    EXPECT_EQ(StoredRecord()->Version, installedVersion);
    EXPECT_EQ(device->ModelVersion(), "1.0.0");

    // Continue Working brings the database in line with the installed package first, unless it needs no change.
    const qsizetype synchronizations = log.Text().count(u"Started Initial sync."_s);
    Press(&PackageErrorActions::Continue);
    EXPECT_EQ(device->Outcomes, QList<bool>{true});
    // For a case with no title key the count rises by exactly 1, for instance from 2 to 3. For
    // App_Update_Required it must not change.
    EXPECT_EQ(log.Text().count(u"Started Initial sync."_s) - synchronizations, GetParam().TitleKey.isEmpty() ? 1 : 0);
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "old");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
}

// Each case is refused at a different check: the required client version, the archive's integrity,
// its unpacked size, the paths of its entries and the business model.
INSTANTIATE_TEST_SUITE_P(
    , RefusedUpdateTest,
    testing::Values(
        RefusedUpdate{"TooNewForThisClient", [](TestBackend&) {}, std::nullopt, "App_Update_Required"},
        RefusedUpdate{
            "CutShort", [](TestBackend& hub) { hub.Faults().Next({Package}, Fault::Truncated(300)); }, 500, {}},
        RefusedUpdate{"Damaged", [](TestBackend& hub) { hub.Faults().Next({Package}, Fault::Garbled(200)); }, 500, {}},
        // 3 MB that would fill the disk with 3 GiB.
        RefusedUpdate{"Bomb",
                      [](TestBackend& hub) {
                          // The real package is ignored and replaced by an archive whose one entry
                          // unpacks to zeros.
                          hub.Faults().Next({Package}, Fault::Rewritten([](QByteArray) {
                                                // 3 << 30 is 3221225472 bytes, the 3221.2 MB of the
                                                // expected message. The limit named there, 1073.7
                                                // MB, is 1 << 30 bytes. The cast is needed because
                                                // the shifted value does not fit into a 32-bit int.
                                                return ZerosArchive({{u"index.js"_s, qint64(3) << 30}});
                                            }));
                      },
                      500,
                      {},
                      "unpacks to 3221.2 MB, more than the 1073.7 MB allowed"},
        RefusedUpdate{"EntryOutside",
                      [](TestBackend& hub) {
                          DevHub::PackageFiles escaping = PackageWithModel(u"3.0.0"_s);
                          // The two steps up lead out of the folder that the archive is unpacked
                          // into. The entry has to be refused by its path before anything is
                          // written there.
                          escaping["../../index.js"] = "globalThis.escaped = true;";
                          // Published after 2.0.0 was flagged, so the device asks for the update
                          // it knows of and is handed this package.
                          hub.Hub().Publish(escaping);
                      },
                      500,
                      {},
                      "'../../index.js' would be written outside"},
        RefusedUpdate{"BrokenBusinessModel",
                      [](TestBackend& hub) {
                          DevHub::PackageFiles broken = PackageWithModel(u"3.0.0"_s);
                          // This is valid JSON with a number as its business objects, so the
                          // refusal has to come from checking the model and not from the JSON
                          // parser.
                          broken["generated/businessmodel_flat.json"] = "{\"BusinessObjects\": 7}";
                          hub.Hub().Publish(broken);
                      },
                      500,
                      {},
                      "business model cannot be used: Invalid business model at businessmodel_flat.json"}),
    [](const testing::TestParamInfo<RefusedUpdate>& info) { return info.param.Name; });

/// Why the hub does not give the flagged update now.
struct UnservedUpdate {
    const char* Name;
    // Run after the update was flagged, so the device knows of the package and then cannot get it.
    std::function<void(TestBackend&)> Arrange;
};

void PrintTo(const UnservedUpdate& update, std::ostream* stream) {
    *stream << update.Name;
}

class UnservedUpdateTest : public PackageUpdateTest, public testing::WithParamInterface<UnservedUpdate> {};

// Unlike a refused update, one that the hub cannot deliver now shows no error view. The installed
// package starts, the flag stays set, and the next sign-in gets the update once the faults are
// cleared.
TEST_P(UnservedUpdateTest, StartsTheInstalledPackageAndAsksAgainNextTime) {
    FlagUpdate();
    device->SaveSubject(u"Order-1"_s, u"Unsent"_s);
    GetParam().Arrange(backend);
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_FALSE(device->Views->Kinds().contains(u"error"_s));
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "old");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
    EXPECT_TRUE(StoredRecord()->NewVersionAvailable);

    backend.Faults().Clear();
    Restart();
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "new");
    EXPECT_EQ(device->SubjectOf(u"Order-1"_s), "Unsent");
}

INSTANTIATE_TEST_SUITE_P(
    , UnservedUpdateTest,
    testing::Values(
        UnservedUpdate{"HubBusy", [](TestBackend& hub) { hub.Faults().Always({Package}, Fault::Status(503)); }},
        UnservedUpdate{"HubFails", [](TestBackend& hub) { hub.Faults().Always({Package}, Fault::Status(500)); }},
        // Its page never ends, as a proxy's may not.
        UnservedUpdate{"HubBusyWithoutEnd",
                       [](TestBackend& hub) {
                           // The hold is set at 65536 bytes of a page of 1048576, on a gate that
                           // no test keeps and so none can open. A client that read an error's
                           // page to its end before acting on the 503 would hang here.
                           hub.Faults().Always(
                               {Package}, Fault([](const Fault::Process&, const std::stop_token& closing) {
                                   const auto page = [] {
                                       return DevHub::Response::Bytes(503, QByteArray(1 << 20, 'x'), "text/html");
                                   };
                                   return Fault::HeldAfter(64 << 10, {}).Apply(page, closing);
                               }));
                       }},
        UnservedUpdate{"SynchronizationCannotStart",
                       [](TestBackend& hub) { hub.Faults().Next({DevHub::Paths::HubData}, Fault::Status(503)); }}),
    [](const testing::TestParamInfo<UnservedUpdate>& info) { return info.param.Name; });

TEST_F(PackageUpdateTest, AnEngineWhoseOwnScriptFailsInAResetIsReportedAndStillStartsThePackage) {
    // The second start of this run resets the engine first.
    device->Engine->FailNextReset = true;
    device->LogOut();
    // The logout still completes with true, so a failure of the engine's own script is reported
    // but does not block the next sign-in.
    EXPECT_TRUE(Await(device->Packages->GetUnauthenticatedDone()));
    EXPECT_TRUE(log.Contains("Customizing initialization error"));
    EXPECT_EQ(device->Alerts->Alerts, QStringList{"Customizing initialization error|Uiv1 is not defined"});
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "old");
}

TEST_F(PackageUpdateTest, EachFailedStartOfTheEngineIsAlertedOnce) {
    device.reset();
    // The last argument makes the engine's very first start fail, before any package is involved.
    // The exception's position, "@jsx.js:12:5", must not appear in the alert.
    device = std::make_unique<PackageDevice>(
        folder.path(), backend, QStringList{},
        std::make_exception_ptr(JavaScriptException(u"Uiv1 is not defined"_s, u"@jsx.js:12:5"_s)));
    device->Login();
    ASSERT_EQ(device->Outcomes, QList<bool>{true}) << log.Text().toStdString();
    EXPECT_EQ(device->Alerts->Alerts, QStringList{"Customizing initialization error|Uiv1 is not defined"});

    device->Engine->FailNextReset = true;
    device->LogOut();
    // The list holds both alerts of this run, one from the first start and one from the reset in
    // the logout. A third entry would mean that one failure was announced twice.
    EXPECT_EQ(device->Alerts->Alerts, QStringList(2, u"Customizing initialization error|Uiv1 is not defined"_s));
}

TEST_F(PackageUpdateTest, UsingABackupThatIsNotThereKeepsTheInstalledPackage) {
    // A second object over the same folders lets the test call UseBackupAsync directly, without an
    // update that would first create a backup.
    PackageFiles files(device->Files);
    files.SetFolders(device->Packages->Folders());
    EXPECT_THROWS(Await(files.UseBackupAsync()), InvalidOperationException,
                  "UseBackUpCustomizing() started but no Backup available");
    EXPECT_TRUE(log.Contains("Client has to use Backup of customizing after an Error occurred but there was none."));
    // The missing backup has to be noticed before the installed package is removed, or the device
    // would be left with neither.
    EXPECT_EQ(InstalledIndex(), CountingIndex(u"old"_s));
}

TEST_F(PackageUpdateTest, AConfirmedLogoutLeavesNoPackageBackupRecordOrDatabase) {
    QList<bool> finished;
    // The subscription is held in a variable for the whole test and made before the logout, so it
    // catches the event that the logout raises.
    const Subscription subscription =
        device->Packages->CustomizingInjectionFinished.Subscribe([&](bool injected) { finished.append(injected); });
    device->LogOut();
    // False tells the listeners that the scripts are done without a package having been injected.
    EXPECT_EQ(finished, QList<bool>{false});
    EXPECT_FALSE(QDir(JoinPath(folder.path(), u"customizing"_s)).exists());
    EXPECT_FALSE(HasBackup());
    EXPECT_FALSE(StoredRecord());
    EXPECT_FALSE(Await(device->Database->DoesDatabaseExistAsync()));
    EXPECT_TRUE(Await(device->Packages->GetUnauthenticatedDone()));
    // The next user starts from nothing, with the modules in place again.
    EXPECT_FALSE(device->HasGlobal(u"started"_s));
    device->Login();
    EXPECT_EQ(device->Outcomes, QList<bool>{true});
    EXPECT_EQ(device->Data.Js.Eval("globalThis.started"), "old");
}

TEST_F(PackageUpdateTest, ALogoutWhoseDatabaseCannotBeDroppedTriesFiveTimesAndStillEnds) {
    device->FirstTimeSetup->FailCleanUp = true;
    // Has to exist before the logout starts, so that the pauses between the attempts run on the
    // test's clock and take no real time.
    ManualTimers timers;
    // The event is raised without waiting for it, because the test has to advance the clock while
    // the logout runs.
    const Task<> logout = device->SignIn->Unauthenticated.RaiseAsync();
    // Five attempts have four pauses between them, 4 x 500 ms. After the fifth failure there is no
    // further pause, so a fifth round would wait for a delay that does not come.
    for (int pause = 0; pause < 4; ++pause) {
        // The clock may be advanced only once the logout is waiting for the delay. An earlier
        // advance would pass before the delay began and leave the logout waiting.
        timers.WaitForDelay(500ms);
        timers.Advance(500ms);
    }
    Await(logout);
    // The first four failures announce a retry and the fifth logs the final message instead.
    EXPECT_EQ(log.Text().count(u"Database file could not be deleted! Will retry."_s), 4);
    EXPECT_TRUE(log.Contains("All attempts to delete the database file failed!"));
    EXPECT_TRUE(Await(device->Packages->GetUnauthenticatedDone()));
    EXPECT_FALSE(QDir(JoinPath(folder.path(), u"customizing"_s)).exists());
}

TEST_F(PackageUpdateTest, ALogoutWhoseScriptsCannotBeResetStillDeletesEverything) {
    // The logout goes on past a failing listener, so the next user would find this user's package and record.
    const auto unresettable = std::make_shared<UnresettableService>();
    // Registered with the running engine, so the reset during the logout reaches it and fails.
    Await(device->Data.Js->RegisterInterfacesAsync(unresettable));
    device->LogOut();
    EXPECT_TRUE(log.Contains("still in use"));
    // The task stays open because the scripts could not be reset, although files, record and
    // database are deleted all the same. A start for the next user must not run on scripts that
    // still hold this user's handlers.
    EXPECT_FALSE(device->Packages->GetUnauthenticatedDone().IsCompleted());
    EXPECT_FALSE(QDir(JoinPath(folder.path(), u"customizing"_s)).exists());
    EXPECT_FALSE(StoredRecord());
    EXPECT_FALSE(Await(device->Database->DoesDatabaseExistAsync()));
}

TEST_F(PackageUpdateTest, ALogoutBeforeAnyPackageRanInThisRunStillDeletesEverything) {
    // As after Relogin on the error view: the package never started in this run.
    Restart();
    device->LogOut();
    EXPECT_FALSE(QDir(JoinPath(folder.path(), u"customizing"_s)).exists());
    EXPECT_FALSE(StoredRecord());
    EXPECT_FALSE(Await(device->Database->DoesDatabaseExistAsync()));
}

} // namespace
} // namespace Korvid
