/*
 * Turns the roots of a write into a map from type to uids, clears the cache for those types and
 * raises the events, with the public calls bound to one thread. Synchronization requests pass
 * through a debouncer.
 */
#include "data/saves/ChangeNotifier.h"

#include "data/queries/QueryCache.h"
#include "foundation/logging/Log.h"

namespace Korvid {

BusinessObjectMap GetBusinessObjectMap(const std::vector<AffectedBusinessObject>& objects) {
    BusinessObjectMap map;
    for (const auto& [type, uid] : objects)
        map[type].append(uid);
    return map;
}

void ChangeNotifier::ClearCache(const std::vector<AffectedBusinessObject>& objects) {
    thread_.Check();
    // Only the type names count here, so two changed objects of one type clear it once.
    cache_.Clear(GetBusinessObjectMap(objects).keys());
}

void ChangeNotifier::ClearWholeCache() {
    thread_.Check();
    cache_.Clear();
}

void ChangeNotifier::TriggerDataChangedEvent(const std::vector<AffectedBusinessObject>& objects) {
    thread_.Check();
    if (objects.empty())
        return;
    ClearCache(objects);
    Detach(RaiseDataChangedAsync(GetBusinessObjectMap(objects)));
}

void ChangeNotifier::TriggerSync() {
    thread_.Check();
    Detach(debounceDispatcher_.DebounceAsync([this] { SynchronizationRequested.Raise(); }));
}

Task<> ChangeNotifier::RaiseDataChangedAsync(BusinessObjectMap changed) {
    co_await Yield();
    Log::LogTrace("[DataManager] OnDataChanged");
    const DataChangedEventArgs change{changed};
    try {
        DataChanging.Raise(change);
    } catch (...) {
        // A handler of `DataChanging` that throws stops the notification, and `DataChanged` is not
        // raised.
        Log::LogErrorException(std::current_exception(), u"Failed to notify about the changed data."_s);
        co_return;
    }
    DataChanged.Raise(change);
}

} // namespace Korvid
