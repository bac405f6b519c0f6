#pragma once

#include "auth/states/NetworkState.h"
#include "framework/events/Subscription.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QUrl>

#include <functional>

namespace Korvid {

class IConnectivity;
class IHttpClientProvider;

/// Waits for the network to go away (offline mode) or to come back, and then runs an action once. Coming back, it
/// first pings the authentication service, so that the action finds it awake; the action runs whatever the pings
/// answer. Belongs to the UI thread, on which the connectivity changes arrive; it ends with its state.
class ConnectivityChecker final : public LifetimeBound {
public:
    static constexpr int PingAttempts = 5;
    static constexpr std::chrono::milliseconds PingTimeout{1000};

    struct Options {
        bool OfflineMode = false;
        std::function<void()> Action;
        std::chrono::milliseconds PingDelay{0};
        /// None for no ping.
        QUrl PingUrl = {};
    };

    ConnectivityChecker(IConnectivity& connectivity, IHttpClientProvider& http, Options options);

private:
    void OnConnectivityChanged();
    Task<> PingAndActAsync();
    Task<bool> PingOnceAsync();

    IHttpClientProvider& http_;
    IConnectivity& connectivity_;
    const Options options_;
    bool reached_ = false;
    Subscription subscription_;
    ThreadAffinity thread_;
};

} // namespace Korvid
