/*
 * Measures synchronization in three ways: the memory of an initial one, its time against a bare
 * import of the same answers, and the time of a delta on a small and a large database. Client
 * bundles a temporary folder with a syncing device, and each benchmark sets up its own backends
 * and clients. The runs are checked by row counts or search hits outside the timed parts, so a
 * fast but incomplete run is reported as an error. The figures are the counters, since the
 * benchmark's own time includes setup and checks.
 */
#include "platform/files/FileStream.h"
#include "support/Measuring.h"
#include "support/devhub/TestBackend.h"
#include "support/sync/SyncingDevice.h"
#include "sync/ImportFloor.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace Korvid {
namespace {

using DevHub::SeedSize;

/// A new installation that synchronizes with `backend` over HTTP.
class Client {
public:
    explicit Client(TestBackend& backend)
        : version_(backend.DataModelVersion()), device_(folder_.path(), FakeSignIn::At(backend)) {}

    TestDatabase& Database() { return device_.Database; }

    /// From no database to a searchable one.
    void SynchronizeInitially() {
        const Task<bool> run = device_.InitialSyncAsync(version_);
        WaitUntil([&] { return run.IsCompleted(); }, 10min);
        if (!run.Result())
            throw InvalidOperationException(u"The initial synchronization failed."_s);
    }

    bool SynchronizeDelta() { return device_.Sync().Succeeded; }

    /// The same bytes that an initial synchronization gets.
    QByteArrayList FetchAnswers() {
        // The requests carry the signed-in user's hash, scope and environment, so a user has to be
        // present. One answer is collected per type of the data model.
        const UserPropertiesForDatabase& user = *device_.SignIn->User;
        QByteArrayList answers;
        for (const QString& type : SampleModel()->DataModel().Keys()) {
            const auto answer = Await(device_.Hub->RequestBusinessObjectAsync(version_, type, {}, user.CustomHash, {},
                                                                              user.Scope, user.EnvironmentId));
            answers.append(Await(answer->ReadAllAsync()));
        }
        return answers;
    }

    qint64 RowCount() {
        qint64 rows = 0;
        for (const QString& table : SampleModel()->DataModelFlat().Keys())
            rows += Database().Count(table);
        return rows;
    }

    qsizetype OrdersFoundBy(const QString& text) {
        return std::ssize(Await(Database()->SearchAsync(text, {u"Order"_s})));
    }

private:
    // The device works in this folder, so the folder is declared first: it is there before the
    // device and removed after it.
    const QTemporaryDir folder_;
    const QString version_;
    SyncingDevice device_;
};

double PeakResidentMegabytes() {
    // The kernel's high-water mark of resident memory, in kB: 524288 kB give 512. Without a match
    // the result is 0.
    static const QRegularExpression peak(uR"(VmHWM:\s*(\d+) kB)"_s);
    return peak.match(QString::fromLatin1(ReadFileBytes(u"/proc/self/status"_s))).captured(1).toDouble() / 1024;
}

// The peak is that of the whole process, the backend included, so this has to be the first benchmark to run.
void Memory(benchmark::State& state) {
    // The high-water mark does not fall when memory is freed, so the small run has to come before
    // the large one. Marks of 300 and then 420 give a growth of 120; the other way round, the
    // difference would say nothing about the size.
    const auto peakAfter = [&](int records) {
        // Each client has new threads with heaps of their own; what the one before has freed must not count.
        malloc_trim(0);
        TestBackend backend(SeedSize::ForRecords(records));
        Client client(backend);
        client.SynchronizeInitially();
        if (client.RowCount() != records)
            state.SkipWithError("Not all records were stored.");
        return PeakResidentMegabytes();
    };
    for (auto _ : state) {
        const double small = peakAfter(100'000);
        const double large = peakAfter(1'000'000);
        state.counters["sync_memory_100k_mb"] = small;
        state.counters["sync_memory_growth_mb"] = large - small;
    }
}
// A second iteration would start with the peak that the first one's large run left behind.
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

/// What builds the lookup indices and the full-text indices that `database` has.
QStringList IndexStatementsOf(const TestDatabase& database) {
    // Lookup indices come back as the SQL that created them. A table with root page 0 is a virtual
    // one, here a full-text index, and is filled by its rebuild command: for a table named Notes
    // the statement is INSERT INTO "Notes" ("Notes") VALUES ('rebuild').
    QStringList statements;
    for (const Value& sql : database.Column(uR"(
             SELECT sql FROM sqlite_master WHERE type = 'index' AND name LIKE '%IndexFor%' UNION ALL
             SELECT printf('INSERT INTO "%w" ("%w") VALUES (''rebuild'')', name, name) FROM sqlite_master
             WHERE type = 'table' AND rootpage = 0)"_s))
        statements.append(sql.AsString());
    return statements;
}

void Initial(benchmark::State& state) {
    constexpr int Records = 100'000;
    TestBackend backend(SeedSize::ForRecords(Records));
    const QString word = backend.Hub().Find(u"Order"_s, u"Order-1"_s)->Fields["Number"].toString();
    // Fetched once and ahead of the loop, so the floor's time contains no transfer, while the
    // client's does.
    const QByteArrayList answers = Client(backend).FetchAnswers();

    Fastest synchronized, floor;
    for (auto _ : state) {
        Client client(backend);
        synchronized.Run([&] { client.SynchronizeInitially(); });

        // The import needs empty tables, so each iteration gets a new database. The index
        // statements are read from the synchronized client before the clock starts.
        TestDatabase plain;
        const QStringList indices = IndexStatementsOf(client.Database());
        int floorRows = 0;
        floor.Run([&] { floorRows = ImportAsFloor(plain.Path(), *SampleModel(), answers, indices); });

        const auto floorHits = Await(plain->SearchAsync(word, {u"Order"_s}));
        if (client.RowCount() != Records || floorRows != Records || client.OrdersFoundBy(word) == 0 ||
            floorHits.empty())
            state.SkipWithError("Not all records are searchable.");
    }
    state.counters["sync_initial_s"] = synchronized.Seconds();
    state.counters["sync_initial_floor_s"] = floor.Seconds();
    state.counters["sync_initial_vs_floor"] = synchronized.Seconds() / floor.Seconds();
}
BENCHMARK(Initial)->Iterations(3)->Unit(benchmark::kSecond);

/// A synchronized client whose hub server changes 100 orders, spread over all that there are, before each delta.
class DeltaRounds {
public:
    explicit DeltaRounds(int records) : size_(SeedSize::ForRecords(records)) { client_.SynchronizeInitially(); }

    /// False if a change did not arrive.
    bool RunOne() {
        constexpr int Changes = 100;
        // The number of rounds so far makes the text new each time: Rescheduled000, then
        // Rescheduled001. The search below therefore cannot count hits from an earlier round.
        const QString subject = Format("Rescheduled{:03}", milliseconds_.size());
        // With 5,000 orders the changes fall on Order-1, Order-51 and so on up to Order-4951.
        // There have to be at least 100 orders; with fewer, some would be picked twice and the
        // hits would stay below Changes.
        for (int change = 0; change < Changes; ++change)
            backend_.Hub().Update(u"Order"_s, Format("Order-{}", 1 + change * size_.Orders / Changes),
                                  {{"Subject", subject}});
        // A new one for each round, so it holds the time of this single run.
        Fastest run;
        bool hasSucceeded = false;
        run.Run([&] { hasSucceeded = client_.SynchronizeDelta(); });
        milliseconds_.push_back(run.Seconds() * 1e3);
        return hasSucceeded && client_.OrdersFoundBy(subject) == Changes;
    }

    /// Not the fastest, which would leave out the upkeep of the full-text index.
    double MeanMilliseconds() const {
        return std::reduce(milliseconds_.begin(), milliseconds_.end()) / double(milliseconds_.size());
    }

private:
    const SeedSize size_;
    // Built from size_ and used by client_, so the order of these members matters.
    TestBackend backend_{size_};
    Client client_{backend_};
    std::vector<double> milliseconds_;
};

void Delta(benchmark::State& state) {
    // Both initial synchronizations happen here, before the loop. The 50 iterations then give each
    // size 50 rounds to average.
    DeltaRounds small(1'000);
    DeltaRounds large(100'000);
    for (auto _ : state) {
        if (!small.RunOne() || !large.RunOne())
            state.SkipWithError("Not all changes arrived.");
    }
    state.counters["sync_delta_1k_ms"] = small.MeanMilliseconds();
    state.counters["sync_delta_100k_ms"] = large.MeanMilliseconds();
    state.counters["sync_delta_100k_vs_1k"] = large.MeanMilliseconds() / small.MeanMilliseconds();
}
BENCHMARK(Delta)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Korvid
