/*
 * Registers the "searchContactElement" and builds its view-model around the shared model.
 */
#include "ui/elements/search_contact/SearchContactElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("searchContactElement", SearchContactElementModel, SearchContactElementViewModel, "Tambrel.Elements",
                 "SearchContactElementView");

// The base takes a copy of `model` because it is initialised before model_, which then takes over
// the pointer for the contact entry.
SearchContactElementViewModel::SearchContactElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                             std::shared_ptr<SearchContactElementModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

} // namespace Korvid
