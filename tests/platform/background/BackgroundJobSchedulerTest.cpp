#include "platform/background/BackgroundJobScheduler.h"

#include "platform/connectivity/IConnectivity.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

class ScriptedTrigger final : public IScheduleServiceTrigger {
public:
    Task<> RunAsync(CancellationToken token) override {
        Tokens.push_back(token);
        if (Failure)
            throw InvalidOperationException(Failure);
        co_await Release.GetTask();
    }

    std::vector<CancellationToken> Tokens;
    const char* Failure = nullptr;
    TaskCompletionSource<> Release;
};

class FixedConnectivity final : public IConnectivity {
public:
    Korvid::NetworkAccess NetworkAccess() const override { return Access; }
    Korvid::NetworkAccess Access = Korvid::NetworkAccess::Internet;
};

/// A scheduler whose activations are run at once, as the application does.
class BackgroundScheduling : public testing::Test {
protected:
    BackgroundScheduling() {
        subscription_ = scheduler_.Activated.Subscribe([this](const std::shared_ptr<BackgroundActivation>& activation) {
            Activations.push_back(activation);
            scheduler_.RunAsync(activation);
        });
    }

    ManualTimers timers_;
    const std::shared_ptr<ScriptedTrigger> trigger_ = std::make_shared<ScriptedTrigger>();
    const std::shared_ptr<FixedConnectivity> network_ = std::make_shared<FixedConnectivity>();
    BackgroundJobScheduler scheduler_{trigger_, network_};
    std::vector<std::shared_ptr<BackgroundActivation>> Activations;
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

    network_->Access = NetworkAccess::Internet;
    timers_.Advance(14min);
    EXPECT_TRUE(Activations.empty());
    timers_.Advance(1min);
    ASSERT_EQ(Activations.size(), 1u);
    EXPECT_EQ(trigger_->Tokens.size(), 1u);

    timers_.Advance(15min);
    EXPECT_EQ(Activations.size(), 1u) << "Not while the last run goes on.";
    trigger_->Release.SetCompleted();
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
    timers_.Advance(5min);
    EXPECT_TRUE(Activations.empty()) << "The second registration starts the quarter anew.";
    timers_.Advance(10min);
    ASSERT_EQ(Activations.size(), 1u);

    Activations[0]->Cancel();

    EXPECT_TRUE(trigger_->Tokens[0].IsCancellationRequested());
    trigger_->Release.SetCompleted();
    timers_.Advance(0ms);
}

TEST_F(BackgroundScheduling, AFailingRunIsLoggedAndStillCompletes) {
    const LogCapture log;
    trigger_->Failure = "The hub server is gone";
    const auto activation = std::make_shared<BackgroundActivation>();

    scheduler_.RunAsync(activation);
    timers_.Advance(0ms);

    EXPECT_TRUE(activation->IsCompleted());
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"It will be logged and ignored"_s)) << log.Text().toStdString();
    EXPECT_TRUE(log.Contains(u"The hub server is gone"_s));
}

} // namespace
} // namespace Korvid
