#include "app/lifecycle/QueuedWorkDrain.h"

#include "framework/tasks/BackgroundTaskQueue.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <thread>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

TEST(QueuedWorkDrain, LetsWorkThatGoesFromThreadToThreadRunToItsEnd) {
    // As a page's query that a save starts: the script thread asks the database, whose answer comes back through the
    // UI thread to the script thread. Each hop is queued only once the one before has run.
    BackgroundTaskQueue script(u"js"_s);
    BackgroundTaskQueue database(u"database"_s);
    std::atomic<bool> ended = false;
    script.GetExecutor()->Post([&] {
        std::this_thread::sleep_for(30ms);
        database.GetExecutor()->Post([&] {
            std::this_thread::sleep_for(30ms);
            Executor::Ui()->Post([&] {
                script.GetExecutor()->Post([&] {
                    std::this_thread::sleep_for(30ms);
                    ended = true;
                });
            });
        });
    });

    const LogCapture log;
    EXPECT_TRUE(QueuedWorkDrain::Run(3000ms)) << log.Text().toStdString();
    EXPECT_TRUE(ended);
}

TEST(QueuedWorkDrain, LetsALongChainOfQuickHopsRunToItsEnd) {
    // As the commit on leaving an edit: many hops between the script, UI and database threads, none of which takes a
    // noticeable time, so that every round of the drain sees only one of them.
    BackgroundTaskQueue script(u"js"_s);
    BackgroundTaskQueue database(u"database"_s);
    const std::array<std::shared_ptr<Executor>, 3> threads = {script.GetExecutor(), Executor::Ui(),
                                                              database.GetExecutor()};
    constexpr int Hops = 20;
    std::atomic<int> done = 0;
    std::function<void()> hop = [&] {
        const int made = ++done;
        if (made < Hops)
            threads[made % threads.size()]->Post([&] { hop(); });
    };
    script.GetExecutor()->Post(hop);

    const LogCapture log;
    EXPECT_TRUE(QueuedWorkDrain::Run(3000ms)) << log.Text().toStdString();
    EXPECT_EQ(done, Hops);
}

TEST(QueuedWorkDrain, GivesUpAfterItsPatienceAndNamesTheThreadThatIsStillBusy) {
    const LogCapture log;
    BackgroundTaskQueue stuck(u"sync"_s);
    std::promise<void> release;
    stuck.GetExecutor()->Post([wait = release.get_future()] { wait.wait(); });

    EXPECT_FALSE(QueuedWorkDrain::Run(200ms));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"had not ended within 200 ms of closing: sync"_s))
        << log.Text().toStdString();
    release.set_value();
    // Once it is free, the threads are idle again.
    EXPECT_TRUE(QueuedWorkDrain::Run(3000ms));
}

TEST(QueuedWorkDrain, WaitsForWorkThatEndsOnAnotherThreadAndGivesUpOnAHangOnlyAtItsBound) {
    const LogCapture log;
    ManualTimers timers;
    BackgroundTaskQueue database(u"database"_s);
    std::promise<void> release;
    // As a commit that a loaded device takes long for: the clock moves past the bound only after it ended.
    const Task<> commit = database.GetExecutor()->RunAsync([wait = release.get_future()] { wait.wait(); });
    QTimer::singleShot(0, [&] { release.set_value(); });
    EXPECT_TRUE(QueuedWorkDrain::RunUntil(commit, 10ms));
    EXPECT_FALSE(log.Contains(LogLevel::Error, u"had not ended"_s));

    TaskCompletionSource<> never;
    QTimer::singleShot(0, [&] { timers.Advance(30s); });
    EXPECT_FALSE(QueuedWorkDrain::RunUntil(never.GetTask(), 30s));
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"The work that closing waits for had not ended within 30000 ms"_s))
        << log.Text().toStdString();
}

} // namespace
} // namespace Korvid
