/*
 * Pins down how a change of the network state is reported and when it leads to a connectivity
 * check. Force sets the state, Connectivity tells its subscribers, and ConnectivityCheckHelper
 * runs its callback on a timer, when the Internet returns and when the application resumes.
 * ManualTimers stands in for real time.
 */
#include "platform/connectivity/Connectivity.h"

#include "platform/connectivity/ConnectivityCheckHelper.h"
#include "support/core/ManualTimers.h"

#include <gmock/gmock.h>

#include <thread>

namespace Korvid {

TEST(Connectivity, ReportsChangesOnceAndTakesAnUnknownStateForOnline) {
    Connectivity connectivity;
    connectivity.Force(NetworkAccess::Local);
    std::vector<NetworkAccess> changes;
    const Subscription listening = connectivity.ConnectivityChanged.Subscribe(
        [&](const ConnectivityChangedEventArgs& change) { changes.push_back(change.NetworkAccess); });

    // The state was Local, so the first None is a change. The second is not reported, and Unknown
    // arrives as Internet: three calls, two changes.
    for (const auto access : {NetworkAccess::None, NetworkAccess::None, NetworkAccess::Unknown})
        connectivity.Force(access);
    EXPECT_THAT(changes, testing::ElementsAre(NetworkAccess::None, NetworkAccess::Internet));
    EXPECT_EQ(connectivity.NetworkAccess(), NetworkAccess::Internet);
}

TEST(ConnectivityCheckHelper, ChecksPeriodicallyAndWhenTheInternetReturns) {
    ManualTimers timers;
    Connectivity connectivity;
    int checks = 0;
    auto helper = std::make_unique<ConnectivityCheckHelper>(connectivity, [&] {
        ++checks;
        return Task<>();
    });

    helper->StartChecking(true);
    timers.Advance(89s);
    EXPECT_EQ(checks, 2);
    // Starting again with false makes no check at once and ends the earlier rhythm; the next check
    // is due after 120 seconds. ConstrainedInternet does not count as the Internet's return.
    helper->StartChecking(false);
    timers.Advance(119s);
    connectivity.Force(NetworkAccess::Local);
    connectivity.Force(NetworkAccess::ConstrainedInternet);
    EXPECT_EQ(checks, 2);
    // The last second of the period, the Internet and the resumption add one check each: 2 + 3 =
    // 5.
    timers.Advance(1s);
    connectivity.Force(NetworkAccess::Internet);
    helper->NotifyApplicationResumed();
    EXPECT_EQ(checks, 5);

    // Neither the subscription nor the timer may outlive the helper.
    helper.reset();
    connectivity.Force(NetworkAccess::None);
    connectivity.Force(NetworkAccess::Internet);
    timers.Advance(1h);
    EXPECT_EQ(checks, 5);
}

TEST(ConnectivityDeathTest, AnyThreadMayAskButOnlyItsOwnMayChangeIt) {
    Connectivity connectivity;
    connectivity.Force(NetworkAccess::None);
    NetworkAccess seen = NetworkAccess::Internet;
    std::thread([&] { seen = connectivity.NetworkAccess(); }).join();
    EXPECT_EQ(seen, NetworkAccess::None);
    EXPECT_DEATH(std::thread([&] { connectivity.Force(NetworkAccess::Internet); }).join(), "outside its own thread");
}

} // namespace Korvid
