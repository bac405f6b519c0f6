#pragma once

#include "navigation/uris/NavigationUriBuilder.h"

#include <memory>
#include <optional>

namespace Korvid {

class ISearchInputElementModel;

/// How a navigation URI carries the search input element and the first term to the search page. The pair lives in
/// memory only: a search page is never restored from the preserved navigation.
class NavigationUriSearchPage {
public:
    NavigationUriSearchPage() = delete;

    /// What the URI carries. Immutable.
    struct SearchPageSpecialObjectData {
        std::shared_ptr<ISearchInputElementModel> Model;
        /// None when the page opens without a term.
        std::optional<QString> SearchTerm;
    };

    static NavigationUriBuilder& SetModelAndSearchTerm(NavigationUriBuilder& builder,
                                                       std::shared_ptr<ISearchInputElementModel> model,
                                                       std::optional<QString> searchTerm);
    /// Throws InvalidOperationException "Search page needs object data to work" for a URI that carries no such pair.
    static SearchPageSpecialObjectData GetModelAndSearchTerm(const NavigationUri& uri);
};

} // namespace Korvid
