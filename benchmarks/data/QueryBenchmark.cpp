/*
 * Measures how long a script's query for orders takes and sets it against a floor: a plain SQLite
 * scan of the same rows plus a JSON.parse of the same result. A second benchmark compares the
 * first query after a set-up with a later one. Both work on a database in a temporary folder and
 * wait for each asynchronous call before the next step. The timed work runs through Fastest
 * objects, whose seconds become the counters.
 */
#include "data/manager/DataManager.h"
#include "database/manager/DatabaseManager.h"
#include "database/model/BusinessModel.h"
#include "database/model/UserPropertiesForDatabase.h"
#include "foundation/time/DateTimeService.h"
#include "framework/support/Format.h"
#include "platform/files/FileManager.h"
#include "scripting/engine/CustomizingEngine.h"
#include "support/Measuring.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace Korvid {
namespace {

// With five parts to each order this makes 1000 + 1000 * 5 = 6000 records, the count that the
// results are checked against.
constexpr int OrderCount = 1000;
constexpr int PartsPerOrder = 5;

std::shared_ptr<const BusinessModel> ReadSampleModel() {
    const auto read = [](const char* name) {
        QFile file(Format("{}/generated/{}", SAMPLE_PACKAGE, name));
        // A file that cannot be opened gives empty bytes, which go on to the parser.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    return BusinessModel::Parse(read("businessmodel.json"), read("businessmodel_flat.json"));
}

// The values depend on the number alone, so each run stores the same data. Number 5 gives
// "WO-000005", priority 1, not billable, and a start five hours after that of number 0.
ValueMap OrderFields(const QString& uid, int number) {
    const DateTime start = DateTime::FromUnixMilliseconds(1'700'000'000'000 + number * 3'600'000LL);
    return {{"Id", uid},
            {"Number", Format("WO-{:06}", number)},
            {"Subject", "Annual service of the circulation pump"},
            {"Description", "Replace the seal, check the bearings and record the pressure."},
            {"Status", "scheduled"},
            {"Priority", number % 4},
            {"Skills", "electrical;hydraulic"},
            {"ScheduledStart", start},
            {"DueDate", start + TimeSpan(48h)},
            {"EstimatedHours", 2.5},
            {"Quote", Decimal::Parse(u"249.90")},
            {"IsBillable", number % 2 == 0},
            {"TechnicianId", "technician-1"}};
}

std::vector<HubServerRecord> Orders(int orderPlace, int partPlace) {
    std::vector<HubServerRecord> records;
    for (int number = 0; number < OrderCount; ++number) {
        const QString order = Format("a0B5g00000{:08}", number);
        records.push_back({"Order", order, orderPlace, OrderFields(order, number)});
        for (int position = 0; position < PartsPerOrder; ++position) {
            // Numbering the parts across all orders keeps their ids unique: position 3 of order 2
            // becomes 13. The part's "Order" field holds the id of the order just added, which
            // ties the two together.
            const QString part = Format("a0C5g00000{:08}", number * PartsPerOrder + position);
            const ValueMap fields{
                {"Id", part}, {"Position", position}, {"Quantity", 1.5}, {"Note", "From van stock"}, {"Order", order}};
            records.push_back({"OrderPart", part, partPlace, fields});
        }
    }
    return records;
}

/// A compiled scan of one place's rows that fetches every column and keeps nothing.
class PlainScan {
public:
    // Compiles the statement once, so that ReadRows measures stepping and fetching without the
    // parsing of SQL. The connection is opened without SQLite's mutex and must therefore not be
    // used by two threads at once.
    PlainScan(const QString& path, const char* table, int place) {
        sqlite3_open_v2(qPrintable(path), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        const QString sql = Format("SELECT * FROM `{}` WHERE `$localStatus` = 0 AND `$hashNumber` = {}", table, place);
        sqlite3_prepare_v2(connection_, qPrintable(sql), -1, &statement_, nullptr);
    }
    ~PlainScan() {
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(statement_);
        sqlite3_close(connection_);
    }
    Q_DISABLE_COPY_MOVE(PlainScan)

    int ReadRows() {
        int rows = 0;
        const int columns = sqlite3_column_count(statement_);
        for (; sqlite3_step(statement_) == SQLITE_ROW; ++rows) {
            // SQLite hands over a value only when asked, so a scan that merely stepped would leave
            // out part of the work. Text is fetched as text and the rest as a double;
            // DoNotOptimize keeps the compiler from dropping the unused results.
            for (int column = 0; column < columns; ++column) {
                if (sqlite3_column_type(statement_, column) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(statement_, column));
                else
                    benchmark::DoNotOptimize(sqlite3_column_double(statement_, column));
            }
        }
        // Rewinds the statement for the next call and ends its read, which would otherwise hold on
        // to the database.
        sqlite3_reset(statement_);
        return rows;
    }

private:
    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

// Fills the database once, outside the timing, then takes four measurements in each iteration:
// scan, parse, query after a change notice, and the same query again.
void Query(benchmark::State& state) {
    const QTemporaryDir folder;
    const auto model = ReadSampleModel();
    // These numbers are stored with the records and are also what the plain scans filter by, so
    // both sides read the same rows.
    const int orderPlace = model->HashIds().GetHashNumber(u"Order"_s);
    const int partPlace = model->HashIds().GetHashNumber(u"Order.Parts"_s);
    const auto database = std::make_shared<DatabaseManager>(
        std::make_shared<FileManager>(folder.path()), std::make_shared<DateTimeService>(), DatabaseManager::Options{});
    Finish(database->SetupAsync(u"1"_s, model->Version(), model, {.UserId = "technician-1"}));
    // One transaction covers all the records, and the indices are created after the commit, once
    // the rows are there.
    const QString id = Finish(database->StartTransactionAsync(TransactionSource::Background, TransactionType::Write));
    Finish(database->UpsertObjectsAsync(Orders(orderPlace, partPlace)));
    Finish(database->CommitTransactionAsync(id));
    Finish(database->CreateIndicesAsync());

    const auto engine = std::make_shared<CustomizingEngine>(nullptr);
    const auto data = std::make_shared<DataManager>(database, engine, nullptr, DataManager::Options{});
    Finish(engine->RegisterInterfacesAsync(data));
    // Leaves three globals for the timed scripts. `count` takes the number of parts from the last
    // order alone, which is enough because each order has five: 1000 + 1000 * 5 = 6000. `json` is
    // set when the query has been answered and is the input of the parsing floor.
    Finish(engine->EvaluateAsync(uR"(
        var query = () => require("data/v1").queryBusinessObjectsByTypeAsync("Order");
        var count = orders => orders.length + orders.length * orders.at(-1).Parts.length;
        var json;
        query().then(orders => { json = JSON.stringify(orders); }))"_s));

    const QString path = folder.filePath(DatabaseConstants::DatabaseNameForData);
    PlainScan orders(path, "Order", orderPlace);
    PlainScan parts(path, "OrderPart", partPlace);
    Fastest scanned, parsed, queried, cached;
    std::vector<Value> counts;
    const auto script = [&](const char* code) {
        // `code` is copied because the parameter is gone by the time the returned function runs;
        // the engine and the counts outlive it and are held by reference.
        return [&, code] { counts.push_back(Finish(engine->EvaluateAsync(code))); };
    };
    for (auto _ : state) {
        scanned.Run([&] { counts.emplace_back(orders.ReadRows() + parts.ReadRows()); });
        parsed.Run(script("count(JSON.parse(json))"));
        // The notice comes before the first timed query and not before the second, which is the
        // difference between "query" and "query_cached". The wait for the sessions stands outside
        // the timing.
        data->OnDataChanging({});
        Finish(data->GetTransientSessionsArrayAsync());
        queried.Run(script("query().then(count)"));
        cached.Run(script("query().then(count)"));
    }
    // Each measured run has left its count here, so one that read too little or failed to parse
    // everything spoils the result instead of looking fast.
    if (std::ranges::count(counts, Value(OrderCount * (1 + PartsPerOrder))) != std::ssize(counts))
        state.SkipWithError("Not all records were read.");
    state.counters["query_ms"] = queried.Seconds() * 1e3;
    state.counters["query_cached_ms"] = cached.Seconds() * 1e3;
    state.counters["query_floor_sqlite_ms"] = scanned.Seconds() * 1e3;
    state.counters["query_floor_parse_ms"] = parsed.Seconds() * 1e3;
    // A value of 1 means that the query costs as much as scan and parse together; with 4 ms and 6
    // ms for those, a query of 15 ms gives 1.5.
    state.counters["query_vs_floor"] = queried.Seconds() / (scanned.Seconds() + parsed.Seconds());
}
BENCHMARK(Query)->Iterations(100)->Unit(benchmark::kMillisecond);

/// The first read after a set-up, which finds the model and its statements that the set-up made, against a later one.
void FirstQueryAfterSetup(benchmark::State& state) {
    const QTemporaryDir folder;
    const auto model = ReadSampleModel();
    const auto database = std::make_shared<DatabaseManager>(
        std::make_shared<FileManager>(folder.path()), std::make_shared<DateTimeService>(), DatabaseManager::Options{});
    Fastest first, later;
    for (auto _ : state) {
        // Set up again in each iteration, untimed, so that each "first" query really follows a
        // set-up.
        Finish(database->SetupAsync(u"1"_s, model->Version(), model, {.UserId = "technician-1"}));
        // This function stores no orders, so the figure is about getting the query ready and run,
        // not about reading rows. The second call is the same to the letter, which leaves the
        // set-up as the difference.
        first.Run([&] { Finish(database->QueryAsync(u"Order"_s, {u"a0B5g0000000000001"_s})); });
        later.Run([&] { Finish(database->QueryAsync(u"Order"_s, {u"a0B5g0000000000001"_s})); });
    }
    state.counters["first_query_after_setup_ms"] = first.Seconds() * 1e3;
    state.counters["later_query_ms"] = later.Seconds() * 1e3;
}
BENCHMARK(FirstQueryAfterSetup)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Korvid
