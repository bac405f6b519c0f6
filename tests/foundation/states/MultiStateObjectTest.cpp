/*
 * Sends a door through small states to show how operations, switches and disposal affect one
 * another. The door hands each PassAsync to its current state, which answers, waits for the next
 * state, or switches and has the call run again there. States and tests append to the Trace list
 * of the shared owner, so one comparison shows what ran and in which order. Delays pass only when
 * a test advances ManualTimers.
 */
#include "foundation/states/MultiStateObject.h"

#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

class DoorState;

class IDoor : public IMultiStateObject<DoorState, IDoor> {
public:
    QStringList Trace;
};

class DoorState : public StateBase<DoorState, IDoor> {
public:
    using StateBase::StateBase;
    // The answer of a state that cannot serve the call itself: the operation waits and is run on
    // the state that comes next. Locked, Open's opposite, and Opening keep this default.
    virtual Task<QString> PassAsync(CancellationToken token) { return WaitForNextStateAsync<QString>(token); }
};

template <class State>
DoorState::Factory To() {
    // The state is built only when the factory is called, so a test can name a state before its
    // owner exists.
    return [](IDoor& door) { return std::make_shared<State>(door); };
}

struct Locked : DoorState {
    using DoorState::DoorState;
};

struct Open : DoorState {
    using DoorState::DoorState;
    Task<QString> PassAsync(CancellationToken) override { co_return u"passed"_s; }
};

struct Closed : DoorState {
    using DoorState::DoorState;
    Task<QString> PassAsync(CancellationToken token) override {
        Owner().Trace.append("closed");
        return SwitchStateAndRerunMethodInNewStateAsync<QString>(To<Open>(), token);
    }
};

/// Takes eleven seconds, and pays no heed to its token.
struct Opening : DoorState {
    using DoorState::DoorState;
    // The returned factory names the state that follows, so a switch to Opening ends in Open
    // without a second request. The delay is one second longer than the limit after which a slow
    // switch is logged.
    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken) override {
        co_await Delay(11s);
        Owner().Trace.append("opened");
        co_return To<Open>();
    }
};

struct Slow : DoorState {
    using DoorState::DoorState;
    Task<QString> PassAsync(CancellationToken) override {
        co_await Delay(1s);
        Owner().Trace.append("slow");
        co_return u"slowly"_s;
    }
};

struct TimingOut : DoorState {
    using DoorState::DoorState;
    Task<QString> PassAsync(CancellationToken) override {
        Owner().Trace.append("tried");
        co_await Yield();
        // No switch is under way when this is thrown, so it must not be taken for the cancellation
        // that leaving a state brings.
        throw OperationCanceledException("timed out");
    }
};

class Door : public MultiStateObject<DoorState, IDoor, ObservableObject> {
public:
    explicit Door(Factory initial) { SetInitialState(std::move(initial)); }
    using MultiStateObject::SetInitialState;

    Task<QString> PassAsync() {
        return RunStateAgnosticAsync([](DoorState& state, auto token) { return state.PassAsync(token); });
    }

    Factory Fallback;

private:
    // While Fallback is empty the base class decides, and the error then reaches the caller of the
    // switch. With a fallback set, the switch goes on to that state instead.
    Factory HandleStateInitializationException(std::exception_ptr error) override {
        return Fallback ? Fallback : MultiStateObject::HandleStateInitializationException(error);
    }
};

TEST(MultiStateObject, RunsAnOperationAgainOnTheStateItSwitchedTo) {
    const auto door = Make<Door>(To<Closed>());
    const auto closed = door->CurrentState();
    // Property changes go into the same list as the calls of the states, so the order also shows
    // that "closed" was recorded before the switch was announced.
    const Subscription names = door->PropertyChanged.Subscribe([&](QString name) { door->Trace.append(name); });

    EXPECT_EQ(Await(door->PassAsync()), "passed");
    EXPECT_EQ(door->Trace, (QStringList{"closed", "CurrentState"}));
    EXPECT_TRUE(closed->IsDisposed());
    EXPECT_THROWS(door->SetInitialState(To<Open>()), InvalidOperationException, "can be called only once");
}

TEST(MultiStateObject, OperationsWaitForAChainedSwitchAndASlowOneIsLogged) {
    ManualTimers timers;
    const LogCapture log;
    const auto door = Make<Door>(To<Locked>());
    // This call starts in Locked and the later one during the switch; both must end in Open, since
    // Locked and Opening only wait.
    const auto early = door->PassAsync();
    const auto opening = door->SwitchStateAsync(To<Opening>());
    const auto late = door->PassAsync();
    const auto locked = door->RunStateLockedAsync([&] { door->Trace.append("locked run"); });

    // One millisecond short of ten seconds nothing may be logged. The minute after it covers both
    // the limit and the eleven seconds that Opening takes.
    timers.Advance(9999ms);
    EXPECT_FALSE(early.IsCompleted() || late.IsCompleted() || opening.IsCompleted());
    EXPECT_EQ(log.Text(LogLevel::Fatal), "");
    timers.Advance(1min);
    EXPECT_EQ(Await(early), "passed");
    EXPECT_EQ(Await(late), "passed");
    EXPECT_EQ(door->Trace, (QStringList{"opened", "locked run"}));
    EXPECT_EQ(log.Text(LogLevel::Fatal), "State could not be changed within 10 seconds! Previous state: Locked, "
                                         "current state: Opening, may be blocked.");
    const std::vector<LogEntry> entries = log.Entries();
    const auto fatal = std::ranges::find(entries, LogLevel::Fatal, &LogEntry::Level);
    ASSERT_NE(fatal, entries.end());
    EXPECT_EQ(fatal->CallSite.Member, "SwitchStateAsync");
}

TEST(MultiStateObject, ACancellationWithoutASwitchReachesTheCaller) {
    const auto door = Make<Door>(To<TimingOut>());
    EXPECT_THROWS(Await(door->PassAsync()), OperationCanceledException, "timed out");
    EXPECT_EQ(door->Trace, QStringList{"tried"});
}

TEST(MultiStateObject, AStateThatWasLeftWhileItsRequestWaitedDoesNotSwitch) {
    ManualTimers timers;
    const auto door = Make<Door>(To<Opening>());
    // The request is made on the Opening state itself while its entry action still runs. After 11
    // seconds that action leads to Open, so the request comes from a state already left: it
    // completes, but the door does not become Locked.
    const auto request = door->CurrentState()->SwitchStateAsync(To<Locked>());
    timers.Advance(11s);
    Await(request);
    EXPECT_TRUE(std::dynamic_pointer_cast<Open>(door->CurrentState()));
}

TEST(MultiStateObject, AFailingFactoryFailsTheSwitchOrLeadsToTheFallback) {
    const auto door = Make<Door>(To<Locked>());
    const Door::Factory broken = [](IDoor&) -> std::shared_ptr<DoorState> { throw IOException("jammed"); };
    EXPECT_THROWS(Await(door->SwitchStateAsync(broken)), IOException, "jammed");
    door->Fallback = To<Open>();
    // The same factory still throws, but the switch now succeeds and ends in Open.
    Await(door->SwitchStateAsync(broken));
    EXPECT_EQ(Await(door->PassAsync()), "passed");
}

TEST(MultiStateObject, DisposingEndsWaitingOperationsWithTheDefault) {
    const auto door = Make<Door>(To<Locked>());
    const auto waiting = door->PassAsync();
    door->Dispose();
    // The waiting call completes with an empty QString rather than an exception, so callers need
    // no handler for disposal.
    EXPECT_EQ(Await(waiting), QString());
    EXPECT_THROW(door->Dispose(), ObjectDisposedException);
}

TEST(MultiStateObject, ALeftStateFinishesItsOperationButDoesNotOutliveTheOwner) {
    ManualTimers timers;
    auto door = Make<Door>(To<Slow>());
    const std::weak_ptr slow = door->CurrentState();
    const auto finished = door->PassAsync();
    // The first Slow is left in the middle of its one-second delay, and its operation must still
    // return its own result.
    Await(door->SwitchStateAsync(To<Slow>()));
    timers.Advance(1s);
    EXPECT_EQ(Await(finished), "slowly");
    // Only a weak pointer was kept, so this shows that nothing holds the left state once its
    // operation has finished.
    EXPECT_TRUE(slow.expired());

    const auto abandoned = door->PassAsync();
    const auto opening = door->SwitchStateAsync(To<Opening>());
    // Releasing the door cancels the running operation and the switch, although neither Slow nor
    // Opening looks at its token.
    door.reset();
    timers.Advance(1min);
    EXPECT_TRUE(abandoned.IsCanceled());
    EXPECT_TRUE(opening.IsCanceled());
}

} // namespace
} // namespace Korvid
