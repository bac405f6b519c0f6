/*
 * Registers the providers of popup and dropdown menus under their interfaces.
 */
#include "app/modules/PopupMenuModule.h"

#include "foundation/services/Service.h"
#include "framework/components/ComponentRepository.h"
#include "ui/controls/dropdown/DropdownMenuProvider.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"
#include "ui/menus/provider/PopupMenuProvider.h"

namespace Korvid {

void PopupMenuModule::AddSubcomponents(ComponentRepository& repository) {
    // The factory is fetched once, at registration, so one set later does not reach these options;
    // the cast gives null if it does not implement `IPopupMenuElementFactory`.
    repository.AddComponent<PopupMenuProvider, IPopupMenuProvider>(PopupMenuProvider::Options{
        .ElementFactory =
            std::dynamic_pointer_cast<IPopupMenuElementFactory>(Service::UiIntrinsicElementFactory.Get())});
    repository.AddComponent<DropdownMenuProvider, IDropdownMenuProvider>();
}

} // namespace Korvid
