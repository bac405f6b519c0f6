/*
 * Gathers the credit groups while the page is built, with the page as owner of the item adapters,
 * and closes by navigating back.
 */
#include "screens/about/credits/ThirdPartyLibrariesViewModel.h"

#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(ThirdPartyLibrariesViewModel, "Tambrel.Screens", "ThirdPartyLibrariesView");

// Passes a list of one provider on, so both constructors fill groups_ in the same place.
// Service::ComponentProvider must be set by then.
ThirdPartyLibrariesViewModel::ThirdPartyLibrariesViewModel()
    : ThirdPartyLibrariesViewModel({Service::ComponentProvider->ResolveInstance<IThirdPartyLibrariesProvider>()},
                                   Service::ComponentProvider->ResolveInstance<IHtmlViewerDialogProvider>()) {}

ThirdPartyLibrariesViewModel::ThirdPartyLibrariesViewModel(
    std::vector<std::shared_ptr<IThirdPartyLibrariesProvider>> providers, std::shared_ptr<IHtmlViewerDialogProvider>) {
    for (const auto& provider : providers)
        groups_ += InfoItemAdapters::GetGroups(*this, provider->Groups());
}

Task<> ThirdPartyLibrariesViewModel::CloseAsync() {
    co_await Service::Navigation->GoBackAsync(false, true);
}

} // namespace Korvid
