/*
 * Checks the queue that runs work items in order on a thread of its own. Items enter through
 * EnqueueBackgroundTask, while GetExecutor posts straight to the thread and so gets past an item
 * that holds the queue. The tests use this to look at the thread while an item is suspended. The
 * others deal with the queue's end: disposal, failed initialization, and destruction from its own
 * thread or after the application.
 */
#include "framework/tasks/BackgroundTaskQueue.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

namespace Quillmark {
namespace {

Task<> AwaitAsync(Task<> awaited) {
    co_await awaited;
}

// Returns a value, which makes the queue treat it differently from AwaitAsync: the next item may
// start as soon as this one suspends.
Task<int> AnswerAsync(Task<int> answer) {
    co_return co_await answer;
}

TEST(BackgroundTaskQueue, AnAsynchronousItemWithoutAResultHoldsTheQueueButNotTheThreadOneWithAResultOnlyItsStart) {
    BackgroundTaskQueue queue("test");
    const TaskCompletionSource<int> answer;
    const TaskCompletionSource<> gate;
    auto failing = queue.EnqueueBackgroundTask([] { throw IOException("first"); });
    auto answering = queue.EnqueueBackgroundTask([answer] { return AnswerAsync(answer.GetTask()); });
    auto afterAnswering = queue.EnqueueBackgroundTask([answer] { return answer.IsCompleted(); });
    auto holding = queue.EnqueueBackgroundTask([gate] { return AwaitAsync(gate.GetTask()); });
    // True only if it runs on the queue's thread and after the gate has opened, so one result
    // proves both.
    auto last = queue.EnqueueBackgroundTask([&] { return queue.IsRunningOnQueueThread() && gate.IsCompleted(); });

    EXPECT_THROWS(Await(failing), IOException, "first");
    EXPECT_FALSE(Await(afterAnswering)) << "the answer is still being worked out";
    answer.SetResult(7);
    EXPECT_EQ(Await(answering), 7);
    // Each round trip shows that the thread is free although an item holds the queue, and gives
    // the last item a chance to start too early.
    for (int turn = 0; turn < 5; ++turn)
        Await(queue.GetExecutor()->RunAsync([] {}));
    EXPECT_FALSE(last.IsCompleted());
    gate.SetCompleted();

    queue.WaitForBackgroundQueue(TestPatience);
    EXPECT_TRUE(last.Result());
    EXPECT_FALSE(queue.IsRunningOnQueueThread());
}

TEST(BackgroundTaskQueue, DisposingCancelsWhatCanNoLongerRun) {
    BackgroundTaskQueue queue;
    const TaskCompletionSource<> gate;
    auto suspended = queue.EnqueueBackgroundTask([gate] { return AwaitAsync(gate.GetTask()); });
    auto waiting = queue.EnqueueBackgroundTask([] {});
    auto posted = queue.GetExecutor()->RunAsync([] {});

    queue.Dispose();
    // Comes too late: the suspended item was already cancelled by the disposal and does not go on.
    gate.SetCompleted();

    // Posted to the thread directly, it did not have to wait behind the suspended item, unlike the
    // enqueued one.
    EXPECT_TRUE(posted.IsCompletedSuccessfully());
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(suspended.IsCanceled());
    EXPECT_TRUE(queue.GetExecutor()->RunAsync([] {}).IsCanceled());
    EXPECT_THROWS((void)queue.EnqueueBackgroundTask([] {}), ObjectDisposedException, "Task queue was disposed");
}

TEST(BackgroundTaskQueue, TheConstructorThrowsAFailedInitialization) {
    const auto initialize = [](BackgroundTaskQueue& queue) {
        // Folds the thread check into the message, so the expected text appears only if the
        // initializer ran on the queue's thread.
        throw IOException(queue.IsRunningOnQueueThread() ? queue.ToString() : "wrong thread");
    };
    EXPECT_THROWS(BackgroundTaskQueue({}, initialize), IOException, "Background Queue <unnamed>");
}

TEST(BackgroundTaskQueue, MayBeDestroyedByItsOwnWork) {
    auto queue = std::make_unique<BackgroundTaskQueue>("test");
    const auto executor = queue->GetExecutor();
    // Becomes null once the thread object is deleted, which the test can watch after the queue
    // itself is gone.
    const QPointer<QThread> thread = Await(executor->RunAsync(&QThread::currentThread));

    // The destructor runs on the very thread it has to end, so it cannot wait for that thread to
    // finish; the task of this work must still complete.
    Await(executor->RunAsync([&] { queue.reset(); }));

    WaitUntil([&] { return thread.isNull(); });
}

/// Run by the test below in a child process: a queue that outlives the application object, as one that a view
/// releases only while the application goes.
TEST(BackgroundTaskQueueChild, DISABLED_OutlivesTheApplication) {
    // A static is destroyed after main has returned, hence later than an application object that
    // lives in main.
    static const auto late = std::make_unique<BackgroundTaskQueue>("late");
    Await(late->EnqueueBackgroundTask([] {}));
}

TEST(BackgroundTaskQueue, EndsItsThreadWhenDestroyedAfterTheApplication) {
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The test is disabled so that ordinary runs pass over it; the child selects it by name and
    // allows disabled tests.
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=BackgroundTaskQueueChild.*"_s, u"--gtest_also_run_disabled_tests"_s});
    // A thread that never ends would keep the child from exiting, and the limit turns that into a
    // failure.
    ASSERT_TRUE(child.waitForFinished(static_cast<int>(TestPatience.count()))) << "the child hangs at its exit";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}

} // namespace
} // namespace Quillmark
