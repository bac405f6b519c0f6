#pragma once

#include "framework/events/Event.h"

#include <QList>

namespace Korvid {

enum class NetworkAccess { Unknown, None, Local, ConstrainedInternet, Internet };

enum class ConnectionProfile { Unknown, Bluetooth, Cellular, Ethernet, WiFi };

struct ConnectivityChangedEventArgs {
    friend bool operator==(const ConnectivityChangedEventArgs&, const ConnectivityChangedEventArgs&) = default;

    Korvid::NetworkAccess NetworkAccess = Korvid::NetworkAccess::Unknown;
    QList<ConnectionProfile> ConnectionProfiles = {};
};

/// What the device can reach. Any thread may ask; the event is raised on the UI thread.
class IConnectivity {
public:
    virtual ~IConnectivity() = default;

    /// Never `Unknown`: a device that cannot tell counts as online, since only a request can find out.
    virtual Korvid::NetworkAccess NetworkAccess() const = 0;

    Event<ConnectivityChangedEventArgs> ConnectivityChanged;
};

} // namespace Korvid
