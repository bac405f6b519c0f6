/*
 * Registers what the credits page needs: its dialog provider, the provider of the libraries and
 * the view-model. The item groups given to the module's constructor reach the libraries' provider
 * through its configuration.
 */
#include "app/modules/ThirdPartyLibrariesModule.h"

#include "framework/components/ComponentRepository.h"
#include "screens/about/credits/ThirdPartyLibrariesProvider.h"
#include "screens/about/credits/ThirdPartyLibrariesViewModel.h"

namespace Korvid {

void ThirdPartyLibrariesModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<ThirdPartyLibrariesDialogProvider, IThirdPartyLibrariesDialogProvider>();
    repository.AddComponent<ThirdPartyLibrariesProvider, IThirdPartyLibrariesProvider>(
        ThirdPartyLibrariesProvider::Config{.InfoItemGroups = options_.InfoItemGroups});
    repository.AddComponent<ThirdPartyLibrariesViewModel>();
}

} // namespace Korvid
