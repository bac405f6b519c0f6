/*
 * Registers the shell's parts: the main component and root frames under interfaces, the view-model
 * and menu under their own types. The cleanup entry goes under `IMainMenuProvider`, as the
 * information page's provider does in its module.
 */
#include "app/modules/CommonUiModule.h"

#include "framework/components/ComponentRepository.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "sync/cleanup/ModificationCleanup.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/shell/frames/IPermanentNotificationProvider.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shell/menu/ModificationCleanupMenuItem.h"
#include "ui/shell/spine/MainComponent.h"
#include "ui/shell/spine/MainViewModel.h"
#include "ui/shell/spine/RootFrameLarge.h"
#include "ui/shell/spine/RootFrameMobile.h"

namespace Korvid {

void CommonUiModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<MainComponent, IMainComponent>();
    repository.AddComponent<MainViewModel>(MainViewModel::Options{.Title = u"Tambrel Mobile Client"_s});
    repository.AddComponent<MainMenu>();
    repository.AddComponent<ModificationCleanupMenuItem, IMainMenuProvider>();
    // Each frame has an interface of its own, so one can be asked for without the other.
    repository.AddComponent<RootFrameMobile, IMainViewMobile>();
    repository.AddComponent<RootFrameLarge, IMainViewLarge>();
}

} // namespace Korvid
