#include "ui/elements/search_result/SearchResultElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"
#include "ui/elements/search_result/ICustomElementSearchResult.h"

namespace Korvid {

REGISTER_ELEMENT("searchResultElement", SearchResultElementModel, SearchResultElementViewModel, "Tambrel.Elements",
                 "SearchResultElementView");

SearchResultElementViewModel::SearchResultElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                           std::shared_ptr<SearchResultElementModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

QString SearchResultElementViewModel::TermOfSlot() const {
    const auto* hit = dynamic_cast<const ICustomElementSearchResult*>(slot_.get());
    return hit ? hit->SearchTerm().Term : QString();
}

} // namespace Korvid
