/*
 * Checks how the debounce and throttle dispatchers thin out calls, with ManualTimers moving the
 * clock so that each due time is exact. A debounced burst shares one run of its last function,
 * while a throttle passes values at intervals. The tests also cover what becomes of waiting work
 * when a dispatcher is destroyed and, for the debounce, when the application closes. There AtClose
 * decides: Run brings the work forward and counts it as a due commit, Drop leaves it waiting.
 */
#include "framework/tasks/DebounceDispatcher.h"
#include "framework/tasks/DueCommits.h"
#include "framework/tasks/ThrottleDispatcher.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"

#include <QScopeGuard>

namespace Quillmark {
namespace {

TEST(DebounceDispatcher, ABurstRunsItsLastFunctionAnIntervalAfterTheLastCall) {
    ManualTimers timers;
    TypedDebounceDispatcher<int> dispatcher(1000ms, AtClose::Run);
    std::vector<Task<int>> calls;
    for (int call = 1; call <= 3; ++call) {
        // The calls come at 0, 300 and 600ms and the loop ends at 900ms. The last one sets the due
        // time to 1600ms, so 699ms more is still one short, and then all three tasks get the
        // result 3.
        calls.push_back(dispatcher.DebounceAsync([call] { return TaskFromResult(call); }));
        timers.Advance(300ms);
    }

    timers.Advance(699ms);
    EXPECT_FALSE(calls[0].IsCompleted());
    timers.Advance(1ms);
    for (const auto& call : calls)
        EXPECT_EQ(call.Result(), 3);
}

TEST(DebounceDispatcher, ACallDuringTheRunningFunctionIsNotLost) {
    ManualTimers timers;
    DebounceDispatcher dispatcher(10ms, AtClose::Run);
    const TaskCompletionSource<> slow;
    auto first = dispatcher.DebounceAsync([&] { return slow.GetTask(); });
    timers.Advance(10ms);
    auto second = dispatcher.DebounceAsync([] { throw IOException("second"); });

    // The second call's 10ms are long over, but its function has to wait while the first still
    // runs.
    timers.Advance(1s);
    EXPECT_FALSE(second.IsCompleted());
    slow.SetException(std::make_exception_ptr(IOException("first")));

    // Each burst reports its own error: the first one's failure neither reaches the second task
    // nor keeps its function from running.
    EXPECT_THROWS(Await(first), IOException, "first");
    EXPECT_THROWS(Await(second), IOException, "second");
}

TEST(DebounceDispatcher, DestroyingItCancelsTheWaitingBurst) {
    ManualTimers timers;
    // The dispatcher is a temporary that is gone at the end of this statement, while its burst
    // still waits.
    auto burst = DebounceDispatcher(10ms, AtClose::Run).DebounceAsync([] { ADD_FAILURE(); });
    timers.Advance(10ms);
    EXPECT_TRUE(burst.IsCanceled());
}

TEST(DebounceDispatcher, AtTheCloseABurstThatKeepsTheUsersWorkRunsAtOnceAndAnotherIsLeft) {
    ManualTimers timers;
    // Ends the closing state even if the test stops early, before its own call of End below.
    const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
    DebounceDispatcher commit(1000ms, AtClose::Run);
    DebounceDispatcher refresh(1000ms, AtClose::Drop);
    std::vector<int> committed;
    auto first = commit.DebounceAsync([&] { committed.push_back(1); });
    auto second = commit.DebounceAsync([&] { committed.push_back(2); });
    auto refreshed = refresh.DebounceAsync([] {});
    // One millisecond short of the interval, so what runs next can only be due to the close.
    timers.Advance(999ms);

    ApplicationClosing::Begin();
    // The clock stands still from here until the last advance, so waiting for a timer would never
    // finish.
    AwaitCompletion(second);
    EXPECT_THAT(committed, testing::ElementsAre(2)) << "the burst's last function, once";
    EXPECT_TRUE(first.IsCompleted());

    // A call during the close does not wait either, and the next run waits again.
    AwaitCompletion(commit.DebounceAsync([&] { committed.push_back(3); }));
    EXPECT_THAT(committed, testing::ElementsAre(2, 3));
    RunQueuedWork();
    EXPECT_FALSE(refreshed.IsCompleted()) << "a refresh ran at the close";
    ApplicationClosing::End();
    auto later = commit.DebounceAsync([&] { committed.push_back(4); });
    // With the close ended, the dispatcher is back to its interval and queued work alone does not
    // start the function.
    RunQueuedWork();
    EXPECT_FALSE(later.IsCompleted());
    timers.Advance(1000ms);
    AwaitCompletion(later);
}

// What waits for the user's commits, such as the logout's look for unsent changes, must not judge before one that a
// burst still holds back has ended.
TEST(DebounceDispatcher, ABurstThatKeepsTheUsersWorkIsACommitUnderWayUntilItsFunctionHasEnded) {
    ManualTimers timers;
    DebounceDispatcher commit(200ms, AtClose::Run);
    DebounceDispatcher refresh(200ms, AtClose::Drop);
    (void)refresh.DebounceAsync([] { return Task<>(); });
    // A waiting burst that would be dropped at the close does not count as a commit, so there is
    // nothing to settle.
    EXPECT_TRUE(DueCommits::SettledAsync().IsCompleted());

    const TaskCompletionSource<> saving;
    const Task<> committed = commit.DebounceAsync([&] { return saving.GetTask(); });
    // Taken while the burst still waits for its interval, so it has to cover both that wait and
    // the function's run afterwards.
    const Task<> settled = DueCommits::SettledAsync();
    timers.Advance(200ms);
    EXPECT_FALSE(settled.IsCompleted()) << "the function still runs";
    saving.SetCompleted();
    Await(committed);
    Await(settled);
}

// Each value that passes, with the time at which it did: a value within the interval waits for its end in place of
// the one before it, and a forced one passes at once and outdates the one that waits.
TEST(ThrottleDispatcher, PassesTheLastValueOfEachIntervalOnceItIsOverAndAForcedOneAtOnce) {
    ManualTimers timers;
    ThrottleDispatcher dispatcher(1000ms);
    const Timers::TimePoint start = SteadyNow();
    std::vector<std::pair<int, int>> passed;
    // Builds a function that notes its value and the milliseconds since start at which it was let
    // through.
    const auto pass = [&](int value) {
        return [&, value] { passed.emplace_back(value, int((SteadyNow() - start) / 1ms)); };
    };
    for (int time = 0; time <= 2500; time += 100) {
        // Value 0 passes at once and 900 is the last one waiting when the interval ends at 1000.
        // The forced 1500 drops the waiting 1400 and starts a new interval, which ends at 2500
        // with 2400 waiting.
        dispatcher.Throttle(pass(time), time == 1500);
        timers.Advance(100ms);
    }
    EXPECT_THAT(passed, testing::ElementsAre(std::pair(0, 0), std::pair(900, 1000), std::pair(1500, 1500),
                                             std::pair(2400, 2500)))
        << "a value that waited ran after a newer forced one";
    // Value 2500 came at 2500 and the loop left the clock at 2600, so this goes to 3600, past the
    // due time of 3500.
    timers.Advance(1000ms);
    EXPECT_EQ(passed.back(), std::pair(2500, 3500)) << "the burst's last value was lost";

    timers.Advance(5000ms);
    dispatcher.Throttle(pass(-1));
    EXPECT_EQ(passed.back(), std::pair(-1, 8600)) << "after a quiet interval a value passes at once";
}

TEST(ThrottleDispatcher, DestroyingItDropsTheValueThatWaits) {
    ManualTimers timers;
    int passed = 0;
    {
        ThrottleDispatcher dispatcher(1000ms);
        dispatcher.Throttle([&] { ++passed; });
        // The first call passes at once; this one waits for the interval, which the dispatcher
        // does not live to see.
        dispatcher.Throttle([&] { ++passed; });
    }
    timers.Advance(1000ms);
    EXPECT_EQ(passed, 1);
}

} // namespace
} // namespace Quillmark
