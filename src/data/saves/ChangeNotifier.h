#pragma once

#include "data/facades/DataEventArgs.h"
#include "database/facades/ITransactionDetails.h"
#include "framework/events/Event.h"
#include "framework/tasks/DebounceDispatcher.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class QueryCache;

/// Groups roots by the name of their business object or view, keeping their order.
BusinessObjectMap GetBusinessObjectMap(const std::vector<AffectedBusinessObject>& objects);

/// Tells the cache, the pages and the synchronization about local changes. Owned by the script thread.
class ChangeNotifier : public LifetimeBound {
public:
    /// Long enough to fold the saves of one user action into one synchronization.
    static constexpr std::chrono::milliseconds SynchronizationDelay{1000};

    explicit ChangeNotifier(QueryCache& cache) : cache_(cache) {}

    void ClearCache(const std::vector<AffectedBusinessObject>& objects);
    void ClearWholeCache();
    /// Clears the cache at once and raises `DataChanging` and `DataChanged` in a later turn, unless there are no
    /// objects.
    void TriggerDataChangedEvent(const std::vector<AffectedBusinessObject>& objects);
    void TriggerSync();

    BasicEvent<HandlerFailure::Thrown, DataChangedEventArgs> DataChanging;
    Event<DataChangedEventArgs> DataChanged;
    Event<> SynchronizationRequested;

private:
    Task<> RaiseDataChangedAsync(BusinessObjectMap changed);

    QueryCache& cache_;
    // The changes are stored already, and the next start synchronizes them.
    DebounceDispatcher debounceDispatcher_{SynchronizationDelay, AtClose::Drop};
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
