/*
 * Registers the script's "tableElement" with its model, view-model and QML view.
 */
#include "ui/elements/table/TableElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("tableElement", TableElementModel, TableElementViewModel, "Tambrel.Elements", "TableElementView");

} // namespace Korvid
