#include "foundation/async/AsyncAutoResetEvent.h"
#include "foundation/async/CancellationExtensions.h"
#include "foundation/async/StateRecognition.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

TEST(AsyncAutoResetEvent, ASignalAfterATimedOutWaitIsKeptForOneLaterWait) {
    ManualTimers timers;
    const LogCapture log;
    AsyncAutoResetEvent event;
    auto timedOut = event.WaitAsync(100ms);
    auto patient = event.WaitAsync();
    timers.Advance(100ms);
    EXPECT_TRUE(timedOut.IsCanceled());
    EXPECT_FALSE(patient.IsCompleted()) << "another wait's limit ends this one too";
    event.Set();
    EXPECT_TRUE(patient.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("CancellationToken with identifier: 'AsyncAutoResetEvent' was cancelled."));

    event.Set();
    EXPECT_TRUE(event.WaitAsync().IsCompletedSuccessfully());

    auto first = event.WaitAsync(1s);
    auto second = event.WaitAsync();
    EXPECT_FALSE(first.IsCompleted());
    event.Set();
    EXPECT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully());
    EXPECT_FALSE(event.WaitAsync().IsCompleted());
    EXPECT_TRUE(timers.PendingDelays().empty());
}

TEST(CancellationExtensions, TheStackIsLoggedAlsoWhenACallbackFails) {
    const LogCapture log;
    const CancellationSource source;
    const auto registration = RegisterWithIdentifier(source.Token(), "upload", [] { throw IOException("callback"); });

    EXPECT_THROWS(CancelWithStack(source), IOException, "callback");

    EXPECT_TRUE(log.Contains(LogLevel::Trace, "Cancellation triggered: \n   at "));
}

TEST(StateRecognition, RemembersOnlyTheLastAssignment) {
    StateRecognition state(1);
    state.SetValue(2);
    EXPECT_TRUE(state.HasChanged());
    state.SetValue(2);
    EXPECT_FALSE(state.HasChanged());
}

} // namespace
} // namespace Korvid
