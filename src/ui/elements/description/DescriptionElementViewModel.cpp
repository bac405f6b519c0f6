/*
 * Registers the description element's model, view model and view under its script name.
 */
#include "ui/elements/description/DescriptionElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("descriptionElement", DescriptionElementModel, DescriptionElementViewModel, "Tambrel.Elements",
                 "DescriptionElementView");

} // namespace Korvid
