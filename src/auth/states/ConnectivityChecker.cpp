/*
 * Lets the first connectivity change in the awaited direction through and ignores the rest. Going
 * offline runs the action directly in the change callback, while coming online starts a detached
 * round of HEAD requests that ends with the action. The constructor only subscribes and does not
 * look at the present state, so a network that is already as awaited triggers nothing until a
 * change is reported.
 */
#include "auth/states/ConnectivityChecker.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Timers.h"
#include "platform/connectivity/IConnectivity.h"
#include "platform/http/IHttpClientProvider.h"

namespace Korvid {

// Only full internet access counts as online; any other level of access is treated as offline.
NetworkState GetNetworkState(const IConnectivity& connectivity) {
    return connectivity.NetworkAccess() == NetworkAccess::Internet ? NetworkState::Online : NetworkState::Offline;
}

ConnectivityChecker::ConnectivityChecker(IConnectivity& connectivity, IHttpClientProvider& http, Options options)
    : http_(http), connectivity_(connectivity), options_(std::move(options)) {
    // Subscribed in the body, when all members are constructed, because the callback reads the
    // options and reached_.
    subscription_ = connectivity_.ConnectivityChanged.Subscribe([this] { OnConnectivityChanged(); });
}

void ConnectivityChecker::OnConnectivityChanged() {
    thread_.Check();
    const NetworkState awaited = options_.OfflineMode ? NetworkState::Offline : NetworkState::Online;
    // A change in the other direction leaves reached_ false, so the checker keeps waiting.
    if (reached_ || GetNetworkState(connectivity_) != awaited)
        return;
    // One action per checker: a second change while the pings run must not start another round.
    reached_ = true;
    if (options_.OfflineMode) {
        Log::LogInfo("ConnectivityChecker: lost network connection, execute actionOnNetworkStateReached.");
        options_.Action();
        return;
    }
    Log::LogInfo("ConnectivityChecker: network connection seems to be restored, try a ping.");
    Detach(PingAndActAsync());
}

Task<> ConnectivityChecker::PingAndActAsync() {
    // With an empty address the loop is skipped and the action runs at once.
    if (!options_.PingUrl.isEmpty()) {
        for (int attempt = 1;; ++attempt) {
            if (co_await PingOnceAsync()) {
                Log::LogInfo("ConnectivityChecker: ping was successful.");
                break;
            }
            // The pause comes before the count is checked, so it also follows the last failed
            // ping. With a pause of 1000 ms and five pings that each use up their 1000 ms timeout,
            // the action runs after roughly 10 seconds.
            co_await Delay(options_.PingDelay);
            if (attempt == PingAttempts) {
                Log::LogInfo("ConnectivityChecker: ping was not successful, we continue anyways.");
                break;
            }
        }
    }
    options_.Action();
}

Task<bool> ConnectivityChecker::PingOnceAsync() {
    try {
        const std::shared_ptr<IHttpClient> client = http_.GetHttpClient();
        client->SetTimeout(PingTimeout);
        // Any answer, whatever its status, shows that the service is there.
        co_await client->SendAsync(HttpRequest{.Method = "HEAD", .Uri = options_.PingUrl, .FollowRedirects = false});
        co_return true;
    } catch (...) {
        // Any exception counts as a failed ping. If one escaped, it would end the detached task
        // before the action had run.
        Log::LogErrorException(std::current_exception(), u"Exception from ping try"_s);
        co_return false;
    }
}

} // namespace Korvid
