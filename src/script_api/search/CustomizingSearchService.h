#pragma once

#include "packages/IJsObjectRegistryImplementer.h"
#include "script_api/search_manager/ISearchService.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

#include <mutex>

namespace Korvid {

class ICustomizingEngine;

/// The script module `search/v1`: scripts register one handler per business-object type, and the search runs them
/// over its hits. Registrations arrive on the script thread; the search reads them from any thread.
class CustomizingSearchService final : public ICustomizationInterfaceProvider,
                                       public ISearchService,
                                       public IJsObjectRegistryImplementer {
public:
    explicit CustomizingSearchService(std::shared_ptr<ICustomizingEngine> engine);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// The facade's builder of results, which runs the handlers.
    void RegisterCallback(JsObjectPtr callback);
    /// Not checked for duplicates: the facade keeps the first handler of a type.
    void RegisterBoType(QString businessObjectName);

    QStringList GetSupportedBusinessObjectNames() const override;
    Task<std::vector<SearchResult>> ProcessSearchResultsAsync(Value context, SearchHitsByType hits, QString searchTerm,
                                                              CancellationToken token) override;

    /// Forgets the types and the builder; until the module is published again nothing is searched.
    Task<> ResetAsync() override;
    /// A hot update keeps the first handlers, so it keeps everything.
    Task<> ResetForHotReloadAsync() override { return {}; }

private:
    JsObjectPtr Callback() const;

    const std::shared_ptr<ICustomizingEngine> engine_;
    mutable std::mutex mutex_;
    JsObjectPtr callback_;
    QStringList supportedBusinessObjectNames_;
};

} // namespace Korvid
