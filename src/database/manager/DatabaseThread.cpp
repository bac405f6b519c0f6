/*
 * Opens the database through its task queue, closes it there and offers two ways to queue work
 * that must wait for a suitable moment between transactions. Both first reach the database thread
 * with `RunAsync` and then let `TransactionStack` decide when the work runs.
 */
#include "database/manager/DatabaseThread.h"

namespace Korvid {

// The callback fills `database_`, so that member has to be declared before `queue_`. It borrows
// the constructor's parameters and must not run after the constructor has returned.
DatabaseThread::DatabaseThread(const QString& path, std::weak_ptr<ModificationStatusModel> mirror,
                               std::shared_ptr<IDateTimeService> clock)
    : queue_(u"database"_s, [&](BackgroundTaskQueue&) {
          database_ = std::make_unique<LocalDatabase>(path, std::move(mirror), std::move(clock));
      }) {}

DatabaseThread::~DatabaseThread() {
    // Ownership moves into the last task, so the database is destroyed on its own thread, behind
    // the work queued earlier. From here on `database_` is null.
    queue_.GetExecutor()->Post([database = std::move(database_)]() mutable { database.reset(); });
    queue_.Dispose();
}

Task<> DatabaseThread::RunExclusivelyAsync(UniqueFunction<void(LocalDatabase&)> work) {
    return RunAsync([work = std::move(work)](LocalDatabase& database) mutable {
        // The returned task covers the wait as well as the work, so the caller's task ends only
        // when `work` has run.
        return database.Transactions.RunBetweenTransactionsAsync(
            [&database, work = std::move(work)] { work(database); });
    });
}

Task<> DatabaseThread::RunOutsideEditingSessionsAsync(UniqueFunction<void(LocalDatabase&)> work) {
    return RunAsync([work = std::move(work)](LocalDatabase& database) mutable {
        return database.Transactions.RunOutsideEditingSessionsAsync(
            [&database, work = std::move(work)] { work(database); });
    });
}

} // namespace Korvid
