#include "app/modules/PopupMenuModule.h"

#include "framework/components/ComponentRepository.h"
#include "ui/controls/dropdown/DropdownMenuProvider.h"

namespace Korvid {

void PopupMenuModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<DropdownMenuProvider, IDropdownMenuProvider>();
}

} // namespace Korvid
