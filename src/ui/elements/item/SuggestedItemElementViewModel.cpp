/*
 * Registers the keyword "suggestedItemElement" with its model, its view-model and the view
 * SuggestedItemElementView.
 */
#include "ui/elements/item/SuggestedItemElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("suggestedItemElement", SuggestedItemElementModel, SuggestedItemElementViewModel, "Tambrel.Elements",
                 "SuggestedItemElementView");

} // namespace Korvid
