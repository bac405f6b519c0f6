#pragma once

#include "database/manager/LocalDatabase.h"
#include "framework/tasks/BackgroundTaskQueue.h"

namespace Korvid {

/// The thread on which the database lives, and the only way to reach it. Any thread.
class DatabaseThread {
public:
    DatabaseThread(const QString& path, std::weak_ptr<ModificationStatusModel> mirror,
                   std::shared_ptr<IDateTimeService> clock);
    /// Lets the queued work run, rolls back a transaction that is still open and closes the file.
    ~DatabaseThread();
    Q_DISABLE_COPY_MOVE(DatabaseThread)

    /// Queues `work(LocalDatabase&)`. Nothing else touches the database until it returns.
    template <class Work>
    auto RunAsync(Work work) {
        return queue_.GetExecutor()->RunAsync(
            [database = database_.get(), work = std::move(work)]() mutable { return work(*database); });
    }

    /// Like `RunAsync`, once no transaction is open.
    Task<> RunExclusivelyAsync(UniqueFunction<void(LocalDatabase&)> work);
    /// Like `RunExclusivelyAsync`, but refused while an editing session is open (`TransactionStack`).
    Task<> RunOutsideEditingSessionsAsync(UniqueFunction<void(LocalDatabase&)> work);

    /// For those of its members that any thread may use.
    TransactionStack& Transactions() { return database_->Transactions; }

private:
    std::unique_ptr<LocalDatabase> database_;
    BackgroundTaskQueue queue_;
};

} // namespace Korvid
