#pragma once

#include "foundation/lifecycle/ILoadOnStartUp.h"
#include "framework/events/Subscription.h"
#include "framework/support/Prelude.h"

#include <memory>

namespace Korvid {

class CustomizationPackageManager;
class GeolocationService;
class IAuthenticationManager;

/// Stops the tracking and the geofences when the user signs out, forgets the stored regions with the user's data, and
/// lets the geolocation know while a package's scripts start. Lives as long as the application. UI thread.
class GeolocationConnections final : public ILoadOnStartUp {
public:
    GeolocationConnections(std::shared_ptr<IAuthenticationManager> authentication,
                           std::shared_ptr<GeolocationService> geolocation,
                           std::shared_ptr<CustomizationPackageManager> packages);

private:
    Subscriptions subscriptions_;
};

} // namespace Korvid
