/*
 * Joins the sign-in's and the packages' events to the geolocation, all in the constructor. Each
 * handler only forwards to one method of the service, and the subscriptions are kept in the
 * object.
 */
#include "app/adapters/GeolocationConnections.h"

#include "auth/facades/IAuthenticationManager.h"
#include "packages/CustomizationPackageManager.h"
#include "platform/location/GeolocationService.h"

namespace Korvid {

GeolocationConnections::GeolocationConnections(std::shared_ptr<IAuthenticationManager> authentication,
                                               std::shared_ptr<GeolocationService> geolocation,
                                               std::shared_ptr<CustomizationPackageManager> packages) {
    // The handlers hold the geolocation by shared pointer, so it lives at least as long as they
    // do.
    subscriptions_ += authentication->LogoutRequested.Subscribe(
        [geolocation](LogoutRequestedArgs&) { geolocation->OnLogoutRequested(); });
    subscriptions_ += authentication->CleanUpOrdered.Subscribe([geolocation](CleanUpOrderedEventArgs&) -> Task<> {
        // The call is made before the handler returns, so no work is left in the task.
        geolocation->OnCleanUpOrdered();
        return {};
    });
    subscriptions_ += packages->CustomizingInjectionStarted.Subscribe(
        [geolocation] { geolocation->OnCustomizingInjectionStarted(); });
    subscriptions_ += packages->CustomizingInjectionFinished.Subscribe(
        [geolocation](bool success) { geolocation->OnCustomizingInjectionFinished(success); });
}

} // namespace Korvid
