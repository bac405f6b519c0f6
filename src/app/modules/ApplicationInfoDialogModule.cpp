/*
 * Registers the information page's view-model by its own type, and one provider class under both
 * the menu's and the details' interfaces.
 */
#include "app/modules/ApplicationInfoDialogModule.h"

#include "framework/components/ComponentRepository.h"
#include "screens/about/ApplicationInfoViewModel.h"

namespace Korvid {

void ApplicationInfoDialogModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<ApplicationInfoViewModel>();
    repository.AddComponent<ApplicationInfoProvider, IMainMenuProvider, IApplicationInfoDetailsProvider>(getOptions_);
}

} // namespace Korvid
