/*
 * Tests synchronous events: the order of calls, what happens to a handler's exception, and changes
 * to the subscriptions while a raise is under way. A handler lives as long as the Subscription
 * that Subscribe returns, so the tests steer the event by assigning, resetting and destroying
 * these objects. The last two tests do so from several threads.
 */
#include "framework/events/Event.h"

#include "framework/errors/Exception.h"

#include <gmock/gmock.h>

#include <thread>

namespace Quillmark {
namespace {

using testing::ElementsAre;

TEST(Event, CallsHandlersInOrderUntilTheirSubscriptionsEnd) {
    Event<int> event;
    std::vector<int> calls;
    auto first = event.Subscribe([&](int value) { calls.push_back(value); });
    Subscriptions others;
    others += event.Subscribe([&] { calls.push_back(0); });

    event.Raise(1);
    // Assigning ends the old subscription and places the new handler behind the remaining one, so
    // raising 2 records 0 and then -2.
    first = event.Subscribe([&](int value) { calls.push_back(-value); });
    event.Raise(2);
    others.Clear();
    event.Raise(3);
    first.Reset();
    event.Raise(4);

    EXPECT_THAT(calls, ElementsAre(1, 0, 0, -2, -3));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, GoesOnAfterAFailingHandlerAndLetsHandlersFillInAReference) {
    Event<int&> event;
    const auto failing = event.Subscribe([] { throw Exception(u"broken"_s); });
    const auto answering = event.Subscribe([](int& answer) { answer = 42; });

    int answer = 0;
    event.Raise(answer);

    EXPECT_EQ(answer, 42);
}

TEST(Event, RaisedCollectingFailuresItCallsEveryHandlerAndGivesTheFailuresInOrder) {
    BasicEvent<HandlerFailure::Thrown, int&> event;
    const auto first = event.Subscribe([] { throw Exception(u"first"_s); });
    const auto answering = event.Subscribe([](int& answer) { answer = 42; });
    const auto second = event.Subscribe([] { throw Exception(u"second"_s); });

    int answer = 0;
    const std::vector<std::exception_ptr> failures = event.RaiseCollectingFailures(answer);

    EXPECT_EQ(answer, 42);
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(MessageOf(failures[0]), "first");
    EXPECT_EQ(MessageOf(failures[1]), "second");
}

TEST(Event, HandlersMaySubscribeAndUnsubscribeDuringARaise) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription self, removed, added;
    // The handler ends its own subscription and still reads name afterwards, so the event must
    // keep a running handler alive. Forty characters exceed the usual small-string buffer, which
    // puts the text on the heap, where using it after its release is easier to detect.
    self = event.Subscribe([&, name = std::string(40, 's')] {
        self.Reset();
        removed.Reset();
        added = event.Subscribe([&] { calls.push_back("added"); });
        calls.push_back(name.substr(0, 1));
    });
    removed = event.Subscribe([&] { calls.push_back("removed"); });
    const auto kept = event.Subscribe([&] { calls.push_back("kept"); });

    event.Raise();
    event.Raise();

    // A handler removed during a raise is skipped in that same raise, while one added is first
    // called by the next.
    EXPECT_THAT(calls, ElementsAre("s", "kept", "kept", "added"));
}

TEST(Event, ARaiseEndsWhenAHandlerDestroysTheEvent) {
    auto event = std::make_unique<Event<>>();
    // Both subscriptions outlive the event here, so ending them later must work without it.
    const auto destroying = event->Subscribe([&] { event.reset(); });
    const auto later = event->Subscribe([] { ADD_FAILURE(); });

    event->Raise();

    EXPECT_FALSE(event);
}

TEST(Event, LosesNoSubscriptionBetweenThreads) {
    Event<> event;
    std::atomic<int> calls = 0;
    std::vector<Subscriptions> held(4);
    {
        std::vector<std::jthread> threads;
        for (auto& subscriptions : held) {
            threads.emplace_back([&] {
                for (int i = 0; i < 100; ++i) {
                    subscriptions += event.Subscribe([&] { ++calls; });
                    const auto passing = event.Subscribe([] {});
                    event.Raise();
                }
            });
        }
    }
    // The raises inside the threads counted too. Starting again from 0, one raise must reach the 4
    // times 100 subscriptions still held.
    calls = 0;
    event.Raise();
    EXPECT_EQ(calls, 400);
}

// An owner's end, on its own thread, waits for its handler that runs on the raiser's, so that a handler may use the
// owner's `this`. The handler sees the end begin when its event, raised again from inside, no longer reaches it.
TEST(Event, EndingASubscriptionWaitsForItsHandlerOnAnotherThread) {
    Event<bool> event;
    std::atomic<bool> running = false;
    std::atomic<bool> ended = false;
    bool reachedAgain = false;
    bool endedWhileRunning = false;
    Subscription subscription = event.Subscribe([&](bool again) {
        if (again) {
            reachedAgain = true;
            return;
        }
        running = true;
        do {
            reachedAgain = false;
            event.Raise(true);
        } while (reachedAgain);
        // The wait is bounded because Reset is itself waiting for this handler; without a limit
        // the two would block each other for good. The turns give a Reset that does not wait the
        // time to return and set ended.
        for (int turn = 0; turn < 10000 && !ended; ++turn)
            std::this_thread::yield();
        endedWhileRunning = ended;
    });

    std::jthread raiser([&] { event.Raise(false); });
    while (!running)
        std::this_thread::yield();
    subscription.Reset();
    ended = true;
    // The join comes before the check because endedWhileRunning is a plain bool written on the
    // raiser's thread.
    raiser.join();

    EXPECT_FALSE(endedWhileRunning);
}

} // namespace
} // namespace Quillmark
