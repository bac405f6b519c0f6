#include "sync/transactions/SyncTransaction.h"

#include "framework/tasks/TaskCombinators.h"

namespace Korvid {
namespace {

/// A transaction whose start was given up on is still granted later, and must then be handed back.
Task<> RollBackOnceStartedAsync(std::weak_ptr<IDatabaseManagerBase> weakDatabase, Task<QString> id) {
    if (co_await ErrorOf(id))
        co_return;
    Task<> rollback;
    if (const auto database = weakDatabase.lock())
        rollback = database->RollbackTransactionAsync(id.Result());
    co_await rollback;
}

} // namespace

Task<SyncTransaction> SyncTransaction::StartAsync(std::shared_ptr<IDatabaseManagerBase> database, TransactionType type,
                                                  CancellationToken token, TransactionSource source) {
    token.ThrowIfCancellationRequested();
    SyncTransaction transaction(database, database->StartTransactionAsync(source, type));
    co_await WithCancellation(transaction.id_, token);
    co_return std::move(transaction);
}

SyncTransaction::~SyncTransaction() {
    if (database_)
        Detach(RollBackOnceStartedAsync(database_, id_));
}

Task<> SyncTransaction::CommitAsync() {
    // A commit that fails has rolled back.
    return std::exchange(database_, nullptr)->CommitTransactionAsync(id_.Result());
}

} // namespace Korvid
