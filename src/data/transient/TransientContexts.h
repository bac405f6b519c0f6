#pragma once

#include "data/facades/DataEventArgs.h"
#include "framework/tasks/AsyncSemaphore.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class DataManagerStateMachine;
class SaveTransactions;

/// Opens and closes editing sessions between two saves. Owned by the script thread.
class TransientContexts : public LifetimeBound {
public:
    /// How long opening or closing a session waits for a save. One that takes longer is most likely awaiting that very
    /// opening or closing.
    static constexpr std::chrono::seconds SavePatience{10};

    TransientContexts(DataManagerStateMachine& states, SaveTransactions& saves) : states_(states), saves_(saves) {}

    /// Fails, and opens nothing, when a save does not end.
    Task<QString> StartAsync(QString transientSessionIdFromCustomizing);
    /// Fails, and leaves the session open, when a save does not end.
    Task<> CommitAsync(QString id);
    /// A save that does not end is discarded with the session. A session that is not the innermost changes nothing.
    Task<> RollbackAsync(QString id);

    BusinessObjectMap GetAffectedBusinessObjects(const QString& id) const;
    std::optional<QStringList> GetSessionIds() const;

private:
    /// An empty guard when the patience has run out.
    Task<AsyncLockGuard> TryPauseSavesAsync();

    DataManagerStateMachine& states_;
    SaveTransactions& saves_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
