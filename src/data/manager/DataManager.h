#pragma once

#include "data/facades/IDataManager.h"
#include "data/facades/ISearchCore.h"
#include "data/manager/DataDependencies.h"
#include "data/queries/QueryCache.h"
#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

#include <mutex>

namespace Korvid {

struct DataServices;

/// The one way to business objects. Any thread may call it; it passes each call on to `DataServices`, in order.
class DataManager final : public IDataManager,
                          public ISearchCore,
                          public ICustomizationInterfaceProvider,
                          public IApplicationEventReceiver {
public:
    struct Options {
        QueryCache::Limits CacheLimits;
    };

    DataManager(std::shared_ptr<IDatabaseManagerLocal> database, std::shared_ptr<ICustomizingEngine> engine,
                Deferred<IDataAttachments> attachments, Options options);
    ~DataManager() override;

    Task<LoadedBusinessObjects> QueryBusinessObjectsByTypeAndUidsAsync(QString businessObjectType, QStringList rootUids,
                                                                       CancellationToken token = {}) override;
    Task<LoadedBusinessObjects> QueryBusinessObjectByDefinitionAndUidsAsync(const BaseObjectDefinition& definition,
                                                                            std::optional<QStringList> rootUids,
                                                                            CancellationToken token = {}) override;
    Task<QString> StartTransientContextAsync(QString transientSessionIdFromCustomizing) override;
    Task<> CommitTransientContextAsync(QString id) override;
    Task<> RollbackTransientContextAsync(QString id) override;
    Task<BusinessObjectMap> GetAffectedBusinessObjectsForTransientSessionAsync(QString id) override;
    Task<std::optional<QStringList>> GetTransientSessionsArrayAsync() override;
    void OnDataChanging(const DataChangedEventArgs& change) override;

    Task<SearchHitsByType> SearchAsync(QString searchTerm, QStringList businessDefinitionTypes,
                                       CancellationToken token = {}) override;

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// Each applies from the next query on; nothing cached is dropped for it. A negative count is refused.
    void OverrideMaxBusinessObjectsCountForQueryByType(int count);
    void OverrideMaxBusinessObjectsCountForQueryByRootUid(int count);

    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;
    /// Once every commit of a save or an editing session that had begun has ended; later ones are refused.
    Task<> FinishClosingAsync() override;

private:
    /// Queues `work(DataServices&)` for the script thread.
    template <class Work>
    auto RunAsync(Work work);
    /// For `Event` and `QueryEvent`; a failure of a handler of `to` reaches the raiser of `from` as far as that lets
    /// it.
    template <HandlerFailure OnFailure, class... Arguments>
    void Forward(const BasicEvent<OnFailure, Arguments...>& from, const BasicEvent<OnFailure, Arguments...>& to);
    void OnEngineReset();
    void OverrideCacheLimit(size_t QueryCache::Limits::* limit, const char* name, int count);

    std::shared_ptr<IDatabaseManagerLocal> database_;
    std::shared_ptr<ICustomizingEngine> engine_;
    std::unique_ptr<DataServices> services_;
    std::mutex generationMutex_;
    /// Cancelled, and replaced, when the engine is reset.
    CancellationSource generation_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
