/*
 * Declares the state in which a save stands alone: saves and the opening of a session work, while
 * what needs an open session throws.
 */
#pragma once

#include "data/transient/DataManagerStateBase.h"

namespace Korvid {

/// No editing session is open, so each save is a transaction. Owned by the script thread.
class StandardTransactionsHandlingState final : public DataManagerStateBase {
public:
    using DataManagerStateBase::DataManagerStateBase;

    // Has the form of a state factory, for the machine's start and for the return from the session
    // state.
    static std::shared_ptr<DataManagerStateBase> Create(IDataManagerStateMachine& owner);

    Task<std::shared_ptr<UnitOfWork>> StartSaveAsync() override;
    Task<QString> StartTransientContextAsync(QString, CancellationToken token) override;
    // Not a coroutine, so the exception comes from the call itself and not from the task.
    Task<> CommitTransientContextAsync(QString) override { ThrowNotSupported(); }
    Task<> RollbackTransientContextAsync(QString) override { ThrowNotSupported(); }
    BusinessObjectMap GetAffectedBusinessObjectsForTransientSession(const QString&) const override {
        ThrowNotSupported();
    }
    // No value means that no session is open, whereas the session state gives a list.
    std::optional<QStringList> GetTransientSessionsArray() const override { return std::nullopt; }
    void RequireInnermost(const char*, const QString&) const override { ThrowNotSupported(); }

private:
    // The attribute lets overrides with a result type end in this call without a return statement.
    [[noreturn]] static void ThrowNotSupported();
};

} // namespace Korvid
