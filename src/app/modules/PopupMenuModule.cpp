#include "app/modules/PopupMenuModule.h"

#include "framework/components/ComponentRepository.h"
#include "ui/controls/dropdown/DropdownMenuProvider.h"
#include "ui/menus/provider/PopupMenuProvider.h"

namespace Korvid {

void PopupMenuModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<PopupMenuProvider, IPopupMenuProvider>();
    repository.AddComponent<DropdownMenuProvider, IDropdownMenuProvider>();
}

} // namespace Korvid
