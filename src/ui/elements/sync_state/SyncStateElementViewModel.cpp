#include "ui/elements/sync_state/SyncStateElementViewModel.h"

#include "foundation/services/Service.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/factory/ElementRegistry.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"

namespace Korvid {

REGISTER_ELEMENT_VIEW_MODEL(SyncStateElementModel, SyncStateElementViewModel, "Tambrel.Elements",
                            "SyncStateElementView");

SyncStateElementViewModel::SyncStateElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                     std::shared_ptr<SyncStateElementModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

std::shared_ptr<NotificationElementViewModel>
SyncStateElementViewModel::NotificationOf(std::shared_ptr<NotificationGeneralElementModel> model) {
    if (!model)
        return nullptr;
    return std::dynamic_pointer_cast<NotificationElementViewModel>(
        Service::UiIntrinsicElementFactory->GetViewModel(Make<VirtualCustomElementModel>(QString(), model, 0)));
}

} // namespace Korvid
