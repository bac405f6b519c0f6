#include "auth/browser/BrowserService.h"

namespace Korvid {

BrowserService::BrowserService(ComponentRepository& repository) : container_(repository) {}

std::shared_ptr<IAuthenticationBrowser> BrowserService::GetBrowser() {
    return container_.ResolveInstance<IAuthenticationBrowser>();
}

} // namespace Korvid
