#pragma once

#include "foundation/lifecycle/ILoadOnStartUp.h"
#include "framework/events/Subscription.h"
#include "framework/support/Prelude.h"

#include <memory>

namespace Korvid {

class GeolocationService;
class IAuthenticationManager;

/// Stops the tracking and the geofences when the user signs out, and forgets the stored regions with the user's data.
/// Lives as long as the application. UI thread.
class GeolocationConnections final : public ILoadOnStartUp {
public:
    GeolocationConnections(std::shared_ptr<IAuthenticationManager> authentication,
                           std::shared_ptr<GeolocationService> geolocation);

private:
    Subscriptions subscriptions_;
};

} // namespace Korvid
