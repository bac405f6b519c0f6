#include "ui/elements/search_input/SearchInputElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("searchInputElement", SearchInputElementModel, SearchInputElementViewModel, "Tambrel.Elements",
                 "SearchInputElementView");

SearchInputElementViewModel::SearchInputElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                         std::shared_ptr<SearchInputElementModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

} // namespace Korvid
