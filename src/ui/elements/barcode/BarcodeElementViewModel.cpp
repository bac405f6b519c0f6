/*
 * Registers the barcode element under its script keyword and builds its view-model, which hands
 * the same model to the base class before keeping it for its own properties.
 */
#include "ui/elements/barcode/BarcodeElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("barcodeElement", BarcodeElementModel, BarcodeElementViewModel, "Tambrel.Elements",
                 "BarcodeElementView");

BarcodeElementViewModel::BarcodeElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                 std::shared_ptr<BarcodeElementModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

} // namespace Korvid
