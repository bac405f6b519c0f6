#pragma once

namespace Korvid {

class IConnectivity;

enum class NetworkState { Online, Offline };

/// Online only with full access to the internet.
NetworkState GetNetworkState(const IConnectivity& connectivity);

} // namespace Korvid
