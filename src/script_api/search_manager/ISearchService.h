#pragma once

#include "data/facades/ISearchCore.h"
#include "script_api/search_manager/SearchResult.h"

namespace Korvid {

/// The scripts' side of the search: which types they handle, and what they make of the hits. Any thread.
class ISearchService {
public:
    virtual ~ISearchService() = default;

    /// The types with a handler, in the order of registration.
    virtual QStringList GetSupportedBusinessObjectNames() const = 0;
    /// Runs the handlers of the hits' types. Fails when the scripts' answer cannot be read.
    virtual Task<std::vector<SearchResult>> ProcessSearchResultsAsync(Value context, SearchHitsByType hits,
                                                                      QString searchTerm, CancellationToken token) = 0;
};

} // namespace Korvid
