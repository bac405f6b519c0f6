/*
 * Maps what Qt's network information reports to an access level and a connection profile, and
 * raises an event when either changes. Qt's signals, the constructor and Force all lead to
 * Refresh, which works out the whole state anew. With no backend and nothing forced, the result is
 * Internet with an Unknown profile.
 */
#include "platform/connectivity/Connectivity.h"

#include <QNetworkInformation>

namespace Korvid {
namespace {

NetworkAccess AccessOf(const QNetworkInformation& network) {
    using enum QNetworkInformation::Reachability;
    if (network.reachability() == Disconnected)
        return NetworkAccess::None;
    // Tested before Online, so a connection that is Online behind a portal gives
    // ConstrainedInternet rather than Internet.
    if (network.isBehindCaptivePortal())
        return NetworkAccess::ConstrainedInternet;
    if (network.reachability() == Unknown)
        return NetworkAccess::Unknown;
    return network.reachability() == Online ? NetworkAccess::Internet : NetworkAccess::Local;
}

ConnectionProfile ProfileOf(const QNetworkInformation& network) {
    switch (network.transportMedium()) {
    case QNetworkInformation::TransportMedium::Bluetooth:
        return ConnectionProfile::Bluetooth;
    case QNetworkInformation::TransportMedium::Cellular:
        return ConnectionProfile::Cellular;
    case QNetworkInformation::TransportMedium::Ethernet:
        return ConnectionProfile::Ethernet;
    case QNetworkInformation::TransportMedium::WiFi:
        return ConnectionProfile::WiFi;
    default:
        return ConnectionProfile::Unknown;
    }
}

} // namespace

Connectivity::Connectivity() {
    if (QNetworkInformation::loadDefaultBackend()) {
        const auto follow = [this](auto signal) {
            QObject::connect(QNetworkInformation::instance(), signal, &connections_, [this] { Refresh(); });
        };
        follow(&QNetworkInformation::reachabilityChanged);
        follow(&QNetworkInformation::isBehindCaptivePortalChanged);
        follow(&QNetworkInformation::transportMediumChanged);
    }
    Refresh();
}

void Connectivity::Force(std::optional<Korvid::NetworkAccess> access) {
    forced_ = access;
    Refresh();
}

void Connectivity::Refresh() {
    thread_.Check();
    using enum Korvid::NetworkAccess;
    const QNetworkInformation* network = QNetworkInformation::instance();
    ConnectivityChangedEventArgs state{forced_.value_or(network ? AccessOf(*network) : Unknown)};
    // Done before the comparison below, so going from Unknown to Online over the same medium
    // raises nothing.
    if (state.NetworkAccess == Unknown)
        state.NetworkAccess = Internet;
    if (state.NetworkAccess != None)
        state.ConnectionProfiles = {network ? ProfileOf(*network) : ConnectionProfile::Unknown};

    // Both stored values change before the event is raised, so a handler that asks NetworkAccess()
    // gets the new one.
    access_ = state.NetworkAccess;
    if (std::exchange(state_, state) != state)
        ConnectivityChanged.Raise(state);
}

} // namespace Korvid
