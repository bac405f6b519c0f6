/*
 * Ties the search caption row's view-model to its QML view and takes over the model that its
 * properties read.
 */
#include "ui/pages/segments/sections/SearchResultSectionViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(SearchResultSectionViewModel, "Tambrel.Pages", "SearchResultSectionView");

SearchResultSectionViewModel::SearchResultSectionViewModel(std::shared_ptr<SearchResultSectionModel> model)
    : model_(std::move(model)) {}

} // namespace Korvid
