#pragma once

#include "data/facades/IDataManager.h"
#include "script_api/search_manager/SearchResult.h"
#include "script_api/search_manager/SearchTerm.h"

#include <functional>

namespace Korvid {

/// The search of the search page over the business objects that scripts have handlers for. Any thread; what it
/// awaits resumes on the caller's thread.
class ISearchManager {
public:
    using ResultsAction = std::function<void(std::vector<SearchResult>)>;

    virtual ~ISearchManager() = default;

    /// Hands the results to `action`, at most once: not when nothing can be searched, nor after a failure or a
    /// cancellation, which end the task.
    virtual Task<> SearchAsync(SearchTerm term, ResultsAction action, CancellationToken token = {}) = 0;
    /// The objects of those uids that exist, in the order of the answer.
    virtual Task<LoadedBusinessObjects> GetBusinessObjectAsync(QString businessObjectType, QStringList uids,
                                                               CancellationToken token = {}) = 0;
};

} // namespace Korvid
