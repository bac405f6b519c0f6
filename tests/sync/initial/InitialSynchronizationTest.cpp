/*
 * Runs the initial synchronization of a test device, both as the first set-up of an empty device
 * and as the migration of an existing database to another model. The migration cases start from an
 * installed device with an unsent change, then check the model version, the search and the waiting
 * blocks. Trouble comes from faults queued at the backend, a missing user, or a restart in the
 * middle of the work. The log and the recorded requests belong to the fixture and keep growing, so
 * a case that relies on them has to clear them first.
 */
#include "sync/SyncFixture.h"

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InitialSynchronizationTest : public SyncFixture {
protected:
    /// An installed package, and a change that has not been sent.
    void InstallAndSave() {
        Install();
        SaveSubject("Order-1", "Unsent");
        // Drops what the installation itself requested and logged, so that a later check for no
        // requests sees only what the case did.
        backend.ForgetRequests();
        log.Clear();
    }

    /// Publishes the sample package with another version of its model, and gives the folder where it is unpacked.
    QString PublishNewModel() {
        DevHub::PackageFiles files = BarePackage();
        // Only the version text changes, so ModelVersion() can tell the old model ("1.0.0") from
        // the new one ("2.0.0") while the rest of the package stays the same.
        files["generated/businessmodel.json"].replace("\"1.0.0\"", "\"2.0.0\"");
        backend.Hub().Publish(files);
        // mkpath creates the parent as well, so both package and package/generated exist before
        // the files are written into them.
        QDir().mkpath(folder.filePath("package/generated"));
        for (const auto& [name, content] : files.asKeyValueRange())
            Await(device->Files->WriteToFileAsync(folder.filePath("package/" + name), content));
        return folder.filePath("package");
    }

    Task<bool> UpdateAsync(const QString& package) {
        return device->InitialSyncAsync(backend.DataModelVersion(), false, package);
    }

    // An absent version reads as "none", so a comparison with "1.0.0" fails as an ordinary
    // mismatch.
    QString ModelVersion() { return Await(device->Database->GetMetaDataVersionAsync()).value_or("none"); }
    bool HasBackup() { return Await(device->Database->DoesDatabaseBackupExistAsync()); }
    // Asks the search instead of loading the record, so it also tells whether the record was
    // indexed.
    bool Finds(const QString& text) { return !Await(device->Database->SearchAsync(text, {"Order"})).empty(); }

    /// What the database holds as the model's version until it is complete.
    static constexpr const char* IncompleteVersion = "$incomplete";
};

TEST_F(InitialSynchronizationTest, TheProbeNeedsAUserAndThePackageOfTheHub) {
    const QString version = Format("\"{}\"", backend.DataModelVersion());
    EXPECT_TRUE(Await(device->Manager->CanStartSyncAsync(version)).IsAvailable);
    // The fault is spent on the second probe, whose 503 comes back inside the result. A missing
    // user, in contrast, makes the probe throw.
    backend.Faults().Next({DevHub::Paths::HubData}, Fault::Status(503));
    EXPECT_EQ(Await(device->Manager->CanStartSyncAsync(version)), (HubServerAvailability{false, 503}));
    signIn->User.reset();
    EXPECT_THROWS(Await(device->Manager->CanStartSyncAsync(version)), Exception, "without a user property hash");
}

TEST_F(InitialSynchronizationTest, TakesTheVersionFromBetweenTheQuotesOfAWeakOrStrongTag) {
    Install();
    // The raw string holds a backslash and the letter n, not a line break: of "a\nb" the four
    // characters between the quotes are stored as they stand, without unescaping.
    for (const auto& [tag, version] : {std::pair{R"(W/"package-2")", "package-2"}, {R"("a\nb")", R"(a\nb)"}}) {
        EXPECT_TRUE(Await(device->InitialSyncWithTagAsync(tag))) << tag << log.Text();
        EXPECT_EQ(Await(device->Database->GetBusinessModelVersionAsync()), version);
    }
    // A tag without quotes, one with a quote inside its quotes and a weak prefix with nothing
    // behind it are all refused, and the version taken from the last good tag stays.
    for (const char* tag : {"package-3", R"("a"b")", R"(W/)"}) {
        EXPECT_FALSE(Await(device->InitialSyncWithTagAsync(tag))) << tag;
        EXPECT_EQ(Await(device->Database->GetBusinessModelVersionAsync()), R"(a\nb)") << tag;
    }
}

TEST_F(InitialSynchronizationTest, SetsUpASearchableDatabaseWithoutABackup) {
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Downloaded"}});
    ASSERT_TRUE(Await(InitialSyncAsync(false))) << log.Text();

    EXPECT_TRUE(Finds("Downloaded"));
    // The download filled the search index; this save shows that the index is also kept up to date
    // afterwards.
    SaveSubject("Order-2", "Afterwards");
    EXPECT_TRUE(Finds("Afterwards"));
    EXPECT_TRUE(HasLookupIndices());
    EXPECT_EQ(ModelVersion(), "1.0.0");
    EXPECT_TRUE(device->Manager->LastSuccessfulSync());
    // A first set-up replaced no earlier database, so there is nothing to go back to and the
    // rollback throws.
    EXPECT_THROWS(Await(device->Manager->RollbackInitialSyncAsync()), Exception, "");
}

TEST_F(InitialSynchronizationTest, AFailedSetUpLeavesNoDatabase) {
    backend.Faults().Next(OrderQuery(), Fault::CutOff(200));
    EXPECT_FALSE(Await(InitialSyncAsync(false)));
    EXPECT_FALSE(QFile::exists(device->Database.Path()));

    // The set-up is held in its download, so the expiration is sure to meet it while it is
    // running.
    const Task<bool> revoked = WithSlowDownload([&] { return InitialSyncAsync(false); });
    device->Shell->Expire(ExpirationActionResult::Revoked);
    EXPECT_FALSE(Await(revoked));
    EXPECT_FALSE(QFile::exists(device->Database.Path()));
    // Who ended it: the system, and with it the run.
    for (const char* identifier : {"SynchronizationManager.LongRunningTask", "SyncManagerToken"})
        EXPECT_TRUE(log.Contains(Format("identifier: '{}' was cancelled.", identifier))) << identifier;
}

TEST_F(InitialSynchronizationTest, ThePackageOfTheSameModelKeepsTheDatabase) {
    InstallAndSave();
    EXPECT_TRUE(Await(device->InitialSyncAsync("package-2")));

    // With an unchanged model only the stored package version moves on: nothing is downloaded, and
    // without a rebuild no backup is needed.
    EXPECT_THAT(backend.Requests(), IsEmpty());
    EXPECT_FALSE(HasBackup());
    EXPECT_EQ(Await(device->Database->GetBusinessModelVersionAsync()), "package-2");
    EXPECT_EQ(SubjectOf("Order-1"), "Unsent");
}

TEST_F(InitialSynchronizationTest, AMigrationKeepsUnsentChangesAndCanBeCommittedOrRolledBack) {
    InstallAndSave();
    const QString package = PublishNewModel();
    ASSERT_TRUE(Await(UpdateAsync(package))) << log.Text();
    EXPECT_TRUE(log.Contains("Following modifications were not sent yet:"));
    EXPECT_EQ(ModelVersion(), "2.0.0");
    EXPECT_TRUE(Finds("Unsent"));

    // Rolling back first and then migrating again from the same folder shows that a rollback
    // leaves a database that can be migrated once more.
    Await(device->Manager->RollbackInitialSyncAsync());
    EXPECT_EQ(ModelVersion(), "1.0.0");

    ASSERT_TRUE(Await(UpdateAsync(package)));
    EXPECT_TRUE(HasBackup());
    Await(device->Manager->CommitInitialSyncAsync());
    EXPECT_FALSE(HasBackup());
    // The change was saved under model 1.0.0 and is sent from the migrated database, so its block
    // has to survive the change of model.
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_EQ(HubSubjectOf("Order-1"), "Unsent");
}

TEST_F(InitialSynchronizationTest, AFailedMigrationRestoresTheDatabaseAndALateRollbackTakesNothingAway) {
    InstallAndSave();
    const QString package = PublishNewModel();
    backend.Faults().Next(OrderQuery(), Fault::Status(500));
    EXPECT_FALSE(Await(UpdateAsync(package)));
    // The failed migration has put the old database back by itself; no rollback has been requested
    // yet.
    EXPECT_EQ(ModelVersion(), "1.0.0");
    EXPECT_TRUE(Finds("Unsent"));

    // Saved after the restore and therefore not part of the backup. A rollback that restored the
    // backup a second time would lose it.
    SaveSubject("Order-2", "Later");
    Await(device->Manager->RollbackInitialSyncAsync());
    Restart();
    EXPECT_EQ(SubjectOf("Order-2"), "Later");
    // One block for the save in InstallAndSave() and one for "Later", both still unsent.
    EXPECT_THAT(BlockStatuses(), ElementsAre("locked", "locked"));
}

TEST_F(InitialSynchronizationTest, AFailureBeforeAnyChangeKeepsTheDatabaseEvenBesideAnOldBackup) {
    Install();
    // The backup is older than the save below. If one of the failures restored it, the block of
    // "Unsent" would be gone and the last check would find an empty list.
    Await(device->Database->BackUpDatabaseAsync());
    SaveSubject("Order-1", "Unsent");

    EXPECT_FALSE(Await(UpdateAsync(folder.filePath("no package"))));
    EXPECT_FALSE(Await(device->InitialSyncAsync("not \" JSON")));
    signIn->User.reset();
    EXPECT_FALSE(Await(InitialSyncAsync(true)));
    Await(device->Manager->RollbackInitialSyncAsync());
    EXPECT_THAT(BlockStatuses(), ElementsAre("locked"));
}

TEST_F(InitialSynchronizationTest, ARollbackRestoresNoBackupButThatOfItsOwnMigration) {
    // A crash before the commit leaves a migration's backup behind.
    InstallAndSave();
    ASSERT_TRUE(Await(UpdateAsync(PublishNewModel())));
    Restart();
    SaveSubject("Order-2", "Later");
    // Order-2 was saved after the backup was made, so restoring would lose it. The rollback
    // refuses and leaves the migrated database as it is.
    EXPECT_THROWS(Await(device->Manager->RollbackInitialSyncAsync()), Exception, "changed since its backup");
    EXPECT_EQ(ModelVersion(), "2.0.0");
    EXPECT_EQ(SubjectOf("Order-2"), "Later");

    // The backup is not even of this database.
    Await(device->Manager->CleanUpAsync());
    // This set-up uses model 1.0.0 again, so the version alone would not reveal a restore; the
    // subject of Order-3 does.
    ASSERT_TRUE(Await(InitialSyncAsync(false)));
    SaveSubject("Order-3", "After the set-up");
    EXPECT_THROWS(Await(device->Manager->RollbackInitialSyncAsync()), Exception, "Cannot restore the database");
    EXPECT_EQ(ModelVersion(), "1.0.0");
    EXPECT_EQ(SubjectOf("Order-3"), "After the set-up");
}

TEST_F(InitialSynchronizationTest, AMigrationThatWasKilledIsUndoneAtTheNextStart) {
    InstallAndSave();
    // As a kill during the download leaves it: the backup, and the emptied tables of the new model.
    Await(device->Database->BackUpDatabaseAsync());
    Await(device->Database->ResetDataModelAndTablesAsync(backend.DataModelVersion(), IncompleteVersion, SampleModel(),
                                                         *signIn->User));
    Restart();

    // The unsent change exists only in the backup by now, so it can reach the hub only if the
    // backup is restored before the run collects its blocks.
    EXPECT_TRUE(device->Sync().Succeeded);
    EXPECT_EQ(ModelVersion(), "1.0.0");
    EXPECT_FALSE(HasBackup());
    EXPECT_EQ(SubjectOf("Order-1"), "Unsent");
    EXPECT_EQ(HubSubjectOf("Order-1"), "Unsent");
}

TEST_F(InitialSynchronizationTest, NoRunFillsADatabaseWhoseSetUpWasKilled) {
    Await(device->Database->SetupAsync(backend.DataModelVersion(), IncompleteVersion, SampleModel(), *signIn->User));
    Restart();

    const Task<SyncOutcome> run = device->Manager->StartSyncAsync({});
    // Once this line is logged the run has come as far as it can, so the empty request list means
    // that it is held back and not merely late.
    WaitUntil([&] { return log.Contains("Waiting for InitialSync first"); });
    EXPECT_THAT(backend.Requests(), IsEmpty());
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Downloaded"}});
    EXPECT_TRUE(Await(InitialSyncAsync(false)));
    // The run requested before the set-up goes on by itself afterwards; no second request is
    // needed.
    EXPECT_TRUE(Await(run).Succeeded);
    EXPECT_TRUE(Finds("Downloaded"));
}

TEST_F(InitialSynchronizationTest, ADatabaseWhoseFillingWasCutShortIsNotKept) {
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Downloaded"}});
    const Task<bool> cutShort = WithSlowDownload([&] { return InitialSyncAsync(false); });
    // Takes the device away in the middle of the download, which is why the task above is never
    // awaited.
    Restart();

    EXPECT_TRUE(Await(InitialSyncAsync(false)));
    EXPECT_TRUE(Finds("Downloaded"));
}

TEST_F(InitialSynchronizationTest, NoRunOverlapsItAndNoSearchPageHoldsItUp) {
    Install();
    const Task<SyncOutcome> before = StartSlowSyncAsync();
    // A started navigation suspends delta runs, but the migration has to reach its download all
    // the same.
    device->Shell->NavigationStarted.Raise();
    const Task<bool> migration = WithSlowDownload([&] { return InitialSyncAsync(true); });
    EXPECT_FALSE(Await(before).Succeeded);

    log.Clear();
    const Task<SyncOutcome> during = device->Manager->StartSyncAsync({});
    slowAnswer.Open();
    EXPECT_TRUE(Await(migration));
    EXPECT_TRUE(Await(during).Succeeded);
    // Positions in the log stand for order in time: the run requested during the migration starts
    // only after the migration has finished.
    EXPECT_LT(log.Text().indexOf("Finished Initial sync."), log.Text().indexOf("Started Delta sync."));
}

TEST_F(InitialSynchronizationTest, SignOutWaitsForItsEnd) {
    const Task<bool> setUp = WithSlowDownload([&] { return InitialSyncAsync(false); });
    // The sign-out is awaited to its end, so the deletion must already be logged here, although
    // the set-up was still downloading when the event was raised.
    Await(signIn->Unauthenticated.RaiseAsync());
    EXPECT_TRUE(log.Contains("Deleting database."));
    EXPECT_FALSE(Await(setUp));
}

} // namespace
} // namespace Korvid
