#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "navigation/views/IMainViewContentProvider.h"

namespace Korvid {

class IElementModelFactory;
class ISearchManager;

/// Opens the search page for the navigation: the model over the search input element that the target carries, the
/// view-model with the target's first term, and the page's view. UI thread.
class SearchPageProvider : public IMainViewContentProvider {
public:
    /// Without an element factory, results are made by the page elements' factory.
    SearchPageProvider(std::shared_ptr<ISearchManager> searchManager, std::shared_ptr<IElementModelFactory> elements);

    QList<NavigationPageType> GetSupportedTypes() const override { return {NavigationPageType::SearchPage}; }
    /// Throws InvalidOperationException for a target without a search input element.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;

private:
    const std::shared_ptr<ISearchManager> searchManager_;
    const std::shared_ptr<IElementModelFactory> elements_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
