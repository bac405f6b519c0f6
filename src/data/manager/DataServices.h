#pragma once

#include "data/queries/BusinessObjectQueries.h"
#include "data/queries/QueryCache.h"
#include "data/saves/ChangeNotifier.h"
#include "data/saves/SaveTransactions.h"
#include "data/transient/DataManagerStateMachine.h"
#include "data/transient/TransientContexts.h"
#include "data/writes/AttachmentOperations.h"
#include "data/writes/CreateOperation.h"
#include "data/writes/DeleteOperations.h"
#include "data/writes/LinkOperations.h"
#include "data/writes/UpdateOperation.h"

namespace Korvid {

/// The collaborators behind the data manager, each after those that it uses. Owned by the script thread.
struct DataServices {
    DataServices(DataDependencies dependencies, QueryCache::Limits cacheLimits)
        : Dependencies(std::move(dependencies)), Cache(cacheLimits) {}

    const DataDependencies Dependencies;
    /// The scripts' queries share it; a write, a commit and a rollback each have it alone.
    AsyncReaderWriterLock DataApiGate;
    QueryCache Cache;
    BusinessObjectReader Reader{Dependencies};
    BusinessObjectQueries Queries{Reader, Cache, DataApiGate};
    ChangeNotifier Notifier{Cache};
    DataManagerStateMachine States{Dependencies.Database, Notifier};
    SaveTransactions Saves{Dependencies.Database, States, Notifier, DataApiGate};
    TransientContexts Contexts{States, Saves};
    UpdateOperation Update{Dependencies.Database, Saves};
    LinkOperations Links{Dependencies.Database, Saves};
    CreateOperation Create{Dependencies.Database, Saves};
    DeleteOperations Deletes{Dependencies.Database, Saves};
    AttachmentOperations Attachments{Dependencies, Saves, Links};
};

} // namespace Korvid
