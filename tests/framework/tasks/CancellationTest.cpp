/*
 * Checks when cancellation callbacks run and when they must not. A callback lives as long as the
 * registration that Register returns, so the tests keep, drop or replace registrations around
 * Cancel and note the calls. The last test drives time limits by hand.
 */
#include "framework/tasks/Cancellation.h"

#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"

namespace Quillmark {
namespace {

TEST(Cancellation, RunsEveryRegisteredCallbackOnceDespiteAFailingOne) {
    const CancellationSource source;
    QString calls;
    const auto failing = source.Token().Register([] { throw IOException("callback"); });
    // The registration below is discarded at once, which ends it before the cancel.
    const auto kept = source.Token().Register([&] { calls += "kept "; });
    (void)source.Token().Register([&] { calls += "dropped "; });

    EXPECT_THROWS(source.Cancel(), IOException, "callback");
    // A second cancel neither repeats a callback nor throws the failure again.
    source.Cancel();
    // On a cancelled token the callback runs right inside Register.
    const auto late = source.Token().Register([&] { calls += "late"; });

    EXPECT_EQ(calls, "kept late");
}

TEST(Cancellation, ACallbackMayEndALaterRegistration) {
    const CancellationSource source;
    CancellationRegistration later;
    // Ends a registration while Cancel is still working through the callbacks, so Cancel must not
    // run from a list it took beforehand.
    const auto first = source.Token().Register([&] { later = {}; });
    later = source.Token().Register([] { ADD_FAILURE(); });
    source.Cancel();
}

TEST(Cancellation, AQueuedCallbackDiesWithItsRegistration) {
    const CancellationSource source;
    QString calls;
    const auto kept = source.Token().RegisterOnCurrentThread([&] { calls += "kept"; });
    auto dropped = source.Token().RegisterOnCurrentThread([&] { calls += "dropped"; });

    source.Cancel();
    // Cancel has already queued both callbacks, yet dropping the registration before the queue
    // runs still stops this one.
    dropped = {};
    RunQueuedWork();

    EXPECT_EQ(calls, "kept");
}

TEST(Cancellation, FollowsLinkedTokensAndTheLatestTimeLimit) {
    ManualTimers timers;
    const CancellationSource parent;
    const CancellationToken linked = CancellationSource::Linked({{}, parent.Token()}).Token();
    parent.CancelAfter(10ms);
    // Replaces the 10ms limit: at 49ms nothing is cancelled, at 50ms the linked token follows its
    // parent.
    parent.CancelAfter(50ms);

    timers.Advance(49ms);
    EXPECT_FALSE(linked.IsCancellationRequested());
    timers.Advance(1ms);
    EXPECT_THROW(linked.ThrowIfCancellationRequested(), OperationCanceledException);
}

} // namespace
} // namespace Quillmark
