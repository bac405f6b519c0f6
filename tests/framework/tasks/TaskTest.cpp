/*
 * Checks the coroutine task type: where and when an awaiter resumes, how results, errors and
 * cancellations travel, and what becomes of a coroutine whose owner is gone. Completion sources
 * stand for unfinished work, so each test decides when a coroutine goes on. A resumption is queued
 * to the awaiter's own thread, which is why tests run the queue or Await before they look. The
 * later tests cover the combinators, the event loop executor and real timers.
 */
#include "framework/tasks/Task.h"

#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/BackgroundTaskQueue.h"
#include "framework/tasks/EventLoopExecutor.h"
#include "framework/tasks/TaskCombinators.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"

#include <QThread>

#include <thread>

namespace Quillmark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Names the thread after the await, so the result tells where the coroutine resumed.
Task<QString> ValueAndThreadAsync(Task<QString> awaited) {
    const QString value = co_await awaited;
    co_return value + " on " + (Executor::Ui()->IsCurrent() ? "ui" : QThread::currentThread()->objectName());
}

TEST(Task, EachAwaiterResumesOnItsOwnThreadWithTheResult) {
    BackgroundTaskQueue worker("worker");
    const TaskCompletionSource<QString> source;
    auto here = ValueAndThreadAsync(source.GetTask());
    auto there = worker.GetExecutor()->RunAsync([source] { return ValueAndThreadAsync(source.GetTask()); });
    // The worker has started the coroutine above before it gets to this empty item, so both
    // awaiters are suspended when the source completes.
    Await(worker.GetExecutor()->RunAsync([] {}));

    // Completes on a third kind of thread, so neither awaiter can end up in the right place by
    // chance.
    Await(Executor::Pool()->RunAsync([source] { source.SetResult("done"); }));

    EXPECT_EQ(Await(here), "done on ui");
    EXPECT_EQ(Await(there), "done on worker");
}

TEST(Task, StartsAtOnceButIsNeverResumedInsideTheCompletingCall) {
    // A task that is already complete does not suspend its awaiter, so the result is there without
    // running the queue.
    EXPECT_EQ(ValueAndThreadAsync(TaskFromResult(u"ready"_s)).Result(), "ready on ui");

    const TaskCompletionSource<QString> source;
    auto task = ValueAndThreadAsync(source.GetTask());
    source.SetResult("late");
    // The coroutine has been queued but not run, so code after SetResult can rely on no awaiter
    // having cut in.
    EXPECT_FALSE(task.IsCompleted());
    RunQueuedWork();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // The first completion stands: the Try form reports that it lost, the plain one throws.
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult("again"), InvalidOperationException);
}

TEST(Task, CarriesErrorsAndIsCancelledWhenItsSourceIsAbandoned) {
    auto failed = ValueAndThreadAsync(Executor::Pool()->RunAsync([]() -> QString { throw IOException("no disk"); }));
    EXPECT_THROWS(Await(failed), IOException, "no disk");
    EXPECT_TRUE(failed.IsFaulted());

    // The source is a temporary that ends with this statement, so nobody can complete the task any
    // more.
    auto abandoned = ValueAndThreadAsync(TaskCompletionSource<QString>().GetTask());
    EXPECT_THROW(Await(abandoned), OperationCanceledException);
}

TEST(Task, MovesAResultThatOnlyOneAwaits) {
    using Boxes = std::vector<std::unique_ptr<int>>;
    // The vector holds unique_ptrs and cannot be copied, so this compiles and works only if the
    // result is moved all the way through.
    const auto pass = [](Task<Boxes> task) -> Task<Boxes> { co_return co_await std::move(task); };

    const Boxes boxes = Await(pass(Executor::Pool()->RunAsync([] {
        Boxes made;
        made.push_back(std::make_unique<int>(7));
        return made;
    })));

    EXPECT_EQ(*boxes.at(0), 7);
}

// An owner that the tests destroy while its coroutines are suspended. Both methods write to
// counts_ after an await, so resuming one afterwards would touch freed memory.
class Counter : public LifetimeBound {
public:
    Task<> CountAfterAsync(Task<> awaited, AsyncMutex* mutex) {
        const auto guard = co_await mutex->LockAsync();
        try {
            co_await awaited;
        } catch (...) {
            // A cancellation thrown into the coroutine would be swallowed here and the task would
            // end in success. The test expects it cancelled, so the coroutine must end without
            // passing through this handler.
            counts_.push_back(-1);
        }
        counts_.push_back(1);
    }

    Task<> CountAfterCallingAsync(std::function<Task<>()> function) {
        co_await function();
        counts_.push_back(1);
    }

private:
    std::vector<int> counts_;
};

TEST(Task, OwnerDestroyedInMidAwaitCancelsTheCoroutineAndReleasesItsLock) {
    AsyncMutex mutex;
    const TaskCompletionSource<> source;
    auto counter = std::make_unique<Counter>();
    auto holding = counter->CountAfterAsync(source.GetTask(), &mutex);
    // Its own awaited task is complete, so it is the mutex held by the first coroutine that stops
    // it. That way one is destroyed inside the lock and one in the queue for it.
    auto waiting = counter->CountAfterAsync({}, &mutex);

    counter.reset();
    source.SetCompleted();

    EXPECT_THROW(Await(holding), OperationCanceledException);
    EXPECT_THROW(Await(waiting), OperationCanceledException);
    // The guard lives in the coroutine's frame, so the lock is free once that frame has been
    // destroyed.
    EXPECT_FALSE(mutex.IsLocked());
}

TEST(Task, OwnerDestroyedByTheAwaitedCallIsNotResumedEvenIfThatIsComplete) {
    // Covers a task that was complete from the start and one converted from a task with a result.
    for (const Task<>& completed : {Task<>(), Task<>(TaskFromResult(1))}) {
        auto counter = std::make_unique<Counter>();
        const auto closing = counter->CountAfterCallingAsync([&] {
            // Destroys the owner while its coroutine is still running, before the co_await. As the
            // returned task is complete, going straight on would write to counts_ of a deleted
            // object.
            counter.reset();
            return completed;
        });
        EXPECT_THROW(Await(closing), OperationCanceledException);
    }
}

TEST(Task, DetachedFailureIsLoggedButCancellationIsNot) {
    // Static, because a Qt message handler is a plain function pointer and its lambda cannot
    // capture.
    static QStringList logged;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    Detach(Task<int>::FromException(std::make_exception_ptr(IOException("no disk"))));
    // The source is gone at once, so this task ends as cancelled, which must add no line to the
    // log.
    Detach(TaskCompletionSource<>().GetTask());
    qInstallMessageHandler(previous);

    EXPECT_THAT(logged, ElementsAre("A detached task failed Quillmark.IOException: no disk"));
}

TEST(TaskCombinators, WhenAllWaitsForEveryTaskAndWhenAnyForOne) {
    const TaskCompletionSource<int> first, second;
    auto all = WhenAll(std::vector{first.GetTask(), second.GetTask()});
    // Its first task has failed already, but the error is held back until the other one has ended
    // too.
    auto failing = WhenAll({Task<>::FromException(std::make_exception_ptr(IOException("early"))), first.GetTask()});
    auto any = WhenAny({first.GetTask(), second.GetTask()});

    second.SetResult(2);
    // The result is the index of the task that ended, here the second.
    EXPECT_EQ(Await(any), 1u);
    EXPECT_FALSE(failing.IsCompleted());

    first.SetResult(1);
    // The results keep the order of the tasks, although the second one finished first.
    EXPECT_THAT(Await(all), ElementsAre(1, 2));
    EXPECT_EQ(MessageOf(Await(ErrorOf(failing))), "early");
}

TEST(TaskCombinators, AWaitEndsOnCancellationOrTimeoutAndLeavesNoTimer) {
    ManualTimers timers;
    const CancellationSource cancellation;
    const TaskCompletionSource<int> slow;
    auto canceled = WithCancellation(slow.GetTask(), cancellation.Token());
    auto impatient = WithTimeout(slow.GetTask(), 100ms);
    auto patient = WithTimeout(slow.GetTask(), 1h);

    cancellation.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());
    timers.Advance(99ms);
    EXPECT_FALSE(impatient.IsCompleted());
    timers.Advance(1ms);
    EXPECT_THROW(Await(impatient), TimeoutException);
    slow.SetResult(3);
    EXPECT_EQ(Await(patient), 3);
    // The patient wait ended long before its hour, so its timer must have been removed along with
    // it.
    EXPECT_THAT(timers.PendingDelays(), IsEmpty());
}

/// Notes the thread on which it is released.
struct ReleaseWitness {
    explicit ReleaseWitness(QThread** releasedOn) : ReleasedOn(releasedOn) {}
    ~ReleaseWitness() { *ReleasedOn = QThread::currentThread(); }
    // Points to the test's variable, which has to outlive the witness.
    QThread** ReleasedOn;
};

TEST(EventLoopExecutor, WorkPostedAfterItClosedIsReleasedByThePosterOrKeptForItsOwnThread) {
    // Destroy leaves the poster to release late work; Keep holds it until the executor itself
    // goes. In neither case does it run.
    for (const auto late : {EventLoopExecutor::LateWork::Destroy, EventLoopExecutor::LateWork::Keep}) {
        QThread* releasedOn = nullptr;
        bool ran = false;
        QThread* poster = nullptr;
        {
            EventLoopExecutor executor;
            executor.Open();
            executor.Close(late);
            // The thread is given the only reference, and moving it on into the posted function
            // makes the release of that function the moment the witness notes. The lambda is
            // mutable because a const capture could not be moved from.
            std::thread([&, witness = std::make_shared<ReleaseWitness>(&releasedOn)]() mutable {
                poster = QThread::currentThread();
                executor.Post([witness = std::move(witness), &ran] { ran = true; });
            }).join();
            // Gives kept work a chance to run by mistake before the checks.
            RunQueuedWork();
            if (late == EventLoopExecutor::LateWork::Destroy)
                EXPECT_EQ(releasedOn, poster);
            else
                EXPECT_EQ(releasedOn, nullptr);
        }
        EXPECT_FALSE(ran);
        // Kept work goes with the executor, on its own thread.
        if (late == EventLoopExecutor::LateWork::Keep)
            EXPECT_EQ(releasedOn, QThread::currentThread());
    }
}

TEST(Timers, AShortRealDelayOvertakesALongOne) {
    const CancellationSource cancellation;
    // The largest delay there is must not overflow into a time already past: had it completed
    // early, the final check for a cancelled task would fail.
    auto endless = Delay(std::chrono::milliseconds::max(), cancellation.Token());
    const auto start = SteadyNow();

    Await(Delay(3ms));

    EXPECT_GE(SteadyNow() - start, 3ms);
    cancellation.Cancel();
    EXPECT_TRUE(endless.IsCanceled());
}

} // namespace
} // namespace Quillmark
