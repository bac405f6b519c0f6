#include "screens/about/credits/ThirdPartyLibrariesProvider.h"

#include "foundation/services/Service.h"
#include "framework/components/ComponentContainer.h"
#include "navigation/INavigationManager.h"
#include "navigation/pages/NativePageNavigationUri.h"
#include "navigation/views/ViewModelNavigationView.h"
#include "screens/about/credits/ThirdPartyLibrariesViewModel.h"

namespace Korvid {

Task<> ThirdPartyLibrariesDialogProvider::ShowThirdPartyLibrariesDialogAsync() {
    thread_.Check();
    std::shared_ptr<ThirdPartyLibrariesViewModel> page;
    {
        // The page holds what it uses. The container goes before the navigation rather than after it, so that an
        // opening that overlaps one still under way builds a page of its own instead of pushing the same one again.
        ComponentContainer container(repository_);
        page = container.ResolveInstance<ThirdPartyLibrariesViewModel>();
    }
    // No automation id: the shell names the page by its navigation level.
    co_await Service::Navigation->NavigateToAsync(
        NativePageNavigationUri::Create(std::make_shared<ViewModelNavigationView>(QString(), page)));
}

} // namespace Korvid
