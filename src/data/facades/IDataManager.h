#pragma once

#include "data/facades/DataEventArgs.h"
#include "data/facades/QueryEvent.h"
#include "framework/events/Event.h"

#include <memory>
#include <vector>

namespace Korvid {

class IJsObject;
struct BaseObjectDefinition;

/// A business object as scripts see it.
struct LoadedBusinessObject {
    QString Uid;
    std::shared_ptr<IJsObject> Object;
};
using LoadedBusinessObjects = std::vector<LoadedBusinessObject>;

/// Business data for pages, the search, the attachments and the synchronization. Any thread may call it.
///
/// All events are raised on the script thread. A subscriber that lives elsewhere posts to its own thread.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    /// Those of the uids that exist, each once: the cached ones first, as the very objects that scripts have.
    /// Must not be awaited inside a `Background` write transaction.
    virtual Task<LoadedBusinessObjects> QueryBusinessObjectsByTypeAndUidsAsync(QString businessObjectType,
                                                                               QStringList rootUids,
                                                                               CancellationToken token = {}) = 0;
    /// New objects for the records at any place of the model; for all of them without `rootUids`. It bypasses the
    /// caches, raises no event and waits for no transaction. The definition need only be valid during the call itself.
    virtual Task<LoadedBusinessObjects>
    QueryBusinessObjectByDefinitionAndUidsAsync(const BaseObjectDefinition& definition,
                                                std::optional<QStringList> rootUids, CancellationToken token = {}) = 0;

    /// Opens an editing session, inside the innermost one if there is any, once the running save has ended; fails when
    /// that takes more than a few seconds. Until the outermost is committed, no save is permanent. Gives the id that
    /// the next three take.
    virtual Task<QString> StartTransientContextAsync(QString transientSessionIdFromCustomizing) = 0;
    /// These two fail, and change nothing, unless `id` is the innermost session. When the database fails, the session
    /// is over and its changes are gone.
    virtual Task<> CommitTransientContextAsync(QString id) = 0;
    virtual Task<> RollbackTransientContextAsync(QString id) = 0;
    virtual Task<BusinessObjectMap> GetAffectedBusinessObjectsForTransientSessionAsync(QString id) = 0;
    /// The scripts' ids, innermost first. Nothing when no session is open, and empty while the first is being opened.
    virtual Task<std::optional<QStringList>> GetTransientSessionsArrayAsync() = 0;

    /// For the synchronization, after it has adopted records and before it tells the pages. Whatever is queried after
    /// this call is read anew for the named types and their views; for all types when none is named.
    virtual void OnDataChanging(const DataChangedEventArgs& change) = 0;

    QueryEvent<QueryStartingEventArgs&> QueryStarting;
    QueryEvent<QueryPerformedEventArgs> QueryPerformed;
    /// After a committed save or a discarded session, just before `DataChanged`. A handler that throws stops the
    /// others, is logged, and keeps `DataChanged` from being raised for that change.
    BasicEvent<HandlerFailure::Thrown, DataChangedEventArgs> DataChanging;
    /// After a committed save or a discarded session. The caches have already forgotten the old objects.
    Event<DataChangedEventArgs> DataChanged;
    /// Before the outermost session opens.
    Event<TransientSessionStartedEventArgs&> TransientSessionStarted;
    /// After the outermost session has ended, however it did, or has failed to open.
    Event<> TransientSessionClosed;
    /// A second after the last of a burst of permanent saves: the moment to start a manual synchronization.
    Event<> SynchronizationRequested;
};

} // namespace Korvid
