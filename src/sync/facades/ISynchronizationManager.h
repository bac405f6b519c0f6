#pragma once

#include "data/facades/DataEventArgs.h"
#include "sync/facades/ISyncInfo.h"

namespace Korvid {

/// The synchronization as other components see it. UI thread; its events are raised on the synchronization thread, and
/// never by the initial synchronization.
class ISynchronizationManager : public ISyncInfo {
public:
    virtual void RunVersionErrorCallback() = 0;
    virtual void RunSyncIssueCallback(bool synchronizationWorks) = 0;
    /// Writes the unsent changes to the log. Never fails.
    virtual Task<> LogOpenModificationsAsync() = 0;

    /// Inside the adoption's transaction.
    Event<> AdoptingData;
    /// After an adoption, one after the other. The data manager's caches are already cleared. A `DataChanging`
    /// handler that throws stops the others, is logged, and keeps `DataChanged` from being raised for that adoption.
    BasicEvent<HandlerFailure::Thrown, DataChangedEventArgs> DataChanging;
    Event<DataChangedEventArgs> DataChanged;
};

} // namespace Korvid
