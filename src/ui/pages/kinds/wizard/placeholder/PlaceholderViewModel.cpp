/*
 * Ties the placeholder's view model to its model in the element registry and names its picture.
 */
#include "ui/pages/kinds/wizard/placeholder/PlaceholderViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

REGISTER_ELEMENT_VIEW_MODEL(PlaceholderModel, PlaceholderViewModel, "Tambrel.Pages", "WizardPagePlaceholderElement");

// The base is initialized first and copies `model`; only then does the member move it.
PlaceholderViewModel::PlaceholderViewModel(std::shared_ptr<ICustomElementModel> slot,
                                           std::shared_ptr<PlaceholderModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

QString PlaceholderViewModel::OrbekLarge() {
    return Icon::BrandAssetsOrbekBig;
}

} // namespace Korvid
