#pragma once

#include "data/transient/DataManagerStateBase.h"
#include "foundation/states/MultiStateObject.h"
#include "framework/events/Event.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

/// Hands saves and editing sessions to the state that fits the open sessions. Owned by the script thread.
///
/// Whoever begins a save or opens or closes a session holds the save lock, so those never overlap.
class DataManagerStateMachine final : public MultiStateObject<DataManagerStateBase, IDataManagerStateMachine> {
public:
    DataManagerStateMachine(std::shared_ptr<IDatabaseManagerLocal> database, ChangeNotifier& notifier);

    Task<std::shared_ptr<UnitOfWork>> StartSaveAsync();
    Task<QString> StartTransientContextAsync(QString transientSessionIdFromCustomizing);
    Task<> CommitTransientContextAsync(QString id);
    Task<> RollbackTransientContextAsync(QString id);

    Event<TransientSessionStartedEventArgs&> TransientSessionStarted;
    Event<> TransientSessionClosed;

private:
    const std::shared_ptr<IDatabaseManagerLocal>& Database() const override { return database_; }
    ChangeNotifier& Notifier() const override { return notifier_; }
    Task<> AbortCurrentSyncAndPreventNextAsync() override;
    void OnTransientSessionClosed() override { TransientSessionClosed.Raise(); }

    std::shared_ptr<IDatabaseManagerLocal> database_;
    ChangeNotifier& notifier_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
