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
        // The page holds what it uses, so the next opening builds it anew.
        ComponentContainer container(repository_);
        page = container.ResolveInstance<ThirdPartyLibrariesViewModel>();
    }
    co_await Service::Navigation->NavigateToAsync(
        NativePageNavigationUri::Create(std::make_shared<ViewModelNavigationView>(u"ThirdPartyLibraries"_s, page)));
}

} // namespace Korvid
