/*
 * Packs the search element and its first term into a navigation URI and unpacks them again for the
 * search page.
 */
#include "ui/elements/search_input/NavigationUriSearchPage.h"

#include "framework/errors/Exception.h"
#include "navigation/uris/NavigationUri.h"

namespace Korvid {

NavigationUriBuilder& NavigationUriSearchPage::SetModelAndSearchTerm(NavigationUriBuilder& builder,
                                                                     std::shared_ptr<ISearchInputElementModel> model,
                                                                     std::optional<QString> searchTerm) {
    return builder.SetObjectData(SearchPageSpecialObjectData{std::move(model), std::move(searchTerm)},
                                 NavigationUriSerializationBehavior::DontRestorePage);
}

NavigationUriSearchPage::SearchPageSpecialObjectData
NavigationUriSearchPage::GetModelAndSearchTerm(const NavigationUri& uri) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so these cases and a null Model end in the same exception. A missing term is
    // accepted.
    const auto* data = std::any_cast<SearchPageSpecialObjectData>(&uri.SpecialObjectData());
    if (!data || !data->Model)
        throw InvalidOperationException(u"Search page needs object data to work"_s);
    // The returned copy shares the model with the URI.
    return *data;
}

} // namespace Korvid
