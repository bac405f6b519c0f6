/*
 * Registers the placeholder's model, view model and view under its script keyword, and maps each
 * style to the side length of its picture.
 */
#include "ui/elements/placeholder/PlaceholderElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("placeholderElement", PlaceholderElementModel, PlaceholderElementViewModel, "Tambrel.Elements",
                 "PlaceholderView");

PlaceholderElementViewModel::PlaceholderElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                         std::shared_ptr<PlaceholderElementModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

int PlaceholderElementViewModel::SideOf(PlaceholderStyle style) {
    switch (style) {
    // Small shares Medium's side, though its picture is not shown.
    case PlaceholderStyle::Small:
    case PlaceholderStyle::Medium:
        return 96;
    case PlaceholderStyle::Large:
        return 200;
    // Leaves the switch for the 128 below, a side between those of Medium and Large. Without a
    // default label, compilers can warn about a style added later and not handled here.
    case PlaceholderStyle::Undefined:
        break;
    }
    return 128;
}

} // namespace Korvid
