/*
 * Runs a search in two stages: the database finds hits by type, then the scripts' handlers turn
 * those hits into results for the caller's action. The types are worked out first, because both
 * the log and the database query depend on them. Cancellation is checked before each stage, and
 * the search works on its own copies of the term, the action and the token. Loading single
 * business objects bypasses all this and goes straight to the data manager.
 */
#include "script_api/search_manager/SearchManager.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "script_api/search_manager/ISearchService.h"
#include "script_api/search_manager/ISearchTelemetry.h"

#include <QElapsedTimer>

namespace Korvid {
namespace {

QString Describe(const SearchTerm& term) {
    const auto& restriction = term.Options.RestrictToBusinessObjects;
    return Format("Search for '{}' on BOs: {}", Excerpt(term.Term),
                  restriction ? Excerpt(restriction->join(u", ")) : u"All"_s);
}

} // namespace

SearchManager::SearchManager(std::shared_ptr<ISearchCore> searchCore, std::shared_ptr<IDataManager> dataManager,
                             std::shared_ptr<ISearchService> searchService, std::shared_ptr<ISearchTelemetry> telemetry)
    : searchCore_(std::move(searchCore)),
      dataManager_(std::move(dataManager)),
      searchService_(std::move(searchService)),
      telemetry_(std::move(telemetry)) {}

// With handlers for A, B and C, a restriction to [C, X, A] gives [C, A]. A restriction that is
// present but empty gives no types and so ends the search, whereas an absent one gives all three.
QStringList SearchManager::TryGetBusinessObjectTypes(const SearchTerm& term) const {
    const QStringList handled = searchService_->GetSupportedBusinessObjectNames();
    if (handled.isEmpty() || !term.Options.RestrictToBusinessObjects)
        return handled;
    QStringList types;
    for (const QString& type : *term.Options.RestrictToBusinessObjects)
        if (handled.contains(type))
            types.append(type);
    return types;
}

Task<> SearchManager::SearchAsync(SearchTerm term, ResultsAction action, CancellationToken token) {
    const QStringList types = TryGetBusinessObjectTypes(term);
    if (types.isEmpty()) {
        Log::LogInfo("{} yield no results: no handler registered", Describe(term));
        co_return;
    }
    Log::LogInfo("{} started...", Describe(term));
    // The substitute watch lets the laps below run without a null check.
    const std::unique_ptr<ITelemetryAnalyticsWatch> watch =
        telemetry_ ? telemetry_->GetWatch(u"Search"_s) : std::make_unique<NoAnalyticsWatch>();
    watch->Start();

    token.ThrowIfCancellationRequested();
    SearchHitsByType hits = co_await searchCore_->SearchAsync(term.Term, types, token);
    watch->Lap(u"DB Search"_s);
    QElapsedTimer postProcessing;
    // Started after the database has answered, so the logged time covers the handlers' stage
    // alone.
    postProcessing.start();

    token.ThrowIfCancellationRequested();
    std::vector<SearchResult> results =
        co_await searchService_->ProcessSearchResultsAsync(term.Context, std::move(hits), term.Term, token);
    watch->Lap(u"BO Query & Customizing"_s);
    Log::LogDebug("Creation of search result items took {}ms.", postProcessing.elapsed());
    // Reached only by a search that ran to its end; without a handler, or after an exception, the
    // action is not called.
    action(std::move(results));
}

Task<LoadedBusinessObjects> SearchManager::GetBusinessObjectAsync(QString businessObjectType, QStringList uids,
                                                                  CancellationToken token) {
    return dataManager_->QueryBusinessObjectsByTypeAndUidsAsync(std::move(businessObjectType), std::move(uids),
                                                                std::move(token));
}

} // namespace Korvid
