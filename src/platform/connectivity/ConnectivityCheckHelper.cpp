/*
 * Runs the owner's check callback at a fixed period and whenever a connectivity event reports
 * Internet. StartChecking replaces the countdown, while event and resume checks do not reset it.
 * Until StartChecking is called there are no periodic checks.
 */
#include "platform/connectivity/ConnectivityCheckHelper.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/Timers.h"
#include "platform/connectivity/IConnectivity.h"

namespace Korvid {

ConnectivityCheckHelper::ConnectivityCheckHelper(const IConnectivity& connectivity,
                                                 std::function<Task<>()> onCheckStatus)
    : onCheckStatus_(std::move(onCheckStatus)),
      connectivityChanged_(connectivity.ConnectivityChanged.Subscribe([this](const ConnectivityChangedEventArgs& now) {
          if (now.NetworkAccess == NetworkAccess::Internet)
              Check();
      })) {}

ConnectivityCheckHelper::~ConnectivityCheckHelper() {
    Log::LogInfo("Dispose");
    connectivityChanged_ = {};
    timer_.Cancel();
    Log::LogInfo("Dispose");
}

void ConnectivityCheckHelper::StartChecking(bool serviceUnavailable) {
    thread_.Check();
    // The running loop holds the old token, so cancelling it keeps two countdowns from running
    // side by side; the next loop needs a fresh source.
    std::exchange(timer_, {}).Cancel();
    Detach(TickAsync(serviceUnavailable ? TimeSpanServiceUnavailable : TimeSpanDefault, timer_.Token()));
}

Task<> ConnectivityCheckHelper::TickAsync(std::chrono::seconds period, CancellationToken token) {
    // A check may restart the countdown or destroy this object; both cancel the token.
    while (!token.IsCancellationRequested()) {
        co_await Delay(period, token);
        // Stops a countdown cancelled during the wait before it reaches Check, as this object may
        // be gone by then.
        token.ThrowIfCancellationRequested();
        Check();
    }
}

void ConnectivityCheckHelper::Check() {
    Detach(Executor::Ui()->InvokeAsync(onCheckStatus_));
}

} // namespace Korvid
