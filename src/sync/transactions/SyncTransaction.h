#pragma once

#include "database/facades/IDatabaseManagerBase.h"

namespace Korvid {

/// An open database transaction that is rolled back unless it was committed. Used on one thread.
///
///     auto transaction = co_await SyncTransaction::StartAsync(database_, TransactionType::Write, token);
///     co_await database_->AdoptSyncStatusRecordsAsync();
///     co_await transaction.CommitAsync();
class [[nodiscard]] SyncTransaction {
public:
    /// `token` ends the wait for the lock, which an editing session may hold for as long as the user likes.
    static Task<SyncTransaction> StartAsync(std::shared_ptr<IDatabaseManagerBase> database, TransactionType type,
                                            CancellationToken token,
                                            TransactionSource source = TransactionSource::Background);

    SyncTransaction(SyncTransaction&&) noexcept = default;
    /// Queues the rollback, so that it precedes whatever is asked of the database next.
    ~SyncTransaction();

    Task<> CommitAsync();

private:
    SyncTransaction(std::shared_ptr<IDatabaseManagerBase> database, Task<QString> id)
        : database_(std::move(database)), id_(std::move(id)) {}

    /// Null once there is nothing left to roll back.
    std::shared_ptr<IDatabaseManagerBase> database_;
    Task<QString> id_;
};

} // namespace Korvid
