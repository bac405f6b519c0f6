/*
 * Carries calls from other threads to the script thread, where the `DataServices` do the work and
 * raise the events that the manager passes on as its own. A call copies its arguments into a
 * queued piece of work and returns a task; a search reads the database without the services. The
 * destructor hands the services to one last piece of work, so that calls queued before it still
 * find them.
 */
#include "data/manager/DataManager.h"

#include "data/manager/DataModule.h"
#include "data/manager/DataServices.h"
#include "data/queries/ReadRows.h"
#include "data/search/BusinessObjectSearch.h"
#include "database/model/BusinessModel.h"
#include "foundation/launch/CommandLineArguments.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "scripting/modules/ScriptModule.h"

namespace Korvid {
namespace {

constexpr auto ShutDownPatience = 10s;

} // namespace

// The work outlives the call that queues it, so it has to own what it captures; hence the copies
// by `[=]` in the callers. The return type is deduced, so this definition must stand above its
// first use.
template <class Work>
auto DataManager::RunAsync(Work work) {
    // The services are destroyed by work that is queued later than this.
    return engine_->ScriptThread()->RunAsync(
        [services = services_.get(), work = std::move(work)] { return work(*services); });
}

template <HandlerFailure OnFailure, class... Arguments>
void DataManager::Forward(const BasicEvent<OnFailure, Arguments...>& from,
                          const BasicEvent<OnFailure, Arguments...>& to) {
    // For `QueryStartingEventArgs&`, `const Arguments&` collapses to that same plain reference. A
    // token that a handler of `to` adds, or an `AbortSyncTask` that it sets, thus lands in the
    // raiser's own object, not in a copy.
    subscriptions_ += from.Subscribe([&to](const Arguments&... arguments) { to.Raise(arguments...); });
}

// The services get copies of the members, as the parameters are moved from by then. This relies on
// `database_` and `engine_` being declared before `services_`.
DataManager::DataManager(std::shared_ptr<IDatabaseManagerLocal> database, std::shared_ptr<ICustomizingEngine> engine,
                         Deferred<IDataAttachments> attachments, Options options)
    : database_(std::move(database)),
      engine_(std::move(engine)),
      services_(std::make_unique<DataServices>(DataDependencies{database_, engine_, std::move(attachments)},
                                               options.CacheLimits)) {
    Forward(services_->Queries.QueryStarting, QueryStarting);
    Forward(services_->Queries.QueryPerformed, QueryPerformed);
    Forward(services_->Notifier.DataChanging, DataChanging);
    Forward(services_->Notifier.DataChanged, DataChanged);
    Forward(services_->Notifier.SynchronizationRequested, SynchronizationRequested);
    Forward(services_->States.TransientSessionStarted, TransientSessionStarted);
    Forward(services_->States.TransientSessionClosed, TransientSessionClosed);
    subscriptions_ += engine_->EngineResetOccurred.Subscribe([this] { OnEngineReset(); });
}

DataManager::~DataManager() {
    // The closure owns the services, and the explicit `reset` ends them while the work runs, not
    // whenever the closure itself is destroyed.
    const Task<> destroyed =
        engine_->ScriptThread()->RunAsync([services = std::move(services_)]() mutable { services.reset(); });
    // So that no event is being raised any more, and the database and the engine end on the thread that made them.
    if (!engine_->ScriptThread()->IsCurrent())
        destroyed.WaitFor(ShutDownPatience);
}

Task<LoadedBusinessObjects> DataManager::QueryBusinessObjectsByTypeAndUidsAsync(QString businessObjectType,
                                                                                QStringList rootUids,
                                                                                CancellationToken token) {
    return RunAsync(
        [=](DataServices& data) { return data.Queries.LoadByUidsAsync(businessObjectType, rootUids, token); });
}

Task<LoadedBusinessObjects>
DataManager::QueryBusinessObjectByDefinitionAndUidsAsync(const BaseObjectDefinition& definition,
                                                         std::optional<QStringList> rootUids, CancellationToken token) {
    // Shares ownership of the whole model while pointing at one definition in it, so the
    // definition stays valid for the queued read. The model must itself be held by a `shared_ptr`,
    // or `shared_from_this` throws.
    const std::shared_ptr<const BaseObjectDefinition> held(definition.Model->shared_from_this(), &definition);
    return RunAsync([=](DataServices& data) { return data.Reader.ReadPlaceAsync(held, rootUids, token); });
}

Task<QString> DataManager::StartTransientContextAsync(QString transientSessionIdFromCustomizing) {
    return RunAsync([=](DataServices& data) { return data.Contexts.StartAsync(transientSessionIdFromCustomizing); });
}

Task<> DataManager::FinishClosingAsync() {
    return RunAsync([](DataServices& data) { return data.Saves.CloseCommitsAsync(); });
}

Task<> DataManager::CommitTransientContextAsync(QString id) {
    return RunAsync([=](DataServices& data) { return data.Contexts.CommitAsync(id); });
}

Task<> DataManager::RollbackTransientContextAsync(QString id) {
    return RunAsync([=](DataServices& data) { return data.Contexts.RollbackAsync(id); });
}

Task<BusinessObjectMap> DataManager::GetAffectedBusinessObjectsForTransientSessionAsync(QString id) {
    return RunAsync([=](DataServices& data) { return data.Contexts.GetAffectedBusinessObjects(id); });
}

Task<std::optional<QStringList>> DataManager::GetTransientSessionsArrayAsync() {
    return RunAsync([](DataServices& data) { return data.Contexts.GetSessionIds(); });
}

// Only the type names are taken, so `change` may end with the call, and a change of the single uid
// "Customer-1" clears all of its type. The caller does not wait: the clearing precedes later
// queries because it is queued before them.
void DataManager::OnDataChanging(const DataChangedEventArgs& change) {
    Detach(RunAsync([types = change.BusinessObjectMap.keys()](DataServices& data) {
        types.isEmpty() ? data.Cache.Clear() : data.Cache.Clear(types);
    }));
}

Task<SearchHitsByType> DataManager::SearchAsync(QString searchTerm, QStringList businessDefinitionTypes,
                                                CancellationToken token) {
    return ReadRowsAsync(database_, [=](const RowReader& rows) {
        return SearchBusinessObjects(rows, searchTerm, businessDefinitionTypes, token);
    });
}

std::vector<ScriptModule> DataManager::ProvidedInterfaces() {
    const std::scoped_lock lock(generationMutex_);
    return {CreateDataModule(*services_, generation_.Token())};
}

void DataManager::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    const bool isEnabled = !arguments.PopFlag(u"disableCache"_s);
    Detach(RunAsync([=](DataServices& data) { data.Cache.SetEnabled(isEnabled); }));
}

void DataManager::OverrideMaxBusinessObjectsCountForQueryByType(int count) {
    OverrideCacheLimit(&QueryCache::Limits::ObjectsByType, "maxBusinessObjectsCountForQueryByType", count);
}

void DataManager::OverrideMaxBusinessObjectsCountForQueryByRootUid(int count) {
    OverrideCacheLimit(&QueryCache::Limits::ObjectsByRootUid, "maxBusinessObjectsCountForQueryByRootUid", count);
}

// A negative count is refused on the caller's thread, so that the caller gets the exception; cast
// to `size_t`, -1 would become a huge limit. Zero is let through.
void DataManager::OverrideCacheLimit(size_t QueryCache::Limits::* limit, const char* name, int count) {
    if (count < 0)
        throw ArgumentOutOfRangeException(QString::fromLatin1(name),
                                          Format("{} must not be negative: {}", name, count));
    Detach(RunAsync([=](DataServices& data) {
        // Read, changed and written back in one piece of work, so that overriding both limits in a
        // row loses neither.
        QueryCache::Limits limits = data.Cache.CurrentLimits();
        limits.*limit = static_cast<size_t>(count);
        data.Cache.OverrideLimits(limits);
    }));
}

void DataManager::OnEngineReset() {
    OnDataChanging({});
    const std::scoped_lock lock(generationMutex_);
    // The new source is in place before the old one is cancelled, so a module made after this gets
    // a token that this reset does not touch.
    std::exchange(generation_, {}).Cancel();
}

} // namespace Korvid
