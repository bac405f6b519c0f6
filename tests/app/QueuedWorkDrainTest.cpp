#include "app/lifecycle/QueuedWorkDrain.h"

#include "framework/tasks/BackgroundTaskQueue.h"
#include "support/logging/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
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

} // namespace
} // namespace Korvid
