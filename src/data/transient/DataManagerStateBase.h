#pragma once

#include "data/facades/DataEventArgs.h"
#include "foundation/states/StateBase.h"

namespace Korvid {

class ChangeNotifier;
class DataManagerStateBase;
class IDatabaseManagerLocal;
class UnitOfWork;

/// What the states need of their machine. Owned by the script thread.
class IDataManagerStateMachine : public IMultiStateObject<DataManagerStateBase, IDataManagerStateMachine> {
public:
    virtual const std::shared_ptr<IDatabaseManagerLocal>& Database() const = 0;
    virtual ChangeNotifier& Notifier() const = 0;
    /// Announces the outermost session and waits for the synchronization to get out of its way.
    virtual Task<> AbortCurrentSyncAndPreventNextAsync() = 0;
    virtual void OnTransientSessionClosed() = 0;
};

/// How saves and editing sessions behave while sessions are open, or while none is. Owned by the script thread.
class DataManagerStateBase : public StateBase<DataManagerStateBase, IDataManagerStateMachine> {
public:
    using StateBase::StateBase;

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;

    virtual Task<std::shared_ptr<UnitOfWork>> StartSaveAsync() = 0;
    virtual Task<QString> StartTransientContextAsync(QString transientSessionIdFromCustomizing,
                                                     CancellationToken token) = 0;
    virtual Task<> CommitTransientContextAsync(QString id) = 0;
    virtual Task<> RollbackTransientContextAsync(QString id) = 0;
    virtual BusinessObjectMap GetAffectedBusinessObjectsForTransientSession(const QString& id) const = 0;
    /// Throws unless `id` is the innermost session; `operation` names the caller in the message.
    virtual void RequireInnermost(const char* operation, const QString& id) const = 0;
    virtual std::optional<QStringList> GetTransientSessionsArray() const = 0;
};

} // namespace Korvid
