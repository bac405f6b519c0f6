/*
 * Registers the script's "tagElement" and constructs its view-model.
 */
#include "ui/elements/tag/TagElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("tagElement", TagElementModel, TagElementViewModel, "Tambrel.Elements", "TagElementView");

// The base is initialised before model_, so it gets its copy of the pointer before the move
// empties the parameter.
TagElementViewModel::TagElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                         std::shared_ptr<TagElementModel> model)
    : ElementWithFooterViewModel(std::move(slot), model), model_(std::move(model)) {}

} // namespace Korvid
