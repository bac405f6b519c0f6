/*
 * Kills a child process at random moments while it saves and synchronizes, and checks that what it
 * had acknowledged is at the hub in the end. The child is this same executable, filtered to one of
 * the disabled tests; it takes its task as JSON from an environment variable and answers with
 * report lines on its standard output. Parent and child use the same data folder in turn, so the
 * parent drops its own device before it starts a child. After the last kill the parent opens the
 * folder itself, synchronizes until nothing is left to send, and compares both sides.
 */
#include "database/sqlite/SqliteConnection.h"
#include "foundation/values/Json.h"
#include "sync/SyncFixture.h"

#include <QProcess>
#include <QRandomGenerator>

#include <iostream>

namespace Korvid {
namespace {

constexpr int OrderCount = 6;

// The child's side. It reports on its standard output, one flushed line at a time.

void Report(const QString& line) {
    // The parent counts the closing mark with its line end as one report, so a line that the kill
    // cut short is not taken for one. The leading line break sets a report apart from other output
    // that has not ended its line.
    std::cout << "\n> " + line.toStdString() + " <\n" << std::flush;
}

Task<> SynchronizeForEverAsync(SyncingDevice& device) {
    for (;;)
        Report((co_await device.Manager->StartSyncAsync({})).Succeeded ? "synchronized" : "failed");
}

/// Writes `number` to two records in one save, so that half a save would show.
void SaveNumber(SyncingDevice& device, const QString& order, int number) {
    // Doubled braces come out of `Format` as single ones. Number 10003 for Order-4 sets that
    // order's Description and the Name of Customer-1 to '10003', and the check at the hub later
    // expects both in one block.
    device.Data.Save(Format("await api.updateAsync(await load('Order', '{0}'), {{ Description: '{1}' }});"
                            "await api.updateAsync(await load('Customer', 'Customer-1'), {{ Name: '{1}' }});",
                            order, number));
}

void CreateOrDeletePart(SyncingDevice& device, QString& part, int number) {
    // An empty `part` means that there is none to delete, so calls alternate between creating a
    // part and deleting it.
    if (part.isEmpty()) {
        part = device.Data
                   .Save(Format("return (await api.createRootAsync('Part', {{ $type: 'Part', Name: 'New-{}' }})).$uid",
                                number))
                   .AsString();
        Report("created " + part);
    } else {
        // Reported before the save as well: a kill between the two reports leaves it open whether
        // the deletion was stored, and the parent then expects neither outcome.
        Report("deleting " + part);
        device.Data.Save(Format("await api.deleteAsync(await load('Part', '{}'))", part));
        // `std::exchange` hands the uid to the report and empties `part`, so the next call creates
        // a new one.
        Report("deleted " + std::exchange(part, {}));
    }
}

std::shared_ptr<FakeSignIn> SignInOf(const Value& task) {
    const auto signIn = std::make_shared<FakeSignIn>();
    signIn->HubUrl = task["hub"].AsString();
    signIn->Token = task["token"].AsString();
    signIn->User = UserPropertiesForDatabase::FromJson(task["user"].AsString());
    return signIn;
}

/// Not a test of its own: the process that `CrashTest` starts and kills.
TEST(CrashChild, DISABLED_SavesAndSynchronizes) {
    const Value task = ParseJson(qgetenv("TAMBREL_CRASH_TASK"));
    const auto signIn = SignInOf(task);
    QRandomGenerator random(static_cast<quint32>(task["seed"].AsInt64()));
    LogCapture log(LogLevel::Warn);
    // Set before the device exists, because the restore that it reports happens while a device
    // starts.
    log.When("A migration has not ended", [] { Report("restored"); });
    SyncingDevice device(task["folder"].AsString(), signIn);
    Report("started");

    const bool migrates = random.bounded(6) == 0;
    // A failed installation is reported and tried again, so the parent still gets its reports
    // while the backend injects faults, and the kill can also fall into an installation.
    while (!Await(device.InitialSyncAsync(task["version"].AsString(), migrates)))
        Report("not installed");
    Await(device.Manager->CommitInitialSyncAsync());
    // Runs beside the loop below and gets its turns while that loop awaits, so saves and
    // synchronizations overlap.
    Detach(SynchronizeForEverAsync(device));

    QString part;
    // The loop has no end; the parent's kill ends it. Round 0 starts at 10000 and round 2 at
    // 30000, which keeps the numbers of the rounds apart as long as a child makes fewer than 10000
    // saves.
    for (auto number = static_cast<int>(task["firstNumber"].AsInt64());; ++number) {
        const QString order = Format("Order-{}", 1 + random.bounded(OrderCount));
        // About one save in twelve goes through a transient context and counts as saved after its
        // commit.
        const bool inSession = random.bounded(12) == 0;
        const QString session = inSession ? Await(device.Data->StartTransientContextAsync("edit")) : QString();
        SaveNumber(device, order, number);
        if (inSession)
            Await(device.Data->CommitTransientContextAsync(session));
        // This is the acknowledgement. It must come after the save and the commit, or the parent
        // would demand a save that was not yet stored.
        Report(Format("saved {} {}", order, number));
        if (random.bounded(3) == 0)
            CreateOrDeletePart(device, part, number);
        // Saves without a break would never let an adoption through.
        if (random.bounded(3) == 0)
            Await(device.Manager->StartSyncAsync({}));
    }
}

/// Not a test of its own: a first installation that `CrashTest` kills while it stores the answers.
TEST(CrashChild, DISABLED_SynchronizesInitially) {
    const Value task = ParseJson(qgetenv("TAMBREL_CRASH_TASK"));
    LogCapture log(LogLevel::Info);
    // The callback registers itself again when it runs, so that the parent can wait for several of
    // these reports.
    std::function<void()> reportStored = [&] {
        Report("stored");
        log.When("Stored Records for", reportStored);
    };
    log.When("Stored Records for", reportStored);
    SyncingDevice device(task["folder"].AsString(), SignInOf(task));
    Report(Await(device.InitialSyncAsync(task["version"].AsString())) ? "installed" : "not installed");
}

/// TAMBREL_CRASH_KILLS and TAMBREL_CRASH_SEED choose a longer or another series.
class CrashTest : public SyncFixture {
protected:
    static int Setting(const char* name, int fallback) {
        // The fallback stands for an unset variable; one that is set but holds no number gives 0.
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
    }

    void ChangeSomethingAtTheHub() {
        DevHub::HubService& hub = backend.Hub();
        const QString text = QString::number(random.generate());
        const QString part = Format("Extra-{}", random.bounded(8));
        // Of the 40 values, 0 forces a full sync, 1 loses a block, 2 to 19 update an order, 20 to
        // 29 delete a part and the rest put one. A deletion whose part does not exist falls
        // through to the last branch: 25 with a missing Extra-3 creates Extra-3. Orders change in
        // Subject, which the child does not write, so its numbers in Description stay comparable.
        const int choice = random.bounded(40);
        if (choice == 0)
            hub.RequireFullSync();
        else if (choice == 1)
            hub.LoseNextBlock();
        else if (choice < 20)
            hub.Update("Order", Format("Order-{}", 1 + random.bounded(OrderCount)), {{"Subject", text}});
        else if (choice < 30 && hub.Find("Part", part))
            hub.Delete("Part", part);
        else
            hub.Put({"Part", part, {{"Id", part}, {"Name", text}}});
    }

    void StartChild(QProcess& child, int round, const QString& test = u"SavesAndSynchronizes"_s) {
        const ValueMap task{{"hub", backend.HubUrl()},
                            {"token", backend.AccessToken()},
                            {"user", signIn->User->ToJson()},
                            {"version", backend.DataModelVersion()},
                            {"folder", folder.path()},
                            {"seed", qint64(random.generate())},
                            {"firstNumber", (round + 1) * 10'000}};
        // The child inherits the environment as it is at `start`, so the task has to be set before
        // that.
        qputenv("TAMBREL_CRASH_TASK", QString(ToJson(task)).toUtf8());
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=CrashChild.DISABLED_" + test, "--gtest_also_run_disabled_tests"});
    }

    /// Kills after a number of reports and then of milliseconds, so that a slow machine gets as far as a fast one.
    void RunAndKillChild(int round) {
        QProcess child;
        StartChild(child, round);
        QByteArray output;
        // Draws 1 to 20 once, then reads until that many complete reports have come.
        for (const int reports = 1 + random.bounded(20); output.count(" <\n") < reports;) {
            ASSERT_TRUE(child.waitForReadyRead(static_cast<int>(TestPatience.count()))) << output.toStdString();
            const QByteArray piece = child.readAll();
            output += piece;
            // One change for each piece read that ends a report, however many reports it holds:
            // three that arrive together cause one change.
            if (piece.contains(" <\n"))
                ChangeSomethingAtTheHub();
        }
        // Gives the child 0 to 39 more milliseconds. It should still be running then; if it has
        // finished, it ended by itself, and the test fails with its output.
        ASSERT_FALSE(child.waitForFinished(random.bounded(40))) << (output + child.readAll()).toStdString();
        child.kill();
        ASSERT_TRUE(child.waitForFinished());

        // The last read takes in reports written between the loop and the kill; they are promises
        // like the earlier ones.
        NoteAcknowledgements(QString::fromUtf8(output + child.readAll()));
    }

    void NoteAcknowledgements(const QString& output) {
        static const QRegularExpression saved("> saved (\\S+) (\\d+) <");
        // "> saved Order-4 10007 <" is kept as 10007 with Order-4.
        for (const QRegularExpressionMatch& save : saved.globalMatch(output))
            acknowledged.insert(save.captured(2).toInt(), save.captured(1));
        restores += static_cast<int>(output.count(u"> restored <"_s));
        static const QRegularExpression partChanged("> (created|deleting|deleted) (\\S+) <");
        // A later report on the same part replaces the earlier one, so the map ends with the last
        // word on each part.
        for (const QRegularExpressionMatch& change : partChanged.globalMatch(output))
            parts.insert(change.captured(2), change.captured(1));
    }

    /// Looks at a copy, so that the recovery is left to the next start.
    void ExpectIntactFile() {
        const QTemporaryDir copy;
        // A child killed before it made the database leaves nothing to check, and the round is not
        // counted.
        if (!QFile::copy(folder.filePath("data.db"), copy.filePath("data.db")))
            return;
        // Committed changes may still stand in the write-ahead log, and a rollback journal may be
        // needed to undo a cut-off write, so the copy needs them too. Either may be missing, which
        // is no error.
        for (const QString& journal : {u"data.db-wal"_s, u"data.db-journal"_s})
            QFile::copy(folder.filePath(journal), copy.filePath(journal));
        SqliteConnection connection(copy.filePath("data.db"));
        EXPECT_EQ(connection.Command("PRAGMA integrity_check").ExecuteTextQuery(), QStringList{"ok"});
        ++integrityChecks;
    }

    void SynchronizeUntilSettled() {
        backend.Faults().Clear();
        signIn->Token = backend.AccessToken();
        Restart();
        Install();
        // Settled means a successful run with no block statuses left; the fiftieth unsettled run
        // fails the test.
        int runs = 0;
        // Each block that the hub is still going to lose costs a run.
        while (!device->Sync().Succeeded || !BlockStatuses().isEmpty())
            ASSERT_LT(++runs, 50) << log.Text(LogLevel::Warn);
    }

    void ExpectEveryAcknowledgedSaveAtTheHub() {
        QMap<int, QString> applied;
        for (const DevHub::Block& block : backend.Hub().Blocks()) {
            ASSERT_EQ(block.State, DevHub::BlockState::Completed) << block.Failure.Message;
            const QStringList uids = block.Modifications.keys();
            if (block.Modifications[uids.value(0)]["type"] == "Part")
                continue;
            // One modification alone would be half a save. The keys put Customer-1 before the
            // order, hence index 1 below.
            ASSERT_EQ(uids.size(), 2);
            applied.insert(block.Modifications["Customer-1"]["fields"]["Name"].toString().toInt(), uids[1]);
        }
        for (const auto& [number, order] : acknowledged.asKeyValueRange())
            EXPECT_EQ(applied.value(number), order) << "save " << number;

        // Built from what the hub applied, since a save can arrive without its acknowledgement
        // having been reported. The map runs through the numbers in ascending order, so the
        // highest stays: with 10003 and 10009 both for Order-2, its Description must be 10009.
        QMap<QString, int> latest;
        for (const auto& [number, order] : applied.asKeyValueRange())
            latest[order] = number;
        for (const auto& [order, number] : latest.asKeyValueRange())
            EXPECT_EQ(backend.Hub().Find("Order", order)->Fields["Description"].toString().toInt(), number) << order;
    }

    void ExpectEveryAcknowledgedCreationAndDeletionAtTheHub() {
        for (const auto& [part, lastReport] : parts.asKeyValueRange()) {
            if (lastReport != "deleting")
                EXPECT_EQ(backend.Hub().Find("Part", part).has_value(), lastReport == "created") << part;
        }
    }

    /// Every place of a record must hold the hub's values, or DISTINCT leaves two rows.
    void ExpectSameRecords(const QString& type, const QStringList& fields) {
        std::vector<ValueList> atHub;
        for (const DevHub::Record& record : backend.Hub().Records(type)) {
            atHub.push_back({record.Uid});
            for (const QString& field : fields)
                atHub.back().append(record.Fields[field].isString() ? Value(record.Fields[field].toString())
                                                                    : Value::Null());
        }
        // Reads rows of any local status, and compares them in order of uid, which the hub's
        // records must follow too.
        EXPECT_EQ(device->Database.Rows(
                      Format("SELECT DISTINCT `$uid`, {} FROM `{}` ORDER BY `$uid`", fields.join(u','), type)),
                  atHub);
    }

    // Declared before `random`, which is initialized from it.
    const int seed = Setting("TAMBREL_CRASH_SEED", 1);
    QRandomGenerator random{static_cast<quint32>(seed)};
    /// The order that each save changed, by the save's number.
    QMap<int, QString> acknowledged;
    /// The last report on each part that a child created.
    QMap<QString, QString> parts;
    int integrityChecks = 0;
    /// Starts that found a migration cut short and restored the database from before it.
    int restores = 0;
};

TEST_F(CrashTest, NoAcknowledgedSaveIsLostAndBothSidesEndUpEqual) {
    device.reset();
    backend.Faults().AtRandom(seed, 0.08);
    const int kills = Setting("TAMBREL_CRASH_KILLS", 15);
    for (int round = 0; round < kills && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        RunAndKillChild(round);
        ExpectIntactFile();
        backend.ForgetRequests();
    }
    Report(Format("{} kills, {} integrity checks, {} acknowledged updates, {} creations, {} deletions, {} faults, {} "
                  "migrations restored",
                  kills, integrityChecks, acknowledged.size(), parts.size(), std::ranges::count(parts, u"deleted"_s),
                  backend.Faults().AppliedCount(), restores));
    // A series without one acknowledged save would prove nothing, so it fails as well.
    ASSERT_FALSE(HasFailure() || acknowledged.isEmpty());

    // A fatal failure in a helper leaves just that helper; this macro ends the test too, as the
    // checks below need a settled state.
    ASSERT_NO_FATAL_FAILURE(SynchronizeUntilSettled());
    Report(Format("{} blocks at the hub", backend.Hub().Blocks().size()));
    ExpectEveryAcknowledgedSaveAtTheHub();
    ExpectEveryAcknowledgedCreationAndDeletionAtTheHub();
    ExpectSameRecords("Order", {"Subject", "Description", "Status"});
    ExpectSameRecords("Customer", {"Name"});
    ExpectSameRecords("Equipment", {"Name"});
    ExpectSameRecords("Part", {"Name"});
    ExpectSameRecords("OrderPart", {"Note"});
    ExpectSameRecords("TimeEntry", {"Note"});
    EXPECT_TRUE(HasLookupIndices());
    // FTS5 takes this insert as a command and raises an error if the index is inconsistent; rank 1
    // makes it compare an external content table as well.
    EXPECT_NO_THROW(device->Database.Execute("INSERT INTO Order_fts(Order_fts, rank) VALUES ('integrity-check', 1)"));
}

TEST_F(CrashTest, AFirstInstallationKilledWhileItWritesItsRecordsOnceIsMadeAgainWithoutStaleOnes) {
    device.reset();
    const DevHub::Gate held;
    // Holds back the answer for Part, so that the installation cannot finish while other records
    // are already being stored.
    backend.Faults().Next({DevHub::Paths::HubData, "Part"}, Fault::Held(held));
    QProcess child;
    StartChild(child, 0, u"SynchronizesInitially"_s);
    QByteArray output;
    while (output.count("> stored <") < 3) {
        ASSERT_TRUE(child.waitForReadyRead(static_cast<int>(TestPatience.count()))) << output.toStdString();
        output += child.readAll();
    }
    ASSERT_TRUE(held.IsReached());
    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    held.Open();
    ExpectIntactFile();
    {
        SqliteConnection connection(folder.filePath("data.db"));
        // Makes sure that the killed child left records behind; without them there would be
        // nothing stale to find.
        ASSERT_GT(connection.Command("SELECT COUNT(*) FROM `Order` WHERE `$localStatus` = 0").ExecuteScalar(), 0);
    }

    // Changed between the two installations, so that the rows left for Order-1 and Order-2 are out
    // of date.
    backend.Hub().Delete("Order", "Order-2");
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Rescheduled"}});
    Restart();
    Install();
    ExpectSameRecords("Order", {"Subject", "Description", "Status"});
    ExpectSameRecords("Customer", {"Name"});
    ExpectSameRecords("Part", {"Name"});
    ExpectSameRecords("OrderPart", {"Note"});
    EXPECT_TRUE(device->Database.Rows("SELECT 1 FROM `Order` WHERE `$uid` = 'Order-2'").empty());
    EXPECT_TRUE(device->Sync().Succeeded);
}

} // namespace
} // namespace Korvid
