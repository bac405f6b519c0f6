/*
 * Checks when unused memory is given back and that it really leaves the process. Notice starts or
 * restarts a quiet period; when that ends, the optional release callback runs on the object's own
 * thread and then the trim callback on the pool. The counters are atomic because the pool writes
 * them while the test's thread reads them, and WaitUntil bridges that hop, which ManualTimers does
 * not control.
 */
#include "platform/desktop/IdleMemoryTrim.h"

#include "framework/tasks/Executor.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

#include <QFile>

#include <atomic>
#include <thread>

namespace Korvid {
namespace {

TEST(IdleMemoryTrim, TrimsOnceOnThePoolWhenABurstHasBeenQuietLongEnough) {
    ManualTimers timers;
    std::atomic<int> trims = 0;
    // Starts as true, so only a callback that ran off the UI thread can satisfy the check below.
    // It is stored before the count on which the test waits.
    std::atomic<bool> onUiThread = true;
    IdleMemoryTrim trim([&] {
        onUiThread = Executor::Ui()->IsCurrent();
        ++trims;
    });
    // Each notice restarts the period, so five pages almost a full period apart give no trim until
    // the last one has been quiet for one more millisecond.
    for (int page = 0; page < 5; ++page) {
        trim.Notice();
        timers.Advance(IdleMemoryTrim::Quiet - 1ms);
    }
    EXPECT_EQ(trims, 0);
    timers.Advance(1ms);
    WaitUntil([&] { return trims == 1; });
    EXPECT_FALSE(onUiThread);

    trim.Notice();
    timers.Advance(IdleMemoryTrim::Quiet);
    WaitUntil([&] { return trims == 2; });
}

TEST(IdleMemoryTrim, ReleasesOnItsOwnThreadFirstAndTrimsEvenWhenThatFails) {
    ManualTimers timers;
    const LogCapture log;
    std::atomic<int> releases = 0;
    // -1 means that no trim has run yet; later the value tells how many releases came before the
    // trim.
    std::atomic<int> releasesBeforeTrim = -1;
    std::atomic<bool> releasedOnUiThread = false;
    IdleMemoryTrim trim([&] { releasesBeforeTrim = releases.load(); }, IdleMemoryTrim::Quiet,
                        [&] {
                            releasedOnUiThread = Executor::Ui()->IsCurrent();
                            ++releases;
                            return Task<>::FromException(
                                std::make_exception_ptr(InvalidOperationException(u"engine gone"_s)));
                        });
    trim.Notice();
    timers.Advance(IdleMemoryTrim::Quiet);
    WaitUntil([&] { return releasesBeforeTrim >= 0; });
    EXPECT_EQ(releasesBeforeTrim, 1);
    EXPECT_TRUE(releasedOnUiThread);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "engine gone")) << log.Text();

    // A page opened during a synchronization waits for its end.
    trim.LastingWorkBegan();
    trim.Notice();
    timers.Advance(IdleMemoryTrim::Quiet * 3);
    EXPECT_EQ(releases, 1);
    // The end of the work starts a full new period; the three that passed meanwhile do not count.
    trim.LastingWorkEnded();
    timers.Advance(IdleMemoryTrim::Quiet - 1ms);
    EXPECT_EQ(releases, 1);
    timers.Advance(1ms);
    // No wait is needed here, since the release runs on this thread, inside Advance.
    EXPECT_EQ(releases, 2);
    // The trim runs on the pool and reads this test's counters.
    WaitUntil([&] { return releasesBeforeTrim == 2; });
}

qint64 ResidentBytes() {
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field counts resident pages, and 4096 is taken as the page size. A missing field
    // gives 0.
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}

TEST(IdleMemoryTrim, GivesBackWhatAnotherThreadFreedAroundBlocksThatStillLive) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP()
        << "The address sanitizer's allocator serves malloc here, and the C library's trim has nothing to give back.";
#endif
#endif
    constexpr int Blocks = 64 * 1024;
    constexpr qint64 BlockSize = 1024;
    std::vector<char*> kept;
    // Another thread allocates in an arena of its own, and a block it keeps in every 16 holds the freed pages between
    // them, which the allocator would otherwise keep for good.
    std::thread([&] {
        std::vector<char*> blocks(Blocks);
        // Writing to the blocks makes their pages resident; untouched memory would not show in the
        // measurement.
        for (char*& block : blocks)
            std::fill_n(block = static_cast<char*>(std::malloc(size_t(BlockSize))), BlockSize, 1);
        for (int index = 0; index < Blocks; ++index) {
            if (index % 16 == 0)
                kept.push_back(blocks[index]);
            else
                std::free(blocks[index]);
        }
    }).join();

    const qint64 before = ResidentBytes();
    ReturnFreeMemory();
    // 64 MiB were allocated and 4 MiB of them kept, so 60 MiB are free. Only half of the total is
    // demanded, since a page that holds part of a kept block cannot go back.
    EXPECT_GT(before - ResidentBytes(), Blocks * BlockSize / 2);
    for (char* block : kept)
        std::free(block);
}

} // namespace
} // namespace Korvid
