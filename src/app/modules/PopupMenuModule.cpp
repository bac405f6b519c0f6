#include "app/modules/PopupMenuModule.h"

#include "foundation/services/Service.h"
#include "framework/components/ComponentRepository.h"
#include "navigation/IViewServices.h"
#include "ui/controls/dropdown/DropdownMenuProvider.h"
#include "ui/menus/provider/PopupMenuProvider.h"

namespace Korvid {

void PopupMenuModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<PopupMenuProvider, IPopupMenuProvider>(PopupMenuProvider::Options{
        .ShowSnackbar = [](const QString& message) { Service::ViewServices->ShowSnackbar(message); }});
    repository.AddComponent<DropdownMenuProvider, IDropdownMenuProvider>();
}

} // namespace Korvid
