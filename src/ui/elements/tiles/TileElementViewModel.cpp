/*
 * Registers the script's "tileElement" and constructs its view-model.
 */
#include "ui/elements/tiles/TileElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("tileElement", TileElementModel, TileElementViewModel, "Tambrel.Elements", "TileElementView");

// The base copies the model pointer first; model_ then takes over the parameter.
TileElementViewModel::TileElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                           std::shared_ptr<TileElementModel> model)
    : ElementWithFooterViewModel(std::move(slot), model), model_(std::move(model)) {}

} // namespace Korvid
