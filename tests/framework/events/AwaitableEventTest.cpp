/*
 * Raises one awaitable event in three ways against the same handlers: a task the test completes by
 * hand, a failure and a synchronous listener. What the listener has heard before and after the
 * slow task completes tells whether handlers run in turn or together.
 */
#include "framework/events/AwaitableEvent.h"

#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

namespace Quillmark {
namespace {

class AwaitableEventTest : public testing::Test {
protected:
    AwaitableEventTest() {
        subscriptions_ += event_.Subscribe([this] { return slow_.GetTask(); });
        // Without a co_ keyword this is no coroutine, so it throws before any task exists, and the
        // event must cope with that too.
        subscriptions_ += event_.Subscribe([]() -> Task<> { throw Exception("broken"); });
        subscriptions_ += event_.Subscribe([this](const QString& text) { heard_ += text; });
    }

    AwaitableEvent<QString> event_;
    TaskCompletionSource<> slow_;
    QString heard_;
    // Declared last so that it is destroyed first, while the event and the members its handlers
    // use still exist.
    Subscriptions subscriptions_;
};

TEST_F(AwaitableEventTest, WaitsForEachHandlerInTurnAndGoesOnAfterAFailure) {
    const auto raise = event_.RaiseAsync(QString::number(42));
    EXPECT_EQ(heard_, "");

    slow_.TrySetCompleted();
    Await(raise);

    EXPECT_EQ(heard_, "42");
}

TEST_F(AwaitableEventTest, RaisedCollectingFailuresItCallsAllInTurnAndGivesTheFailuresToTheRaiser) {
    const Subscription cancelled = event_.Subscribe([]() -> Task<> { throw OperationCanceledException(); });
    const auto raise = event_.RaiseCollectingFailuresAsync("in turn");
    EXPECT_EQ(heard_, "");
    slow_.TrySetCompleted();

    const std::vector<std::exception_ptr> failures = Await(raise);
    EXPECT_EQ(heard_, "in turn");
    // Two handlers failed, but a cancellation is not reported as a failure.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(MessageOf(failures[0]), "broken");
}

TEST_F(AwaitableEventTest, RaisedTogetherItWaitsForAllAndPassesAFailureOn) {
    const auto raise = event_.RaiseTogetherAsync("now");
    EXPECT_EQ(heard_, "now");
    EXPECT_FALSE(raise.IsCompleted());

    slow_.TrySetCompleted();

    EXPECT_THROWS(Await(raise), Exception, "broken");
}

} // namespace
} // namespace Quillmark
