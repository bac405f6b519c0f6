/*
 * Times four uses of the observable classes: reading a derived value, changing a value under an
 * observer, resetting a list model and filling an object cache. Each benchmark prepares its
 * objects and passes one step to Measure, which repeats it and publishes the average.
 */
#include "framework/caching/ObjectCache.h"
#include "framework/collections/ListProperties.h"
#include "framework/observables/Observe.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <random>

namespace Quillmark {
namespace {

// A chain of two derived values: IsLarge reads Doubled, which reads Count. It turns true at a
// count of 51, where Doubled is 102.
class Counter : public ObservableObject {
    STORED_VALUE(int, Count)
    DERIVED_VALUE(int, Doubled, Count() * 2)
    DERIVED_VALUE(bool, IsLarge, Doubled() > 100)
};

template <class Work>
void Measure(benchmark::State& state, const char* figure, double nanosecondsPerUnit, Work work) {
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        work();
    // The divisor picks the unit: with 1e6, 30,000,000 ns over 10 iterations give 3 ms.
    state.counters[figure] = timer.nsecsElapsed() / nanosecondsPerUnit / state.iterations();
}

void ReadDerivedValue(benchmark::State& state) {
    const Counter counter;
    Measure(state, "observables.read_derived_ns", 1, [&] { benchmark::DoNotOptimize(counter.IsLarge()); });
}
BENCHMARK(ReadDerivedValue);

void ChangeThroughTwoDerivedValues(benchmark::State& state) {
    Counter counter;
    const auto observer = Observe([&] { return counter.IsLarge(); }, [] {});
    // Wrapping at 100 makes IsLarge flip twice a round, at 51 and back at 0; the other changes
    // stop at Doubled.
    Measure(state, "observables.change_ns", 1, [&] { counter.SetCount((counter.Count() + 1) % 100); });
}
BENCHMARK(ChangeThroughTwoDerivedValues);

void ShuffleShownList(benchmark::State& state) {
    ObjectList<QObject> items(10'000);
    std::ranges::generate(items, [] { return Make<Counter>(); });
    ObjectListModel model;
    std::mt19937 random;
    Measure(state, "observables.shuffle_10000_rows_ms", 1e6, [&] {
        // The generator keeps its default seed, so each run sees the same orders. The shuffle is
        // part of the time.
        std::ranges::shuffle(items, random);
        model.SetItems(items);
    });
}
BENCHMARK(ShuffleShownList);

void FillObjectCache(benchmark::State& state) {
    Measure(state, "observables.cache_100000_objects_ms", 1e6, [] {
        ObjectCache<int, int> cache([](int key) { return std::make_shared<int>(key); });
        // Holds each object for the whole fill, so none is released while the cache grows.
        ObjectList<int> alive;
        for (int key = 0; key < 100'000; ++key)
            alive.append(cache.GetObject(key));
    });
}
BENCHMARK(FillObjectCache);

} // namespace
} // namespace Quillmark
