#pragma once

#include "script_api/search_manager/ISearchManager.h"

namespace Korvid {

class ISearchCore;
class ISearchService;
class ISearchTelemetry;

/// Joins the full-text search of the database to the scripts' search handlers. Keeps no state between searches, so
/// any number may run at once; any thread.
class SearchManager final : public ISearchManager {
public:
    /// Without telemetry nothing is measured.
    SearchManager(std::shared_ptr<ISearchCore> searchCore, std::shared_ptr<IDataManager> dataManager,
                  std::shared_ptr<ISearchService> searchService, std::shared_ptr<ISearchTelemetry> telemetry = nullptr);

    Task<> SearchAsync(SearchTerm term, ResultsAction action, CancellationToken token = {}) override;
    Task<LoadedBusinessObjects> GetBusinessObjectAsync(QString businessObjectType, QStringList uids,
                                                       CancellationToken token = {}) override;

    /// The types that a term searches: those of its restriction that have a handler, in the restriction's order, or
    /// else every type with a handler.
    QStringList TryGetBusinessObjectTypes(const SearchTerm& term) const;

private:
    const std::shared_ptr<ISearchCore> searchCore_;
    const std::shared_ptr<IDataManager> dataManager_;
    const std::shared_ptr<ISearchService> searchService_;
    const std::shared_ptr<ISearchTelemetry> telemetry_;
};

} // namespace Korvid
