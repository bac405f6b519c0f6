/*
 * Drives BackgroundJobScheduler with a hand-moved clock, once with its own timer and once with a
 * system trigger that may accept, refuse or deny. A tick or a call of Fire raises Activated, the
 * fixture passes the activation back to RunAsync, and that runs the scripted trigger until the
 * test releases it. While a run is open no other activation starts, so tests must complete Release
 * before they expect the next one. After completing it they advance the clock by nothing, which
 * lets the waiting work finish.
 */
#include "platform/background/BackgroundJobScheduler.h"

#include "platform/background/ISystemBackgroundTrigger.h"
#include "platform/connectivity/IConnectivity.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

// A trigger whose runs last until the test completes Release, or fail at once when Failure is set.
class ScriptedTrigger final : public IScheduleServiceTrigger {
public:
    Task<> RunAsync(CancellationToken token) override {
        // The token is kept before the failure check, so a failing run is recorded too.
        Tokens.push_back(token);
        if (Failure)
            throw InvalidOperationException(Failure);
        // The token is not watched here: cancelling marks it but does not end the run.
        co_await Release.GetTask();
    }

    std::vector<CancellationToken> Tokens;
    const char* Failure = nullptr;
    TaskCompletionSource<> Release;
};

class FixedConnectivity final : public IConnectivity {
public:
    // Inside the class the function's name hides the type of the same name, so the type has to be
    // qualified.
    Korvid::NetworkAccess NetworkAccess() const override { return Access; }
    Korvid::NetworkAccess Access = Korvid::NetworkAccess::Internet;
};

/// A scheduler whose activations are run at once, as the application does.
class BackgroundScheduling : public testing::Test {
protected:
    BackgroundScheduling() {
        subscription_ = scheduler_.Activated.Subscribe([this](const std::shared_ptr<BackgroundActivation>& activation) {
            Activations.push_back(activation);
            // The run is started and not awaited. It stays open while the test moves the clock.
            scheduler_.RunAsync(activation);
        });
    }

    // Declared first, so that the manual clock is in place before the scheduler is built and
    // outlives it.
    ManualTimers timers_;
    const std::shared_ptr<ScriptedTrigger> trigger_ = std::make_shared<ScriptedTrigger>();
    const std::shared_ptr<FixedConnectivity> network_ = std::make_shared<FixedConnectivity>();
    BackgroundJobScheduler scheduler_{trigger_, network_};
    std::vector<std::shared_ptr<BackgroundActivation>> Activations;
    // Declared last and so destroyed first: the callback cannot reach the list or the scheduler
    // once they are gone.
    Subscription subscription_;
};

TEST_F(BackgroundScheduling, FiresEveryQuarterOfAnHourWhileTheUserIsAwayAndOnline) {
    AwaitCompletion(scheduler_.RegisterAsync());
    timers_.Advance(15min);
    EXPECT_TRUE(Activations.empty()) << "The user is there.";

    scheduler_.SetUserPresent(false);
    network_->Access = NetworkAccess::None;
    timers_.Advance(15min);
    EXPECT_TRUE(Activations.empty()) << "Offline.";

    // A missed tick is not made up for. Ticks fall 15, 30 and 45 minutes after registering. Being
    // online again at minute 30 brings nothing at minute 44, and the activation comes at 45.
    network_->Access = NetworkAccess::Internet;
    timers_.Advance(14min);
    EXPECT_TRUE(Activations.empty());
    timers_.Advance(1min);
    ASSERT_EQ(Activations.size(), 1u);
    EXPECT_EQ(trigger_->Tokens.size(), 1u);

    // Minute 60 passes with the first run still open, so its tick is dropped. The one at minute 75
    // starts the second run.
    timers_.Advance(15min);
    EXPECT_EQ(Activations.size(), 1u) << "Not while the last run goes on.";
    trigger_->Release.SetCompleted();
    // Advancing by nothing runs what the release made ready without bringing the next tick nearer.
    timers_.Advance(0ms);
    EXPECT_TRUE(Activations[0]->IsCompleted());
    timers_.Advance(15min);
    EXPECT_EQ(Activations.size(), 2u);
}

TEST_F(BackgroundScheduling, ARegistrationReplacesTheEarlierOneAndCancellingReachesTheWork) {
    scheduler_.SetUserPresent(false);
    AwaitCompletion(scheduler_.RegisterAsync());
    timers_.Advance(10min);
    AwaitCompletion(scheduler_.RegisterAsync());
    // This is minute 15, when the first registration would have fired. The second was made at
    // minute 10, so its quarter ends at minute 25.
    timers_.Advance(5min);
    EXPECT_TRUE(Activations.empty()) << "The second registration starts the quarter anew.";
    timers_.Advance(10min);
    ASSERT_EQ(Activations.size(), 1u);

    Activations[0]->Cancel();

    EXPECT_TRUE(trigger_->Tokens[0].IsCancellationRequested());
    // Cancelling alone does not end the scripted run, so it is released before the fixture goes
    // away.
    trigger_->Release.SetCompleted();
    timers_.Advance(0ms);
}

TEST_F(BackgroundScheduling, AFailingRunIsLoggedAndStillCompletes) {
    const LogCapture log;
    trigger_->Failure = "The hub server is gone";
    // Made by hand: RunAsync needs neither a registration nor a tick.
    const auto activation = std::make_shared<BackgroundActivation>();

    scheduler_.RunAsync(activation);
    timers_.Advance(0ms);

    EXPECT_TRUE(activation->IsCompleted());
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"It will be logged and ignored"_s)) << log.Text().toStdString();
    EXPECT_TRUE(log.Contains(u"The hub server is gone"_s));
}

/// The system's side, which takes the trigger unless it is told to refuse.
class RecordingSystemTrigger final : public ISystemBackgroundTrigger {
public:
    Task<> RegisterAsync(std::chrono::minutes interval) override {
        // Recorded before the refusal, so Calls also shows the attempts that failed.
        Calls << Format("register every {} minutes", interval.count());
        if (Refusal)
            std::rethrow_exception(Refusal);
        // This makes the function a coroutine, so a refusal arrives through the task when it is
        // awaited and is not thrown by the call itself.
        co_return;
    }
    Task<> UnregisterAsync() override {
        Calls << u"unregister"_s;
        if (Refusal)
            std::rethrow_exception(Refusal);
        co_return;
    }

    QStringList Calls;
    // Holds an exception of whatever type the test picks, because the scheduler reacts differently
    // to different types. Null means that the system accepts.
    std::exception_ptr Refusal;
};

class SystemBackgroundScheduling : public testing::Test {
protected:
    SystemBackgroundScheduling() {
        subscription_ = scheduler_.Activated.Subscribe([this](const std::shared_ptr<BackgroundActivation>& activation) {
            Activations.push_back(activation);
            scheduler_.RunAsync(activation);
        });
        // The user is away from the start, so a missing activation in these tests has another
        // cause unless a test brings the user back.
        scheduler_.SetUserPresent(false);
    }

    ManualTimers timers_;
    const std::shared_ptr<ScriptedTrigger> trigger_ = std::make_shared<ScriptedTrigger>();
    const std::shared_ptr<RecordingSystemTrigger> system_ = std::make_shared<RecordingSystemTrigger>();
    // No connectivity is given, and activations are expected all the same.
    BackgroundJobScheduler scheduler_{trigger_, nullptr, system_};
    std::vector<std::shared_ptr<BackgroundActivation>> Activations;
    Subscription subscription_;
};

TEST_F(SystemBackgroundScheduling, TheSystemTakesTheTriggerAndFiresIt) {
    const LogCapture log;
    AwaitCompletion(scheduler_.RegisterAsync());
    timers_.Advance(45min);
    EXPECT_TRUE(Activations.empty()) << "The system fires it, not a timer of the process.";
    EXPECT_THAT(system_->Calls, testing::ElementsAre(u"register every 15 minutes"_s));
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"Registered the background task 'BackgroundTask' with the system"_s));

    // Fire raises Activated before it returns, so the list already holds the activation that it
    // answers. It answers null when it starts nothing.
    const std::shared_ptr<BackgroundActivation> activation = scheduler_.Fire();
    ASSERT_THAT(Activations, testing::ElementsAre(activation));
    EXPECT_EQ(scheduler_.Fire(), nullptr) << "Not while the last run goes on.";

    trigger_->Release.SetCompleted();
    timers_.Advance(0ms);
    EXPECT_TRUE(activation->IsCompleted());
    scheduler_.SetUserPresent(true);
    EXPECT_EQ(scheduler_.Fire(), nullptr) << "The user is there.";
    EXPECT_EQ(Activations.size(), 1u);
}

TEST_F(SystemBackgroundScheduling, WhereTheSystemRefusesTheTriggerStaysInTheProcess) {
    // Both refusals leave the scheduler's own timer in charge; they differ in the log. A system
    // without the feature is normal and noted as information, while another failure is an error.
    const struct {
        std::exception_ptr Refusal;
        LogLevel Level;
        const char* Logged;
    } cases[] = {
        {std::make_exception_ptr(NotSupportedException(u"There is no service manager."_s)), LogLevel::Info,
         "There is no service manager. The background task runs only while the application does."},
        {std::make_exception_ptr(IOException(u"The unit is masked."_s)), LogLevel::Error,
         "The system did not take the background task"},
    };
    for (const auto& [refusal, level, logged] : cases) {
        // A new capture for each case, so that the lines of the first cannot satisfy the second.
        const LogCapture log;
        system_->Refusal = refusal;
        AwaitCompletion(scheduler_.RegisterAsync());
        EXPECT_TRUE(log.Contains(level, QString::fromUtf8(logged))) << log.Text().toStdString();

        // The list grows over the cases, from 0 to 1 and then from 1 to 2, so the check compares
        // with the count before the tick.
        const size_t before = Activations.size();
        timers_.Advance(15min);
        ASSERT_EQ(Activations.size(), before + 1) << logged;
        trigger_->Release.SetCompleted();
        timers_.Advance(0ms);
        // The next case needs a Release that is not yet completed, or its run would not stay open
        // until the test ends it.
        trigger_->Release = {};
    }
}

TEST_F(SystemBackgroundScheduling, WhereTheSystemDeniesTheBackgroundThereIsNoTrigger) {
    const LogCapture log;
    // A denial is neither of the two refusals above: it is a decision against background work, so
    // the timer of the process must not step in.
    system_->Refusal = std::make_exception_ptr(BackgroundAccessDeniedException(
        u"org.freedesktop.systemd1.UnitMasked"_s, u"Unit tambrel-background.timer is masked."_s));

    AwaitCompletion(scheduler_.RegisterAsync());
    // Three quarters of an hour, in which a timer of the process would have fired.
    timers_.Advance(45min);

    EXPECT_TRUE(Activations.empty()) << "No timer of the process stands in for the user's choice.";
    EXPECT_TRUE(
        log.Contains(LogLevel::Warn, u"Background access denied. Status: org.freedesktop.systemd1.UnitMasked"_s))
        << log.Text().toStdString();
    EXPECT_FALSE(log.Contains(LogLevel::Error, u""_s));
}

TEST_F(SystemBackgroundScheduling, UnregisteringWithdrawsTheTriggerAndCancelsTheRun) {
    AwaitCompletion(scheduler_.RegisterAsync());
    const std::shared_ptr<BackgroundActivation> activation = scheduler_.Fire();
    ASSERT_NE(activation, nullptr);

    AwaitCompletion(scheduler_.UnregisterAsync());

    EXPECT_THAT(system_->Calls, testing::ElementsAre(u"register every 15 minutes"_s, u"unregister"_s));
    EXPECT_TRUE(trigger_->Tokens[0].IsCancellationRequested());

    // Where the system has refused, the timer of the process goes too, and a failure is only logged.
    const LogCapture log;
    // From here both calls fail: registering falls back to the timer of the process, and
    // unregistering has to stop that timer although the system reports an error.
    system_->Refusal = std::make_exception_ptr(IOException(u"The manager is gone."_s));
    AwaitCompletion(scheduler_.RegisterAsync());
    AwaitCompletion(scheduler_.UnregisterAsync());
    // The first run must be over before the clock moves. Otherwise the open run would hold back
    // new activations, and the check could not tell whether the timer is gone.
    trigger_->Release.SetCompleted();
    timers_.Advance(30min);
    // The one activation is from the call of Fire at the start.
    EXPECT_EQ(Activations.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"The background task could not be unregistered."_s));
    EXPECT_TRUE(log.Contains(u"The manager is gone."_s));
}

} // namespace
} // namespace Korvid
