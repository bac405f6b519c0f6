/*
 * Resolves the sign-in browser from the service's own container, after checking the calling
 * thread.
 */
#include "auth/browser/BrowserService.h"

namespace Korvid {

BrowserService::BrowserService(ComponentRepository& repository) : container_(repository) {}

std::shared_ptr<IAuthenticationBrowser> BrowserService::GetBrowser() {
    thread_.Check();
    return container_.ResolveInstance<IAuthenticationBrowser>();
}

} // namespace Korvid
