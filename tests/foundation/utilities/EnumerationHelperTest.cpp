/*
 * Checks helpers that process a list in chunks or in parallel lanes, and some that cut, fill or
 * compare lists. Callbacks record the items they receive and fail on a chosen one, so the tests
 * show what still runs after a failure.
 */
#include "foundation/utilities/EnumerationHelper.h"

#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

#include <atomic>

namespace Korvid {
namespace {

using namespace EnumerationHelper;

// The failure comes as a finished task and not as an exception thrown by the call.
Task<> FailureAsync() {
    return Task<>::FromException(std::make_exception_ptr(IOException("broken")));
}

TEST(EnumerationHelper, CutsIntoFullChunksAndARest) {
    const auto sizes = [](qsizetype count, qsizetype chunkSize) {
        return SelectManyByChunk(QList<int>(count), chunkSize, [](auto chunk) { return QList{int(chunk.size())}; });
    };
    EXPECT_EQ(sizes(250, 100), (QList{100, 100, 50}));
    EXPECT_EQ(sizes(200, 100), (QList{100, 100}));
    EXPECT_TRUE(sizes(0, 100).isEmpty());
    EXPECT_THROW(sizes(1, 0), ArgumentOutOfRangeException);

    QList<int> seen;
    const auto failOnThree = [&](const QList<int>& chunk) {
        seen += chunk;
        return chunk.contains(3) ? FailureAsync() : Task<>();
    };
    // The chunks are {1, 2}, {3, 4} and {5}. The second fails, so 5 is never seen.
    EXPECT_THROWS(Await(ForEachChunkAsync(QList{1, 2, 3, 4, 5}, 2, failOnThree)), IOException, "broken");
    EXPECT_EQ(seen, (QList{1, 2, 3, 4}));
}

TEST(EnumerationHelper, RunsBoundedLanesThatOutliveAFailure) {
    const TaskCompletionSource<> gate;
    // Atomic because the lanes may call back on several threads.
    std::atomic<int> sum = 0;
    const auto all = ForEachAsync(QList{1, 2, 4, 8, 16}, 3, [&](int item) {
        sum += item;
        return item == 1 ? FailureAsync() : gate.GetTask();
    });
    // Three lanes take 1, 2 and 4, which makes 7. Item 1 has failed, but the others wait at the
    // gate, so the whole is not complete yet. The final 31 shows that 8 and 16 still ran.
    WaitUntil([&] { return sum == 1 + 2 + 4; });
    EXPECT_FALSE(all.IsCompleted());
    gate.SetCompleted();
    EXPECT_THROWS(Await(all), IOException, "broken");
    EXPECT_EQ(sum, 31);

    const CancellationSource cancelled;
    cancelled.Cancel();
    // The callback would fail with IOException, so the expected type shows that the cancellation
    // came first.
    EXPECT_THROW(Await(ForEachAsync(
                     QList{1}, 4, [](int) { return FailureAsync(); }, cancelled.Token())),
                 OperationCanceledException);
}

TEST(EnumerationHelper, CopesWithCountsBeyondTheList) {
    EXPECT_EQ(TakeLast(QList{1, 2, 3}, 2), (QList{2, 3}));
    EXPECT_EQ(TakeLast(QList{1, 2}, 5), (QList{1, 2}));
    EXPECT_TRUE(TakeLast(QList{1}, -1).isEmpty());
    EXPECT_EQ(FillWithEmptyString({"x"}, 3), (QStringList{"x", "", ""}));
    // A list longer than the requested count is not cut.
    EXPECT_EQ(FillWithEmptyString({"x", "y"}, 1).size(), 2);
    EXPECT_TRUE(AreAllEqual(QList<int>()));
    EXPECT_FALSE(AreAllEqual(QList{1, 1, 2}));
}

} // namespace
} // namespace Korvid
