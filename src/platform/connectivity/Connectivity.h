#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/connectivity/IConnectivity.h"

#include <QObject>

#include <atomic>
#include <optional>

namespace Korvid {

/// Follows the desktop's network manager. UI thread, except for `NetworkAccess`.
class Connectivity final : public IConnectivity {
public:
    Connectivity();

    Korvid::NetworkAccess NetworkAccess() const override { return access_; }

    /// Reports `access` whatever the desktop says, until it is called with none.
    void Force(std::optional<Korvid::NetworkAccess> access);

private:
    void Refresh();

    std::optional<Korvid::NetworkAccess> forced_;
    ConnectivityChangedEventArgs state_;
    std::atomic<Korvid::NetworkAccess> access_;
    QObject connections_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
