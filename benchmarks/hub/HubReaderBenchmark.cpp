/*
 * Measures how fast RecordEnumerator gets through a full sync answer with 100,000 records held in
 * memory. The answer is built once, before the loop; each iteration reads it from start to end in
 * batches.
 */
#include "hub/reader/RecordEnumerator.h"
#include "platform/files/FileStream.h"

#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

constexpr int RecordCount = 100'000;

/// Records of about 450 bytes, with ten fields and two lookups.
QByteArray LargeAnswer() {
    // Leaves the "records" array open; the return statement closes it and the object.
    QByteArray answer = R"({"syncType":"full","timestamp":"1","statusUpdates":[],"records":[)";
    for (int number = 0; number < RecordCount; ++number) {
        // The integer division lets seven records in a row share a customer: 0 to 6 have
        // customer-0, 7 begins customer-1.
        const ObjectRecord record{.Type = "WorkOrder",
                                  .Uid = Format("order-{:012}", number),
                                  .HashId = "5f2c9a7e41d0",
                                  .Fields = {{"id", Format("order-{:012}", number)},
                                             {"number", number},
                                             {"subject", "Yearly inspection of the heat pump"},
                                             {"description", "Check the pressure, clean the filter and test the fan."},
                                             {"status", "Scheduled"},
                                             {"plannedStart", "2025-04-13T08:15:00Z"},
                                             {"plannedHours", 1.5},
                                             {"isUrgent", false},
                                             {"city", "Köln"},
                                             {"completedAt", nullptr}},
                                  .Lookups = {{"customer", Format("customer-{}", number / 7)}, {"site", nullptr}}};
        // The comma stands before each record but the first, which keeps the array valid JSON.
        answer += (number > 0 ? "," : "") + ToJson(record.ToValue());
    }
    return answer + R"(],"finished":true})";
}

void ReadAnswerInChunks(benchmark::State& state) {
    const QByteArray answer = LargeAnswer();
    for (auto _ : state) {
        // A reader that has reached the end has nothing more to give, so each iteration opens a
        // new one.
        RecordEnumerator records(OpenMemoryStream(answer));
        // Each batch is dropped at once, and the first empty one ends the reading.
        while (!records.Take(1000).isEmpty()) {
        }
    }
    // The flag multiplies by the iterations and divides by the time: 10 iterations in 5 s give
    // 200,000 records per second.
    state.counters["hub_reader_records_per_s"] = {RecordCount, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(ReadAnswerInChunks);

} // namespace
} // namespace Korvid
