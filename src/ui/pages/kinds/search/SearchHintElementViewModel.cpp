/*
 * Ties the hint model to its view-model and names the QML view that shows it.
 */
#include "ui/pages/kinds/search/SearchHintElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT_VIEW_MODEL(SearchHintElementModel, SearchHintElementViewModel, "Tambrel.Pages",
                            "SearchHintElementView");

// The base receives a copy of `model` before the member moves from it, since bases are initialised
// first.
SearchHintElementViewModel::SearchHintElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                       std::shared_ptr<SearchHintElementModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

} // namespace Korvid
