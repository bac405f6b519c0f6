#pragma once

#include "data/transient/DataManagerStateBase.h"

namespace Korvid {

/// Editing sessions are open: the outermost is a transaction, and further ones and the saves are savepoints in it.
/// However the outermost ends, or fails to open, this state is left. Owned by the script thread.
class TransientContextHandlingState final : public DataManagerStateBase {
public:
    using DataManagerStateBase::DataManagerStateBase;

    static std::shared_ptr<DataManagerStateBase> Create(IDataManagerStateMachine& owner);

    Task<std::shared_ptr<UnitOfWork>> StartSaveAsync() override;
    Task<QString> StartTransientContextAsync(QString transientSessionIdFromCustomizing, CancellationToken) override;
    Task<> CommitTransientContextAsync(QString id) override;
    Task<> RollbackTransientContextAsync(QString id) override;
    BusinessObjectMap GetAffectedBusinessObjectsForTransientSession(const QString& id) const override;
    std::optional<QStringList> GetTransientSessionsArray() const override;
    void RequireInnermost(const char* operation, const QString& id) const override;

private:
    struct TransientContextStackEntry {
        std::shared_ptr<UnitOfWork> Unit;
        QString TransientSessionIdFromCustomizing;
    };

    Task<std::shared_ptr<UnitOfWork>> OpenContextAsync();
    std::shared_ptr<UnitOfWork> PopInnermost(const char* operation, const QString& id);
    /// Returns to the standard state, and announces that, when no session is left.
    Task<> LeaveIfEmptyAsync();

    /// Outermost first.
    std::vector<TransientContextStackEntry> transientContextStack_;
};

} // namespace Korvid
