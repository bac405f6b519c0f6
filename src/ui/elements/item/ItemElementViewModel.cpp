/*
 * Registers the keyword "itemElement" with its model, view-model and view.
 */
#include "ui/elements/item/ItemElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("itemElement", ItemElementModel, ItemElementViewModel, "Tambrel.Elements", "ItemElementView");

} // namespace Korvid
