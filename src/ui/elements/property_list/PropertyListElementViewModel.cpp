/*
 * Ties the script name "propertyListElement" to its model, its view-model and the QML view that
 * shows them.
 */
#include "ui/elements/property_list/PropertyListElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("propertyListElement", PropertyListElementModel, PropertyListElementViewModel, "Tambrel.Elements",
                 "PropertyListElementView");

} // namespace Korvid
