/*
 * Ties "propertyTableElement" to its own model and view-model, but to the QML view that property
 * lists use.
 */
#include "ui/elements/property_list/PropertyTableElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("propertyTableElement", PropertyTableElementModel, PropertyTableElementViewModel, "Tambrel.Elements",
                 "PropertyListElementView");

} // namespace Korvid
