/*
 * Registers the provider of the options dialog under `IPopupDialogProvider`, the one type offered
 * here.
 */
#include "app/modules/PopUpDialogModule.h"

#include "framework/components/ComponentRepository.h"
#include "ui/dialogs/selection/PopUpDialogProvider.h"

namespace Korvid {

void PopUpDialogModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<PopUpDialogProvider, IPopupDialogProvider>();
}

} // namespace Korvid
