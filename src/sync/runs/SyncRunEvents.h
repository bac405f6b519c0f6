#pragma once

#include "data/facades/DataEventArgs.h"
#include "framework/events/Event.h"

namespace Korvid {

/// What the runs report, each on the thread where it happens.
struct SyncRunEvents {
    Event<> Started;
    Event<> AdoptingData;
    Event<DataChangedEventArgs> DataAdopted;
    /// The local data is up to date. Before `Finished`.
    Event<> Succeeded;
    Event<> Finished;
};

} // namespace Korvid
