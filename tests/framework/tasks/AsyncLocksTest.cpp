/*
 * Checks the order in which the asynchronous locks, the fence and the event let their waiters go.
 * Most steps run on one thread and look at a task's state right after a release or cancellation,
 * so the grant has to happen inside that call. One test instead uses pool threads to race
 * cancellations against releases.
 */
#include "framework/tasks/AsyncEvent.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/AsyncReaderWriterLock.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"
#include "framework/tasks/WorkFence.h"
#include "support/core/Await.h"

#include <gtest/gtest.h>

namespace Quillmark {
namespace {

TEST(AsyncMutex, PassesOverWaitersThatGaveUp) {
    AsyncMutex mutex;
    const CancellationSource cancellation;
    AsyncLockGuard holder = mutex.TryLock();
    auto canceled = mutex.LockAsync(cancellation.Token());
    (void)mutex.LockAsync();
    // The request above lost its task at once, so a single release has to pass over two dead
    // waiters, the cancelled and the discarded one, to reach this one.
    auto next = mutex.LockAsync();
    auto last = mutex.LockAsync();

    cancellation.Cancel();
    holder.Release();

    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_FALSE(last.IsCompleted());
    // The lock now belongs to the result held in next, so a further try yields an empty guard.
    EXPECT_FALSE(mutex.TryLock());
}

Task<> CountAsync(AsyncMutex* mutex, int* count) {
    for (int round = 0; round < 200; ++round) {
        const CancellationSource racing;
        // The copy of the source keeps it alive for the pool, which may run this after the round
        // is over.
        Executor::Pool()->Post([racing] { racing.Cancel(); });
        // Either outcome is fine here, as ErrorOf makes a cancellation a value. If the lock was
        // won, it has to be free again before the request below, or the worker would wait for
        // itself.
        co_await ErrorOf(mutex->LockAsync(racing.Token()));

        const auto guard = co_await mutex->LockAsync();
        const int seen = *count;
        // Yielding between the read and the write invites another worker in; were two inside at
        // once, both would store the same seen + 1 and the total would fall short of 6 * 200.
        co_await Yield();
        *count = seen + 1;
    }
}

TEST(AsyncMutex, ExcludesAcrossThreadsWhileCancellationsRace) {
    AsyncMutex mutex;
    int count = 0;
    std::vector<Task<>> workers;
    for (int worker = 0; worker < 6; ++worker)
        workers.push_back(Executor::Pool()->RunAsync([&] { return CountAsync(&mutex, &count); }));

    Await(WhenAll(workers));

    EXPECT_EQ(count, 1200);
}

TEST(AsyncReaderWriterLock, AWaitingWriterHoldsBackReadersUntilItIsDoneOrCancelled) {
    AsyncReaderWriterLock lock;
    const CancellationSource cancellation;
    AsyncLockGuard firstReader = lock.ReaderLockAsync().Result();
    auto impatientWriter = lock.WriterLockAsync(cancellation.Token());
    auto secondReader = lock.ReaderLockAsync();
    auto writer = lock.WriterLockAsync();
    auto thirdReader = lock.ReaderLockAsync();
    EXPECT_FALSE(secondReader.IsCompleted());

    cancellation.Cancel();
    // With the first writer cancelled, this reader joins firstReader. The remaining writer still
    // needs both of them gone, and thirdReader queues behind it.
    secondReader.Result().Release();
    EXPECT_FALSE(writer.IsCompleted());
    firstReader.Release();
    EXPECT_FALSE(thirdReader.IsCompleted());
    writer.Result().Release();
    EXPECT_TRUE(thirdReader.IsCompletedSuccessfully());
}

TEST(WorkFence, ClosesOnceTheWorkThatPassedHasEndedAndTurnsAwayAllLaterWork) {
    WorkFence fence;
    AsyncLockGuard first = fence.Enter();
    AsyncLockGuard second = fence.Enter();

    const Task<> closed = fence.CloseAsync();
    EXPECT_THROW((void)fence.Enter(), OperationCanceledException);
    first.Release();
    EXPECT_FALSE(closed.IsCompleted());
    second.Release();
    EXPECT_NO_THROW(Await(closed));
    // Closing again is allowed and finishes as well, as no work is left inside.
    EXPECT_NO_THROW(Await(fence.CloseAsync()));
    EXPECT_THROW((void)fence.Enter(), OperationCanceledException);
}

TEST(AsyncEvent, ReleasesWaitersFromSetUntilReset) {
    AsyncEvent event;
    const CancellationSource cancellation;
    auto waiting = event.WaitAsync();
    auto canceled = event.WaitAsync(cancellation.Token());
    cancellation.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(waiting.IsCompleted());

    event.Set();
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_TRUE(event.WaitAsync().IsCompletedSuccessfully());
    event.Reset();
    EXPECT_FALSE(event.WaitAsync().IsCompleted());
}

} // namespace
} // namespace Quillmark
