/*
 * Ties the card to its script keywords and opens its popup menu. Both keywords make the same kind
 * of model. Menu items are built from the model's entries each time the menu opens, and the
 * element above them gets its own view model over the same slot and model, so card and menu show
 * the same data.
 */
#include "ui/elements/overview/OverviewElementViewModel.h"

#include "foundation/services/Service.h"
#include "navigation/IViewServices.h"
#include "ui/elements/factory/ElementRegistry.h"
#include "ui/elements/overview/OverviewMenuViewModel.h"
#include "ui/menus/provider/PopupMenuUtility.h"

namespace Korvid {

REGISTER_ELEMENT("overviewElement", OverviewElementModel, OverviewElementViewModel, "Tambrel.Elements",
                 "OverviewElementView");
// The same card under a second keyword, for what a scan found.
REGISTER_ELEMENT_KEYWORD("barcodeScanResultElement", [] { return Make<OverviewElementModel>(); });

OverviewElementViewModel::OverviewElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                   std::shared_ptr<OverviewElementModel> model)
    : OverviewViewModelBase(std::move(slot), std::move(model)) {}

std::shared_ptr<ObservableObject> OverviewElementViewModel::ElementViewModelForPopupMenu() {
    return Make<OverviewMenuViewModel>(Slot(), Model());
}

Task<> OverviewElementViewModel::OpenMenuAsync(QQuickItem* anchor) {
    // Kept in the coroutine's frame, so that this object outlives the wait for the menu even if
    // its page lets go of it.
    const auto self = Shared(this);
    co_await Service::ViewServices->DisplayPopupMenuWithElementUiAsync(
        PopupMenuUtility::GetPopupMenuItemModels(Model()->PopupMenuItems()), ElementViewModelForPopupMenu(), anchor,
        {});
}

} // namespace Korvid
