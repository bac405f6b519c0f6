/*
 * Answers queries by type, by uids and by filter, taking objects from the cache where it has them
 * and from the reader otherwise. Each query holds the gate's reader lock, then a load method takes
 * the load lock and keeps it from the cache lookup until what was read is stored. The starting
 * event is raised under that lock, so a load still waiting for its turn is not yet announced. The
 * performed event comes from the queries themselves, once the load has succeeded.
 */
#include "data/queries/BusinessObjectQueries.h"

#include "data/queries/QueryCache.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid {
namespace {

using Objects = BusinessObjectQueries::Objects;

// A load gives cached objects first and read ones after, so the asked order has to be restored by
// uid. For the uids b, x, a, b with only a and b loaded, the result is b, a, b: x has no object
// and drops out, and a repeated uid repeats its object.
Objects InOrderOf(const QStringList& uids, const LoadedBusinessObjects& loaded) {
    QHash<QString, std::shared_ptr<IJsObject>> byUid;
    byUid.reserve(std::ssize(loaded));
    for (const auto& [uid, object] : loaded)
        byUid.insert(uid, object);
    Objects objects;
    for (const QString& uid : uids) {
        if (auto object = byUid.value(uid))
            objects.push_back(std::move(object));
    }
    return objects;
}

QStringList UidsOf(const LoadedBusinessObjects& loaded) {
    QStringList uids;
    for (const LoadedBusinessObject& object : loaded)
        uids.append(object.Uid);
    return uids;
}

} // namespace

Task<Objects> BusinessObjectQueries::QueryBusinessObjectsByTypeAsync(QString businessObjectType) {
    thread_.Check();
    const auto gate = co_await dataApiGate_.ReaderLockAsync();
    Log::LogInfo("Query business objects by type '{}'.", businessObjectType);
    LoadedBusinessObjects loaded = co_await LoadTypeAsync(businessObjectType);
    OnQueryPerformed(businessObjectType, std::nullopt);
    // The objects are the cached ones, but each query gets an array of its own: one that a script sorted or filtered
    // in place would otherwise be what every later query of the type returns.
    Objects objects;
    // This list is the call's own copy, so moving the objects out of it leaves the cache's entry
    // whole.
    for (LoadedBusinessObject& object : loaded)
        objects.push_back(std::move(object.Object));
    co_return objects;
}

Task<Objects> BusinessObjectQueries::QueryBusinessObjectsByTypeAndUidsAsync(QString businessObjectType,
                                                                            std::optional<QStringList> rootUids) {
    thread_.Check();
    const auto gate = co_await dataApiGate_.ReaderLockAsync();
    // Names the argument that is missing (the uids when both are), not always the type.
    if (businessObjectType.isNull() || !rootUids)
        throw ArgumentException(Format("'{}' cannot be null.", rootUids ? "businessObjectType" : "rootUids"));
    // An empty list is answered without a load, so neither event is raised for it.
    if (rootUids->isEmpty())
        co_return {};
    Log::LogInfo("Query business objects by type '{}' and root-uids [{}].", businessObjectType,
                 [&] { return Excerpt(rootUids->join(u',')); });
    // The load strips duplicates from its own copy of the uids; the list here keeps the order and
    // the repeats that InOrderOf works from.
    const LoadedBusinessObjects loaded = co_await LoadByUidsAsync(businessObjectType, *rootUids);
    // Subscribers get the uids that were found, which can be fewer than those asked for and in
    // another order.
    OnQueryPerformed(businessObjectType, UidsOf(loaded));
    co_return InOrderOf(*rootUids, loaded);
}

Task<Objects> BusinessObjectQueries::QueryBusinessObjectByFilterAsync(QString businessName, QString dynamicFilter,
                                                                      std::vector<ValueMap> additions) {
    thread_.Check();
    const auto gate = co_await dataApiGate_.ReaderLockAsync();
    Log::LogInfo("Query business objects by filter for '{}'.", businessName);
    if (!additions.empty())
        Log::LogTrace("Adding {} additions.", additions.size());
    try {
        // The filter yields only uids, so records that are already cached keep their objects. This
        // read comes before the starting event, which LoadByUidsAsync raises; a subscriber's token
        // therefore stops the loading, not the filtering.
        const QStringList uids =
            co_await reader_.ReadUidsAsync(businessName, dynamicFilter, ValueList(additions.begin(), additions.end()));
        const LoadedBusinessObjects loaded = co_await LoadByUidsAsync(businessName, uids);
        OnQueryPerformed(businessName, std::nullopt);
        co_return InOrderOf(uids, loaded);
    } catch (...) {
        RethrowAsFailedQuery(Format("Failed to query business objects of type '{}' by filter: {}.", businessName,
                                    Excerpt(dynamicFilter)));
    }
}

// Takes no gate and raises only the starting event: the queries above add the gate and the
// performed event around it.
Task<LoadedBusinessObjects> BusinessObjectQueries::LoadByUidsAsync(QString businessObjectType, QStringList rootUids,
                                                                   CancellationToken token) {
    thread_.Check();
    const auto lock = co_await loadLock_.LockAsync(token);
    // Each uid is looked up on its own below, so a cached one that was given twice would come back
    // twice.
    rootUids.removeDuplicates();
    // From here on, either the caller's token or the subscribers' ends the load. The check that
    // follows matters when everything is cached, because then no read would look at the token.
    token = CancellationSource::Linked({token, OnQueryStarting(businessObjectType, rootUids)}).Token();
    token.ThrowIfCancellationRequested();

    LoadedBusinessObjects objects;
    QStringList missing;
    for (const QString& uid : std::as_const(rootUids)) {
        // An object from before a reset of the engine also counts as a miss and is read anew.
        if (auto cached = cache_.FindRoot(businessObjectType, uid))
            objects.push_back({uid, std::move(cached)});
        else
            missing.append(uid);
    }
    LoadedBusinessObjects read;
    if (!missing.isEmpty()) {
        // Taken before the read, during which other work on this thread can clear the cache. If
        // the version was 7 and is 8 afterwards, the objects still go to the caller but are not
        // stored, as they may predate the change.
        const quint64 version = cache_.Version();
        read = co_await reader_.ReadAsync(businessObjectType, missing, token);
        if (version == cache_.Version())
            cache_.AddRoots(businessObjectType, read);
    }
    // Has to come before the merge, while `objects` still holds the cached ones alone.
    Log::LogInfo("Fetched '{}' record(s) from cache and '{}' record(s) from Database.", objects.size(), read.size());
    std::ranges::move(read, std::back_inserter(objects));
    co_return objects;
}

Task<LoadedBusinessObjects> BusinessObjectQueries::LoadTypeAsync(QString businessObjectType) {
    const auto lock = co_await loadLock_.LockAsync();
    const CancellationToken token = OnQueryStarting(businessObjectType, std::nullopt);
    // The pointer is valid only until the cache changes, so the list is copied out at once, with
    // no suspension in between.
    if (const LoadedBusinessObjects* cached = cache_.FindType(businessObjectType))
        co_return *cached;
    const quint64 version = cache_.Version();
    LoadedBusinessObjects read = co_await reader_.ReadAsync(businessObjectType, std::nullopt, token);
    // The same guard as in LoadByUidsAsync: a clearing during the read keeps the result out of the
    // cache, not from the caller.
    if (version == cache_.Version())
        cache_.AddType(businessObjectType, read);
    co_return read;
}

CancellationToken BusinessObjectQueries::OnQueryStarting(const QString& type, std::optional<QStringList> uids) const {
    Log::LogTrace("[DataManager] OnQueryStarting");
    QueryStartingEventArgs arguments{type, std::move(uids)};
    // Passed by reference so that subscribers can set the token, which is read back after the
    // raise. Missing uids stand for the whole type.
    QueryStarting.Raise(arguments);
    return arguments.CancellationToken;
}

void BusinessObjectQueries::OnQueryPerformed(const QString& type, std::optional<QStringList> uids) const {
    Log::LogTrace("[DataManager] OnQueryPerformed");
    QueryPerformed.Raise({type, std::move(uids)});
}

} // namespace Korvid
