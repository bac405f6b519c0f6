/*
 * Keeps script objects in two separate stores, whole results by type and single objects by type
 * and uid; what is put in one is not found through the other. Each store drops its oldest
 * insertions when a new batch needs room, and a lookup does not make an entry newer. Objects are
 * checked for being alive both on the way in and on the way out. Clearing raises the version, by
 * which a caller notices that its read was overtaken.
 */
#include "data/queries/QueryCache.h"

#include "database/model/BusinessDefinition.h"
#include "foundation/logging/Log.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {
namespace {

// One dead object spoils the whole list. An empty list passes, so a type without records is cached
// too and later found as an empty result.
bool AreAlive(const LoadedBusinessObjects& objects) {
    return std::ranges::all_of(objects, [](const LoadedBusinessObject& loaded) { return loaded.Object->IsAlive(); });
}

} // namespace

const LoadedBusinessObjects* QueryCache::FindType(const QString& type) const {
    thread_.Check();
    // An entry with dead objects is a miss but stays, and counts towards the limit, until it is
    // replaced, pushed out or cleared.
    const auto entry = std::ranges::find(types_, type, &TypeEntry::Type);
    return entry != types_.end() && AreAlive(entry->Objects) ? &entry->Objects : nullptr;
}

std::shared_ptr<IJsObject> QueryCache::FindRoot(const QString& type, const QString& uid) const {
    thread_.Check();
    const JsObjectPtr object = roots_.value({type, uid});
    return object && object->IsAlive() ? object : nullptr;
}

void QueryCache::AddType(const QString& type, const LoadedBusinessObjects& objects) {
    thread_.Check();
    if (!Accepts(objects))
        return;
    // The type's former entry goes first, so that it is not counted against the new one, which
    // then joins the back as the newest.
    std::erase_if(types_, [&](const TypeEntry& entry) { return entry.Type == type; });
    if (objects.size() > limits_.ObjectsByType) {
        Log::LogInfo("Cache exceeded by one call. That means that there are a lot of business objects of type '{}'. "
                     "Please limit the count by more accurate filter definition.",
                     type);
        types_.clear();
    }
    // With a limit of 20000, entries of 12000 and 5000 and a new one of 6000, the sum of 23000
    // drops the oldest; 5000 and 6000 then fit. A batch above the limit has emptied the list
    // already and skips the loop.
    while (!types_.empty() && CountByType() + objects.size() > limits_.ObjectsByType) {
        Log::LogInfo("Recalculating cache.");
        Log::LogInfo("Remove {} from cache.", types_.front().Type);
        types_.pop_front();
    }
    types_.push_back({type, objects});
}

void QueryCache::AddRoots(const QString& type, const LoadedBusinessObjects& objects) {
    thread_.Check();
    if (!Accepts(objects))
        return;
    if (objects.size() >= limits_.ObjectsByRootUid) {
        // The batch takes the whole room.
        roots_.clear();
        rootOrder_.clear();
    } else if (const size_t count = rootOrder_.size() + objects.size(); count > limits_.ObjectsByRootUid) {
        // With a limit of 2000, 1990 objects held and 30 coming, the 20 oldest go. Uids that are
        // already cached count as new here, so the store can end up below the limit.
        const size_t excess = std::min(count - limits_.ObjectsByRootUid, rootOrder_.size());
        for (size_t removed = 0; removed < excess; ++removed) {
            roots_.remove(rootOrder_.front());
            rootOrder_.pop_front();
        }
        Log::LogInfo("Removing {} elements from cache.", excess);
    }
    for (const auto& [uid, object] : objects) {
        JsObjectPtr& cached = roots_[{type, uid}];
        // A null former value means a new key, and only that joins the order. A known key gets the
        // new object but keeps its place, so each key stands in `rootOrder_` exactly once.
        if (!std::exchange(cached, object))
            rootOrder_.emplace_back(type, uid);
    }
}

void QueryCache::Clear() {
    thread_.Check();
    Log::LogInfo("Clear cache.");
    ++version_;
    types_.clear();
    roots_.clear();
    rootOrder_.clear();
}

void QueryCache::Clear(const QStringList& types) {
    thread_.Check();
    for (const QString& type : types) {
        Log::LogInfo("Clear cache of BOs and Views for '{}'.", type);
        // Raised even if nothing of the type is cached, since a read of it may be under way.
        ++version_;
        const QString viewPrefix = type + BusinessObjectViewDefinition::Separator;
        // Clearing "Order" takes its views as well, but not a type "OrderItem", whose name lacks
        // the separator after "Order".
        const auto isCleared = [&](const QString& name) { return name == type || name.startsWith(viewPrefix); };
        std::erase_if(types_, [&](const TypeEntry& entry) { return isCleared(entry.Type); });
        // The condition also removes the object from `roots_`, which keeps the two in step. It
        // runs for cleared names only, and their keys are in both.
        std::erase_if(rootOrder_, [&](const RootKey& key) { return isCleared(key.first) && roots_.remove(key); });
    }
}

size_t QueryCache::CountByType() const {
    size_t count = 0;
    for (const TypeEntry& entry : types_)
        count += entry.Objects.size();
    return count;
}

bool QueryCache::Accepts(const LoadedBusinessObjects& objects) const {
    return isEnabled_ && AreAlive(objects);
}

} // namespace Korvid
