/*
 * Builds the search page for a navigation: the uri yields the search input element and the term,
 * from which a new model, its view-model and the navigation view are made in turn. Calls share
 * only the search manager and the element factory.
 */
#include "ui/pages/kinds/search/SearchPageProvider.h"

#include "framework/observables/Untracked.h"
#include "ui/elements/search_input/NavigationUriSearchPage.h"
#include "ui/pages/kinds/search/SearchElementModelFactory.h"
#include "ui/pages/kinds/search/SearchPageNavigationView.h"

namespace Korvid {

// Without a factory from the caller, results use SearchElementModelFactory, so `elements_` is
// never null.
SearchPageProvider::SearchPageProvider(std::shared_ptr<ISearchManager> searchManager,
                                       std::shared_ptr<IElementModelFactory> elements)
    : searchManager_(std::move(searchManager)),
      elements_(elements ? std::move(elements) : std::make_shared<SearchElementModelFactory>()) {}

Task<std::shared_ptr<INavigationView>> SearchPageProvider::GetViewAsync(NavigationUri uri) {
    thread_.Check();
    const auto [element, term] = NavigationUriSearchPage::GetModelAndSearchTerm(uri);
    const auto model = Make<SearchPageModel>(element, searchManager_, elements_);
    const auto viewModel = Make<SearchPageViewModel>(model, SearchPageViewModel::DefaultDebounceInterval, term);
    co_return std::make_shared<SearchPageNavigationView>(viewModel);
}

} // namespace Korvid
