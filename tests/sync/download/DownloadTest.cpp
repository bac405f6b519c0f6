/*
 * Drives downloads from a simulated hub into a local database and checks what is left after
 * success, failure, cancellation and restart. Answers are kept as files in `hubDataResponses`,
 * then stored in chunks as staged rows that `Adopt` takes over, or directly as adopted rows when
 * the store is empty. Tests steer the timing with the fixture's gate, which holds processing back,
 * with held hub answers, and with hooks on telemetry laps or log lines. Faults are queued before
 * the download they are meant for, and results are read from row counts, the log, the high water
 * marks and the questions the hub received. The last tests use `PreservedResponses` alone in a
 * temporary folder.
 */
#include "data/conversion/HubValueException.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/errors/SynchronizationException.h"
#include "foundation/values/Json.h"
#include "hub/client/ApiException.h"
#include "platform/files/FileManager.h"
#include "platform/files/FileSystem.h"
#include "support/core/ImmutableFile.h"
#include "support/core/ManualTimers.h"
#include "sync/StagesFixture.h"
#include "sync/scheduler/SyncErrorMapping.h"

namespace Korvid {
namespace {

using DevHub::Fault;
using enum SynchronizationAction;

class DownloadTest : public StagesFixture {
protected:
    // Without a type the filter covers the data queries of the whole model, which is how tests
    // count the questions of a complete run.
    static DevHub::RequestFilter Queries(const QString& type = {}) { return {DevHub::Paths::HubData, type}; }

    // Without a name this is used as the folder itself, for example to check that a finished run
    // has removed it.
    QString PreservedPath(const QString& name = {}) { return JoinPath(folder.filePath("hubDataResponses"), name); }

    /// Cancels a download when all answers are preserved and one of them is stored up to its second chunk.
    void Interrupt(DownloadRequest request) {
        const CancellationSource cancellation;
        // Laps count from 0, so this one ends the second chunk. With the chunk size of 2 set
        // below, 4 records are stored when the cancellation comes.
        telemetry->OnLap = [=](const QString& label) {
            if (label == "Write Block 1")
                cancellation.Cancel();
        };
        // Suspended before the start so that nothing is stored while answers still arrive.
        // Otherwise the cancellation could hit a type that has no file yet, and the continued run
        // would have to ask for it again.
        gate->Suspend();
        request.ChunkSize = 2;
        const Task<> download = StartDownloadAsync(request, cancellation.Token());
        WaitUntil([&] {
            return std::ranges::all_of(request.Model->DataModel().Keys(),
                                       [&](const QString& type) { return QFile::exists(PreservedPath(type)); });
        });
        gate->Resume();
        EXPECT_THROW(Await(download), OperationCanceledException);
        // The telemetry belongs to the fixture and outlives this call, so the hook is taken off.
        // Requests and log are emptied as well, so that a caller counts only what the continued
        // run does.
        telemetry->OnLap = nullptr;
        backend.ForgetRequests();
        log.Clear();
    }

    /// Every row of every table but its id, in a stable order.
    QStringList Contents() {
        QStringList rows;
        for (const QString& table : SampleModel()->DataModelFlat().Keys()) {
            QStringList columns;
            // The columns are listed by name because `*` would bring `$id` along.
            for (const Value& name : Database().Column(
                     Format("SELECT format('`%w`', name) FROM pragma_table_info('{}') WHERE name != '$id'", table)))
                columns.append(name.AsString());
            // The table name in front keeps equal rows of two tables apart once the list is
            // sorted.
            for (const ValueList& row : Database().Rows(Format("SELECT {} FROM `{}`", columns.join(u','), table)))
                rows.append(table + ToJsonString(Value(row)));
        }
        // A SELECT without ORDER BY promises no order, so two lists are comparable only after
        // sorting.
        rows.sort();
        return rows;
    }

    /// A full run over a store that is not empty stages every record, and must find nothing to change.
    void ExpectSameAsAStagedRun() {
        // Call this only when nothing waits for adoption and the hub has not changed since the
        // last download. Otherwise the staged count differs from the adopted one, or the contents
        // change for a good reason.
        const QStringList before = Contents();
        const qint64 adopted = RowCount(LocalStatus::Adopted);
        Download(Full);
        EXPECT_EQ(RowCount(LocalStatus::Upserted), adopted);
        Adopt(true);
        EXPECT_EQ(Contents(), before);
    }

    /// Starts a full download whose answer for the orders says that there is more, and returns once the first round
    /// is stored and the second question for the orders waits for `held`.
    Task<> StartDownloadThatAsksTwiceAsync() {
        // Faults queued with `Next` for the same filter are used up one by one: the first answer
        // says that there is more, which causes a second question, and that one meets the held
        // fault.
        backend.Faults().Next(Queries("Order"), Fault::Unfinished());
        backend.Faults().Next(Queries("Order"), Fault::Held(held));
        Task<> download = StartDownloadAsync(Request(Full));
        WaitUntil([&] { return held.IsReached(); });
        return download;
    }

    // The number of records the hub starts with, over all types. Tests subtract their own
    // deletions from it.
    const int recordCount = DevHub::SeedSize::Small().RecordCount();
    // A member and not a local of the helper, because the tests open it after the helper has
    // returned the running download. Tests that declare their own `held` hide this one.
    const DevHub::Gate held;
};

TEST_F(DownloadTest, StoresEveryRecordInChunksAndAsksForTheRestFromItsMark) {
    DownloadRequest request = Request(Full);
    request.ChunkSize = 2;
    Await(StartDownloadAsync(request));
    // An empty store takes them as adopted rows at once.
    EXPECT_EQ(RowCount(LocalStatus::Upserted), 0);
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount);
    EXPECT_FALSE(QDir(PreservedPath()).exists());
    ASSERT_EQ(telemetry->Watches.size(), 4);
    // Two laps for each of the blocks 0 to 5 make 12, so index 11 is the write of block 5. At a
    // chunk size of 2 that is 12 records, followed by the two laps for the rest.
    EXPECT_EQ(telemetry->Watches[0].mid(11), (QStringList{"Write Block 5", "Process Block Rest", "Write Block Rest"}));
    EXPECT_THAT(telemetry->Watches, testing::Each(telemetry->Watches[0]));

    Adopt(true);
    backend.Hub().Update("Order", "Order-1", {{"DueDate", "2025-05-01"}, {"Subject", "2025-05-01"}});
    backend.Hub().Delete("Order", "Order-2");
    // To the device, a record that leaves the scope looks like a deleted one: Order-2 and Order-3
    // make up the 2 deleted rows below, and adoption lowers the total by both.
    backend.Hub().MoveOutOfScope("Order", "Order-3");
    Download();
    EXPECT_EQ(RowCount(LocalStatus::Upserted), 1);
    EXPECT_EQ(RowCount(LocalStatus::Deleted), 2);
    Adopt();
    // The same text was sent to both fields. The date column holds it as UTC ticks, while the text
    // column keeps it as written.
    EXPECT_EQ(Order("Order-1", "DueDate, Subject"),
              (ValueList{DateTime::Parse(u"2025-05-01").UtcTicks(), "2025-05-01"}));
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount - 2);
}

TEST_F(DownloadTest, AsksAgainWhileTheHubHasMoreButAtMostFourTimes) {
    backend.Faults().Next(Queries("Order"), Fault::Unfinished());
    backend.Faults().Next(Queries("Part"), Fault::Unfinished());
    Download(Full);
    EXPECT_TRUE(log.Contains("available for 2 business objects. It is the 1 attempt."));
    // Customers had no fault, yet they are asked for twice: a further round is not limited to the
    // two types that reported more. The timestamp in the second question limits it to what is
    // newer than the first answer.
    const auto queries = backend.Requests(Queries("Customer"));
    ASSERT_EQ(queries.size(), 2);
    EXPECT_TRUE(queries[1].Json().contains("timestamp"));
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount);

    Adopt(true);
    backend.ForgetRequests();
    // With a hub that always has more, the run must end by itself: four questions, a log line, and
    // no exception.
    backend.Faults().Always(Queries("Order"), Fault::Unfinished());
    Download();
    EXPECT_EQ(backend.Requests(Queries("Order")).size(), 4);
    EXPECT_TRUE(log.Contains("postponed to later"));
}

TEST_F(DownloadTest, ASpoiledAnswerFailsOnlyItsTypeAndStoresNoMark) {
    // Each fault serves one answer only, so a call starts without the fault of the previous one.
    // The other types succeed and keep their marks, while the orders are asked for without one
    // each time.
    const auto downloadWith = [&](const Fault& fault) {
        backend.Faults().Next(Queries("Order"), fault);
        DownloadRequest request = Request(Delta);
        request.ChunkSize = 2;
        Await(StartDownloadAsync(request));
    };
    EXPECT_THROW(downloadWith(Fault::Status(503)), ApiException);
    // The transport or the parser, whichever notices.
    EXPECT_THROW(downloadWith(Fault::CutOff(3000)), Exception);
    EXPECT_THROW(downloadWith(Fault::Truncated(3000)), JsonException);
    // The renamed field leaves valid JSON, so parsing succeeds and the failure comes from a field
    // that the model does not have. The truncated body above already fails in the parser.
    EXPECT_THROW(downloadWith(Fault::Rewritten([](QByteArray body) { return body.replace("\"Subject\"", "\"New\""); })),
                 HubValueException);
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "'Order.New'"));
    EXPECT_THAT(Request(Delta).HighWaterMarks.keys(), testing::UnorderedElementsAre("Customer", "Equipment", "Part"));
    // Unlike a cancelled run, a failed one keeps no answers, so a spoiled answer cannot be read
    // again by the next run.
    EXPECT_FALSE(QDir(PreservedPath()).exists());

    Sync();
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount);
}

/// The answer with the first value of `field` written as `value`.
QByteArray WithFirstValue(QByteArray body, const char* field, const QByteArray& value) {
    // The field must occur in the body, with no space around the colon, since a missing key is not
    // detected. For `{"Priority":3,"Quote":1}` and `Priority`, the key starts at 1 and is 11 long,
    // so the value starts at 12 and ends at the comma at 13.
    const QByteArray key = QByteArray("\"") + field + "\":";
    const qsizetype start = body.indexOf(key) + key.size();
    qsizetype end = start;
    // A quoted value is skipped up to its closing quote first, so that a comma or brace inside the
    // text does not end it early. An escaped quote inside the value is not handled.
    if (body[start] == '"')
        end = body.indexOf('"', start + 1) + 1;
    while (body[end] != ',' && body[end] != '}')
        ++end;
    return body.replace(start, end - start, value);
}

TEST_F(DownloadTest, AValueThatNoColumnHoldsFailsThePartOfTheRunThatHoldsItAsAFaultToReport) {
    struct Case {
        const char* field;
        QByteArray value;
        const char* logged;
    };
    // Each value is well-formed but out of range. 1e999 and the 400 digits exceed the largest
    // double, about 1.8e308. The last date is less obvious: 23:00 at offset -02:00 is 01:00 UTC on
    // the next day, which falls in the year 10000.
    const Case cases[] = {
        {"EstimatedHours", "1e999", "value: 'Infinity', type: 'number'"},
        {"Quote", "-1e999", "value: '-Infinity', type: 'currency'"},
        {"Priority", QByteArray(400, '7'), "type: 'integer'"},
        {"Subject", QByteArray(400, '7'), "type: 'string'"},
        {"DueDate", R"("10000-01-01T00:00:00Z")", "value: '10000-01-01T00:00:00Z', type: 'date'"},
        {"ScheduledStart", R"("9999-12-31T23:00:00-02:00")", "type: 'dateTime'"},
    };
    for (const auto& [field, value, logged] : cases) {
        log.Clear();
        backend.Faults().Next(Queries("Order"), Fault::Rewritten([=](QByteArray body) {
                                  return WithFirstValue(std::move(body), field, value);
                              }));
        try {
            Download();
            ADD_FAILURE() << field << " was taken";
        } catch (...) {
            // Asked for again in a minute, the same answer would fail for good without a word to anyone.
            EXPECT_THROWS(MapSynchronizationError(std::current_exception(), Delta, *telemetry),
                          SynchronizationException, "Unknown error.");
        }
        const QString line = Format("{}, record: 'Order.{}','Order-1'", logged, field);
        // Exactly one line: the value is reported where it fails and not once more by each caller
        // that passes the exception on.
        EXPECT_EQ(log.Text(LogLevel::Error).count(line), 1) << line << "\n" << log.Text(LogLevel::Error);
        // The orders get no mark, so the next case receives them from the start again. That is why
        // the record named in the log is Order-1 in each case.
        EXPECT_THAT(Request(Delta).HighWaterMarks.keys(),
                    testing::UnorderedElementsAre("Customer", "Equipment", "Part"));
    }
}

// The answer for the orders holds their time entries: the stage's line names the record that failed, not the answer.
TEST_F(DownloadTest, AValueThatFailsInAnAnswerOfAnotherTypeNamesItsOwnRecord) {
    // The field belongs to a time entry nested in an order, so the type that was asked for and the
    // type that fails differ.
    backend.Faults().Next(Queries("Order"), Fault::Rewritten([](QByteArray body) {
                              return WithFirstValue(std::move(body), "Minutes", R"("ninety")");
                          }));
    EXPECT_THROW(Download(), HubValueException);
    const QStringList lines = log.Messages().filter(u"Failed to load"_s);
    ASSERT_EQ(lines.size(), 1) << log.Text(LogLevel::Error);
    EXPECT_TRUE(lines[0].startsWith(u"Failed to load 'TimeEntry' 'TimeEntry-"_s)) << lines[0];
    EXPECT_TRUE(lines[0].endsWith(u"' of the answer for 'Order'"_s)) << lines[0];
}

TEST_F(DownloadTest, ARecordThatComesTwiceInOneAnswerEndsAsItsLaterCopySays) {
    Sync(Full);
    const auto downloadWith = [&](const char* first, const char* second) {
        // Both orders are changed so that the delta brings both. Renaming the second to Order-1
        // then gives one answer with two copies of the same record.
        backend.Hub().Update("Order", "Order-1", {{"Subject", "First"}});
        backend.Hub().Update("Order", "Order-2", {{"Subject", "Second"}});
        backend.Faults().Next(Queries("Order"), Fault::Rewritten([=](QByteArray body) {
                                  // Order-1 must be replaced before Order-2. The other way round,
                                  // the renamed second copy would match this replacement too, and
                                  // both copies would be marked as deleted.
                                  body.replace(R"("uid":"Order-1")", first);
                                  return body.replace(R"("uid":"Order-2")", second);
                              }));
        log.Clear();
        Download();
        Adopt();
        EXPECT_EQ(log.Text(LogLevel::Warn).count("holds the record 'Order-1' of 'Order' more than once"), 1);
    };
    downloadWith(R"("uid":"Order-1","isDeleted":true)", R"("uid":"Order-1")");
    EXPECT_EQ(Order("Order-1", "Subject"), ValueList{"Second"});
    downloadWith(R"("uid":"Order-1")", R"("uid":"Order-1","isDeleted":true)");
    EXPECT_EQ(Order("Order-1", "Subject"), ValueList());
}

TEST_F(DownloadTest, AnAnswerThatCannotBeWrittenIsAskedForAgainAndStoredAsItComes) {
    const DevHub::Gate held;
    backend.Faults().Next(Queries("Order"), Fault::Held(held));
    gate->Suspend();
    const Task<> download = StartDownloadAsync(Request(Delta));
    WaitUntil([&] { return held.IsReached() && QFile::exists(PreservedPath("Part")); });
    // A folder in the answer's place: the file is written, and cannot get its name.
    ASSERT_TRUE(QDir().mkpath(PreservedPath("Order/taken")));
    // The first question has already reached the hub, as the wait above ensures, so the single
    // request counted below is the repeated one.
    backend.ForgetRequests();
    // The folder put in place is not empty, so renaming the finished file to `Order` cannot
    // replace it.
    held.Open();
    WaitUntil([&] { return log.Contains("Storage file for HubResponses could not be created"); });

    gate->Resume();
    Await(download);
    EXPECT_FALSE(log.Contains("Failed to load 'Order'"));
    EXPECT_EQ(backend.Requests(Queries("Order")).size(), 1) << "the question for the orders, asked again";
    EXPECT_EQ(Request(Delta).HighWaterMarks.size(), 4);
    Adopt();
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount);
}

TEST_F(DownloadTest, OutdatedAnswersThatCannotBeDeletedAreNeitherReadNorAddedTo) {
    Interrupt(Request(Full));
    // Without the manifest nothing tells which question the answers belong to, so the next run has
    // to discard them. The file that cannot be removed makes that fail.
    QFile::remove(PreservedPath("$manifest.json"));
    ImmutableFile stuck(PreservedPath("Order"));
    if (!stuck.IsSet())
        GTEST_SKIP() << "the file system cannot keep a file from being removed";
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Fresh"}});

    // Cancelled after storing a little, so that a progress would be written if the folder were used.
    const CancellationSource cancellation;
    telemetry->OnLap = [=](const QString& label) {
        if (label == "Write Block 1")
            cancellation.Cancel();
    };
    DownloadRequest request = Request(Full);
    request.ChunkSize = 2;
    EXPECT_THROW(Await(StartDownloadAsync(request, cancellation.Token())), OperationCanceledException);
    telemetry->OnLap = nullptr;
    EXPECT_FALSE(QFile::exists(PreservedPath("$manifest.json")));

    backend.ForgetRequests();
    Download(Full);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The preserved responses cannot be used"));
    // Every type is asked for again. A query of the cancelled run that was on its way may reach the hub only now.
    for (const char* type : {"Order", "Part", "Equipment", "Customer"})
        EXPECT_GE(backend.Requests(Queries(type)).size(), 1) << type;
    EXPECT_LE(backend.Requests(Queries()).size(), 5);
    Adopt(true);
    // The stuck file was written before this update, so `Fresh` can only come from a new answer.
    EXPECT_EQ(Order("Order-1", "Subject"), ValueList{"Fresh"});

    // Once the file can be removed, the next run clears the folder again.
    stuck.Release();
    Download(Full);
    EXPECT_FALSE(QFile::exists(PreservedPath()));
}

TEST_F(DownloadTest, ACancelledDownloadGoesOnAfterARestartWithoutAskingAgain) {
    Interrupt(Request(Full));
    // Two chunks of 2 records were committed before the cancellation. The continued run skips
    // these 4 and reads the rest from the files, without a question to the hub.
    EXPECT_EQ(RowCount(LocalStatus::Adopted), 4);
    Restart();
    Download(Full);
    EXPECT_TRUE(log.Contains("Skipping 4 record(s)"));
    EXPECT_EQ(backend.Requests(Queries()).size(), 0);
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount);
    Adopt(true);
    ExpectSameAsAStagedRun();
}

TEST_F(DownloadTest, AnEmptyStoreTakesTheRecordsAsAdoptedOnesAndEndsAsAStagedRunWould) {
    const Task<> download = StartDownloadThatAsksTwiceAsync();
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount);
    EXPECT_EQ(RowCount(LocalStatus::Upserted), 0);
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Rescheduled"}});
    backend.Hub().Delete("Order", "Order-2");
    held.Open();
    Await(download);
    // An update is written over the row that the download wrote; a deletion waits for the adoption.
    EXPECT_EQ(RowCount(LocalStatus::Upserted), 0);
    EXPECT_GT(RowCount(LocalStatus::Deleted), 0);

    Adopt(true);
    EXPECT_EQ(Order("Order-1", "Subject"), ValueList{"Rescheduled"});
    EXPECT_EQ(Order("Order-2", "Subject"), ValueList());
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount - 1);
    // Rows written directly as adopted are still announced by the adoption, once and for all types
    // together.
    ASSERT_EQ(announced.size(), 1);
    EXPECT_THAT(announced[0], testing::UnorderedElementsAreArray(SampleModel()->DataModel().Keys()));
    ExpectSameAsAStagedRun();

    // The next delta stages again.
    backend.Hub().Update("Order", "Order-3", {{"Subject", "Later"}});
    Download();
    EXPECT_EQ(RowCount(LocalStatus::Upserted), 1);
}

TEST_F(DownloadTest, ASaveDuringADownloadThatWritesOnceIsKeptWhenItsRecordComesAgain) {
    const Task<> download = StartDownloadThatAsksTwiceAsync();
    // Holding the second answer fixes the order: the save falls after the row was first stored and
    // before the hub's newer copy comes. The two sides change different fields, so both values
    // must survive.
    UpdateOrder("Order-1", "{ Subject: 'local' }");
    backend.Hub().Update("Order", "Order-1", {{"Description", "from the hub"}});
    held.Open();
    Await(download);

    Adopt(true);
    EXPECT_EQ(Order("Order-1", "Subject, Description"), (ValueList{"local", "from the hub"}));
    EXPECT_EQ(BlockStatuses().size(), 1);
    ExpectSameAsAStagedRun();
}

TEST_F(DownloadTest, WhatAFailedDownloadWroteOnceIsReplacedByTheNextFullRunWithoutLosingASave) {
    backend.Faults().Next(Queries("Part"), Fault::Status(503));
    EXPECT_THROW(Download(Full), ApiException);
    // Rows of the types that succeeded stay in the store. It is no longer empty, so the next full
    // run has to stage its records.
    EXPECT_GT(RowCount(LocalStatus::Adopted), 0);
    UpdateOrder("Order-1", "{ Subject: 'local' }");
    backend.Hub().Delete("Order", "Order-2");

    Download(Full);
    EXPECT_TRUE(log.Contains("is given up"));
    Adopt(true);
    EXPECT_EQ(Order("Order-1", "Subject"), ValueList{"local"});
    EXPECT_EQ(Order("Order-2", "Subject"), ValueList());
    ExpectSameAsAStagedRun();
}

TEST_F(DownloadTest, WhatWasPreservedServesOnlyTheSameQuestionAndItsOwnAnswer) {
    const QString manifest = PreservedPath("$manifest.json");
    const auto edit = [&](const char* before, const char* after) {
        // The manifest is read when the returned function runs, not when it is made, because it
        // exists only after `Interrupt`.
        return [=] { FileSystem::Replace(manifest, ReadFileBytes(manifest).replace(before, after)); };
    };
    // The edits cover another action, wrong JSON types, another user, an empty or missing
    // manifest, and missing answers. The user's hash is edited inside a lambda because
    // `qPrintable` points into a temporary, which lives only until the end of that one expression.
    const std::function<void()> spoilers[] = {
        edit("\"Full\"", "\"Delta\""),
        edit("\"Full\"", "1"),
        edit(": 4", ": \"4\""),
        [&] { edit(qPrintable(backend.UserInfoHash()), "another user")(); },
        [&] { FileSystem::Replace(manifest, "null"); },
        [&] { QFile::remove(manifest); },
        [&] {
            for (const QString& type : SampleModel()->DataModel().Keys())
                QFile::remove(PreservedPath(type));
        },
    };
    for (const auto& spoil : spoilers) {
        Interrupt(Request(Full));
        spoil();
        Download(Full);
        EXPECT_EQ(backend.Requests(Queries()).size(), 4) << &spoil - spoilers;
        // The interrupted run left adopted rows behind, so the store is not empty and the repeated
        // run stages the complete set.
        EXPECT_EQ(RowCount(LocalStatus::Upserted), recordCount) << &spoil - spoilers;
    }
}

TEST_F(DownloadTest, ABlockCountsAsCompletedOnlyOnceEachOfItsTypesHasAnsweredSinceItWasSent) {
    Sync(Full);
    // Five changed orders fill two chunks of 2 with one left over. Without a full second chunk the
    // lap that `Interrupt` waits for would not come.
    for (const char* order : {"Order-1", "Order-2", "Order-3", "Order-4", "Order-5"})
        backend.Hub().Update("Order", order, {{"Description", "From the office"}});
    Interrupt(Request(Delta));
    QFile::remove(PreservedPath("Customer"));

    // One block for two types: the answer preserved for orders predates it, the one for customers will not.
    device->Data.Save("await api.updateAsync(await load('Order', 'Order-1'), { Subject: 'Local' });"
                      "await api.updateAsync(await load('Customer', 'Customer-1'), { Name: 'Local' });");
    Upload();
    Download();
    Adopt();
    // Only the customers, whose file was removed, are asked for again. The orders come from the
    // preserved answer.
    EXPECT_EQ(backend.Requests(Queries()).size(), 1);
    EXPECT_EQ(Order("Order-1", "Subject, Description"), (ValueList{"Local", "From the office"}));
    // The block must stay, since the orders' answer is older than the upload. Dropping it now
    // would lose the local subject to the hub's earlier copy. The sync below asks for both types
    // again and completes it.
    EXPECT_EQ(BlockStatuses(), ValueList{"transferred"});

    Sync();
    EXPECT_EQ(Order("Order-1", "Subject, Description"), (ValueList{"Local", "From the office"}));
    EXPECT_EQ(BlockStatuses(), ValueList{});
}

TEST_F(DownloadTest, AFullRunNeverReadsTheAnswersOfADeltaThatWasKilled) {
    Sync(Full);
    backend.Hub().Update("Order", "Order-1", {{"Subject", "Changed"}});
    gate->Suspend();
    const Task<> killed = StartDownloadAsync(Request(Delta));
    // The log still holds the four writes of the full sync, so 8 means that the four answers of
    // the delta are on disk too. The suspended gate keeps them from being processed before the
    // restart.
    WaitUntil([&] { return log.Text().count("Writing successful.") == 8; });
    Restart();
    gate->Resume();

    Sync(Full);
    EXPECT_TRUE(log.Contains("(saved action: Delta, current action: Full)"));
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount);
}

TEST_F(DownloadTest, AnUnfinishedFullRunIsDemandedAgainAndLeavesNoDeletedRecordBehind) {
    Sync(Full);
    backend.Hub().Delete("Order", "Order-1");
    Download(Full);
    backend.Hub().Delete("Order", "Order-2");
    Restart();
    // The full run was downloaded but not adopted. A delta from its marks could miss deletions, so
    // building the request already fails and a full run is required.
    EXPECT_THROW(Request(Delta), WatermarkNullException);

    Sync(Full);
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount - 2);
    EXPECT_NO_THROW(Sync());
}

TEST_F(DownloadTest, CancellationEndsTheWaitForTheGateAndForTheNetwork) {
    const DevHub::Gate held;
    backend.Faults().Next(Queries("Order"), Fault::HeldAfter(1000, held));
    gate->Suspend();
    const CancellationSource cancellation;
    const Task<> download = StartDownloadAsync(Request(Delta), cancellation.Token());
    // Cancels only when both waits are under way: the orders' answer is partly written under its
    // temporary name, and another part of the run is waiting at the suspended gate.
    WaitUntil([&] {
        return !QDir(PreservedPath()).entryList({"$writing-*-Order"}).isEmpty() && log.Contains("Sync is suspended");
    });
    cancellation.Cancel();

    EXPECT_THROW(Await(download), OperationCanceledException);
    EXPECT_EQ(RowCount(LocalStatus::Upserted), 0);
    // The pattern matches the temporary name as well as the final one, so no partial file may
    // remain either.
    EXPECT_EQ(QDir(PreservedPath()).entryList({"*Order"}), QStringList{});
    EXPECT_EQ(log.Text(LogLevel::Warn), "");
    EXPECT_FALSE(log.Contains("may be hung"));
}

TEST_F(DownloadTest, ATypeThatIgnoresTheCancellationIsAbandoned) {
    ManualTimers timers;
    const TaskCompletionSource<> isStuck, mayGoOn;
    // The hook runs on the thread that logs and blocks it there, where no cancellation is noticed.
    // The wait is bounded so that a failing test cannot hang forever.
    log.When("Preparation took", [=] {
        isStuck.TrySetCompleted();
        mayGoOn.GetTask().WaitFor(TestPatience);
    });
    const CancellationSource cancellation;
    const Task<> download = StartDownloadAsync(Request(Delta), cancellation.Token());
    Await(isStuck.GetTask());
    cancellation.Cancel();

    // The delay has to be registered before the clock moves, or advancing would not trigger it.
    timers.WaitForDelay(RecordDownload::CancellationPatience);
    timers.Advance(RecordDownload::CancellationPatience);
    EXPECT_THROWS(Await(download), OperationCanceledException, "Some may be hung.");
    mayGoOn.TrySetCompleted();
}

TEST_F(DownloadTest, ACancelledRunEndsOnlyAfterTheWriteUnderWayAndTheNextRunFindsNothingOfItLater) {
    ManualTimers timers;
    const TaskCompletionSource<> isWriting, mayGoOn;
    // Holds the database thread after a chunk's rows went in and before its commit, past every cancellation check.
    log.When("Database upsert took", [=] {
        isWriting.TrySetCompleted();
        mayGoOn.GetTask().WaitFor(TestPatience);
    });
    const CancellationSource cancellation;
    const Task<> download = StartDownloadAsync(Request(Delta), cancellation.Token());
    Await(isWriting.GetTask());
    cancellation.Cancel();
    timers.WaitForDelay(RecordDownload::CancellationPatience);
    timers.Advance(RecordDownload::CancellationPatience);

    // Waiting for either outcome lets a run that ends too early fail at the check below, with its
    // message, instead of timing out here.
    WaitUntil([&] { return download.IsCompleted() || log.Contains("Waiting for the writes under way"); });
    EXPECT_FALSE(download.IsCompleted()) << "the run ended while its write could still commit";
    mayGoOn.TrySetCompleted();
    EXPECT_THROWS(Await(download), OperationCanceledException, "Some may be hung.");
    const qint64 writtenByTheRun = RowCount(LocalStatus::Upserted);
    EXPECT_GT(writtenByTheRun, 0);

    // Passing an empty job through the sync thread lets work queued there earlier finish first. A
    // late write of the ended run would then show in the count.
    Await(OnSyncThread([] {}));
    EXPECT_EQ(RowCount(LocalStatus::Upserted), writtenByTheRun);
    Sync();
    EXPECT_EQ(RowCount(LocalStatus::Adopted), recordCount);
    EXPECT_EQ(log.Text(LogLevel::Warn), "");
}

/// An answer whose first piece comes at once and whose rest waits for `rest`.
class HeldAnswer final : public HttpBody {
public:
    HeldAnswer(QByteArray first, Task<> rest) : pieces_{std::move(first), "-rest-of-the-held-answer"}, rest_(rest) {}

    Task<QByteArray> ReadAsync(CancellationToken) override {
        // Keeps the body alive while the read is suspended, even if its other owners let go. The
        // object must therefore be held by a shared pointer.
        const auto self = shared_from_this();
        if (next_ == 1) {
            waits_.TrySetCompleted();
            co_await rest_;
        }
        // `next_` runs from 0 to 2: the first piece, the second piece after the wait, then an
        // empty array that marks the end.
        co_return next_ < pieces_.size() ? pieces_[next_++] : QByteArray();
    }

    // Completed when the second read begins, which shows that the writer has taken the first piece
    // and is in the middle of its file.
    const TaskCompletionSource<> waits_;

private:
    const QList<QByteArray> pieces_;
    const Task<> rest_;
    qsizetype next_ = 0;
};

TEST(PreservedResponses, AWriteThatOutlivesItsRunLeavesTheNextRunsAnswerOfTheSameTypeAlone) {
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("hubDataResponses"));
    PreservedResponses preserved(std::make_shared<FileManager>(folder.path()));
    const TaskCompletionSource<> mayGoOn;
    const auto old = std::make_shared<HeldAnswer>("the-abandoned-answer", mayGoOn.GetTask());
    const auto oldFence = std::make_shared<WorkFence>();
    const Task<> abandoned = preserved.PreserveToFileSystemAsync("Order", old, {}, oldFence);
    Await(old->waits_.GetTask());
    // Closing the fence ends the old run's right to write while its answer is still incomplete. It
    // must not wait for that answer, which is released only further below.
    Await(oldFence->CloseAsync());

    Await(preserved.PreserveToFileSystemAsync("Order", HttpBody::FromBytes("[]"), {}, std::make_shared<WorkFence>()));
    mayGoOn.TrySetCompleted();
    EXPECT_THROW(Await(abandoned), OperationCanceledException);

    // A single file means that the abandoned write neither replaced the new answer nor left its
    // temporary file behind.
    EXPECT_EQ(QDir(folder.filePath("hubDataResponses")).entryList(QDir::Files), QStringList{"Order"});
    EXPECT_EQ(preserved.Open("Order")->readAll(), "[]");
}

TEST(PreservedResponses, RefusesATypeNameThatLeadsOutOfItsFolder) {
    const QTemporaryDir folder;
    PreservedResponses preserved(std::make_shared<FileManager>(folder.path()));
    // Besides paths that leave the folder, this covers names that mean the folder itself and the
    // manifest's own name, which an answer would overwrite.
    for (const char* name : {"../data.db", "a/b", "a\\b", "..", ".", "", "$manifest.json"}) {
        EXPECT_THROW(preserved.Contains(name), ArgumentException) << name;
        EXPECT_THROW(Await(preserved.PreserveToFileSystemAsync(name, HttpBody::FromBytes("{}"), {})),
                     ArgumentException);
    }
    // A dot inside a name is allowed: the call returns false for an answer that does not exist and
    // does not throw.
    EXPECT_FALSE(preserved.Contains("Work.Order__c"));
}

} // namespace
} // namespace Korvid
