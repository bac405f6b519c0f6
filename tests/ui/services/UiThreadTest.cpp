/*
 * Checks when and on which thread ViewServices runs the work it is given, and how a failure comes
 * back. SetUiInitialized(true) is the turning point: before it, work for the UI thread runs within
 * the call and its errors arrive as thrown; after it, work is queued and errors come wrapped in an
 * AggregateException. The test's own thread is the UI thread, so queued work runs only while a
 * test awaits or calls RunQueuedWork.
 */
#include "framework/tasks/Executor.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "ui/services/FakeDialogs.h"
#include "ui/services/views/ViewServices.h"

#include <QThread>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class UiThreadTest : public testing::Test {
protected:
    // Starts with the UI not initialized. Tests of the queued behaviour switch it on first.
    std::shared_ptr<ViewServices> views_ =
        std::make_shared<ViewServices>(nullptr, std::make_shared<FakeDialogs>(), nullptr, ViewServices::Options());
    QStringList steps_;
};

TEST_F(UiThreadTest, BeforeTheUiIsInitializedWorkRunsAtOnceAndFailsUnwrapped) {
    const Task<> ran = views_->RunOnUiThreadAsync([&] { steps_ << u"ran"_s; });
    EXPECT_EQ(steps_, QStringList{u"ran"_s});
    // No queue was run in between: the task was complete when the call returned.
    EXPECT_TRUE(ran.IsCompletedSuccessfully());

    views_->BeginRunOnUiThread([&] { steps_ << u"begun"_s; });
    EXPECT_EQ(steps_.last(), u"begun"_s);
    EXPECT_EQ(Await(views_->RunOnUiThreadAsync([] { return 7; })), 7);
    EXPECT_THROWS(Await(views_->RunOnUiThreadAsync([]() -> int { throw IOException(u"disk"_s); })), IOException,
                  "disk");
}

TEST_F(UiThreadTest, OnceInitializedWorkIsAlwaysQueuedBehindWhatWasQueuedBefore) {
    views_->SetUiInitialized(true);
    Executor::Ui()->Post([&] { steps_ << u"queued before"_s; });
    // The work returns a task of its own, and the caller gets its value, 42, rather than a task
    // within a task.
    const Task<int> answer = views_->RunOnUiThreadAsync([&] {
        steps_ << u"work"_s;
        return TaskFromResult(42);
    });
    views_->BeginRunOnUiThread([&] { steps_ << u"begun"_s; });
    // Comes first in the list although it is written last: even a call from the UI thread is only
    // queued.
    steps_ << u"caller goes on"_s;
    EXPECT_EQ(Await(answer), 42);
    // Awaiting the answer needs the queue only as far as "work". This runs what stands behind it.
    RunQueuedWork();
    EXPECT_EQ(steps_, (QStringList{u"caller goes on"_s, u"queued before"_s, u"work"_s, u"begun"_s}));
}

TEST_F(UiThreadTest, OnceInitializedAFailureArrivesAsAnAggregateOfTheWorksOwnError) {
    views_->SetUiInitialized(true);
    const Task<> failed = views_->RunOnUiThreadAsync([] { throw IOException(u"disk full"_s); });
    // Waits for the end without throwing, so that the error can be examined as it is stored.
    AwaitCompletion(failed);
    const auto* aggregate = ExceptionAs<AggregateException>(failed.Error());
    ASSERT_NE(aggregate, nullptr);
    EXPECT_EQ(MessageOf(aggregate->InnerException()), "disk full");
    EXPECT_NE(ExceptionAs<IOException>(aggregate->InnerException()), nullptr);

    // A cancellation stays what it is.
    const Task<> cancelled = views_->RunOnUiThreadAsync([] { throw OperationCanceledException(); });
    AwaitCompletion(cancelled);
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(UiThreadTest, RunOnMainThreadIfNeededRunsInlineOnlyOnTheUiThread) {
    views_->SetUiInitialized(true);
    const Task<> inline_ = views_->RunOnMainThreadIfNeededAsync([&] { steps_ << u"inline"_s; });
    // Seen without running the queue, unlike with RunOnUiThreadAsync in the same state.
    EXPECT_EQ(steps_, QStringList{u"inline"_s});
    EXPECT_TRUE(inline_.IsCompleted());

    QThread* ranOn = nullptr;
    const auto fromPool = Executor::Pool()->RunAsync(
        [&] { return views_->RunOnMainThreadIfNeededAsync([&] { ranOn = QThread::currentThread(); }); });
    // This wait must keep serving the UI queue. If it only blocked, the pool's work would wait for
    // this thread and this thread for the pool.
    Await(fromPool);
    EXPECT_EQ(ranOn, QThread::currentThread());
}

TEST_F(UiThreadTest, AWorkerAwaitsWorkThatRunsOnTheUiThread) {
    views_->SetUiInitialized(true);
    QThread* ranOn = nullptr;
    const auto fromPool = Executor::Pool()->RunAsync(
        [&] { return views_->RunOnUiThreadAsync([&] { ranOn = QThread::currentThread(); }); });
    Await(fromPool);
    EXPECT_EQ(ranOn, QThread::currentThread());
}

TEST_F(UiThreadTest, TheUiStaysInitializedButLaterWaitsWaitForTheNextTrue) {
    const Task<> first = views_->WaitForUiInitializedAsync();
    EXPECT_FALSE(first.IsCompleted());
    views_->SetUiInitialized(true);
    EXPECT_TRUE(first.IsCompleted());

    // Does not take the initialized state back, but renews what later waits wait for: the second
    // wait stays open although UiInitialized is still true.
    views_->SetUiInitialized(false);
    EXPECT_TRUE(views_->UiInitialized());
    const Task<> second = views_->WaitForUiInitializedAsync();
    RunQueuedWork();
    EXPECT_FALSE(second.IsCompleted());
    views_->SetUiInitialized(true);
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(UiThreadTest, BackgroundWorkRunsOnThePoolAndFailsUnwrapped) {
    QThread* ranOn = nullptr;
    // Works without SetUiInitialized, as work for the pool does not depend on the UI.
    Await(views_->RunOnBackgroundThreadAsync([&] { ranOn = QThread::currentThread(); }));
    EXPECT_NE(ranOn, QThread::currentThread());
    // The original error arrives here, with no aggregate around it.
    EXPECT_THROWS(Await(views_->RunOnBackgroundThreadAsync([] { throw IOException(u"gone"_s); })), IOException, "gone");
}

} // namespace
} // namespace Korvid
