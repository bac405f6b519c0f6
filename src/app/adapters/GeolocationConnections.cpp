#include "app/adapters/GeolocationConnections.h"

#include "auth/facades/IAuthenticationManager.h"
#include "platform/location/GeolocationService.h"

namespace Korvid {

GeolocationConnections::GeolocationConnections(std::shared_ptr<IAuthenticationManager> authentication,
                                               std::shared_ptr<GeolocationService> geolocation) {
    subscriptions_ += authentication->LogoutRequested.Subscribe(
        [geolocation](LogoutRequestedArgs&) { geolocation->OnLogoutRequested(); });
    subscriptions_ += authentication->CleanUpOrdered.Subscribe([geolocation](CleanUpOrderedEventArgs&) -> Task<> {
        geolocation->OnCleanUpOrdered();
        return {};
    });
}

} // namespace Korvid
