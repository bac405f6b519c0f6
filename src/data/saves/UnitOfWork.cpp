/*
 * Begins, commits and rolls back one transaction or savepoint, and moves on or undoes what hangs
 * on its outcome. An outermost unit uses the database's transactions, an inner one savepoints
 * within them. A successful inner commit passes its affected objects, dropped records and undo
 * actions to the unit around it, while an outermost one discards the undo actions. The database is
 * held weakly and locked anew for each call, so once it is gone a call ends with
 * OperationCanceledException.
 */
#include "data/saves/UnitOfWork.h"

#include "database/facades/IDatabaseManagerLocal.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"

namespace Korvid {
namespace {

// Each action has its own try block, so that one failure does not keep the later ones from
// running.
void RunAll(const std::vector<UniqueFunction<void()>>& actions) {
    for (const auto& action : actions) {
        try {
            action();
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"An action at the end of a transaction failed."_s);
        }
    }
}

std::shared_ptr<IDatabaseManagerLocal> Require(const std::weak_ptr<IDatabaseManagerLocal>& database) {
    if (auto open = database.lock())
        return open;
    throw OperationCanceledException();
}

} // namespace

// The details are looked up by id_, because id has been moved from by then; this relies on id_
// being declared before details_.
UnitOfWork::UnitOfWork(std::shared_ptr<IDatabaseManagerLocal> database, QString id, std::shared_ptr<UnitOfWork> outer)
    : database_(database),
      id_(std::move(id)),
      outer_(std::move(outer)),
      details_(database->GetTransactionDetails(id_)) {}

Task<std::shared_ptr<UnitOfWork>> UnitOfWork::BeginAsync(std::shared_ptr<IDatabaseManagerLocal> database,
                                                         TransactionType type) {
    const Task<QString> started = database->StartTransactionAndBreakSealAsync(TransactionSource::Customizing, type);
    // Gives up the strong reference before the wait; if the database is gone afterwards, Require
    // throws and no unit is made.
    const std::weak_ptr waiting = std::exchange(database, nullptr);
    const QString id = co_await started;
    co_return std::shared_ptr<UnitOfWork>(new UnitOfWork(Require(waiting), id, nullptr));
}

Task<std::shared_ptr<UnitOfWork>> UnitOfWork::BeginInnerAsync() {
    thread_.Check();
    // Keeps this unit alive across the waits even if the caller lets go of it, and becomes the
    // outer unit of the new one.
    const auto self = shared_from_this();
    // Otherwise the savepoint would end up in somebody else's transaction.
    RequireOpen();
    const Task<QString> created = Database()->CreateSavepointAsync();
    const QString id = co_await created;
    co_return std::shared_ptr<UnitOfWork>(new UnitOfWork(Database(), id, self));
}

void UnitOfWork::RequireOpen() const {
    thread_.Check();
    // The result is not needed: the lookup is made for the exception that it throws when the
    // transaction has ended.
    Database()->GetTransactionDetails(id_);
}

QString UnitOfWork::BlockId() const {
    thread_.Check();
    const QString own = details_->BlockId();
    // A write's unit without a block of its own inside a save with block 7 gives 7; if no unit up
    // to the outermost has one, the result is empty.
    return own.isEmpty() && outer_ ? outer_->BlockId() : own;
}

std::vector<AffectedBusinessObject> UnitOfWork::OverallAffectedBusinessObjects() const {
    thread_.Check();
    return details_->OverallAffectedBusinessObjects();
}

void UnitOfWork::AddAffectedBusinessObjects(const std::vector<AffectedBusinessObject>& objects) {
    thread_.Check();
    details_->AddAffectedBusinessObjects(objects);
}

bool UnitOfWork::HasDropped(const QString& type, const QString& uid) const {
    thread_.Check();
    // Looks outwards only: what an inner unit has dropped becomes visible to the outer one when
    // the inner one commits.
    return dropped_.contains({type, uid}) || (outer_ && outer_->HasDropped(type, uid));
}

Task<> UnitOfWork::CommitAsync() {
    thread_.Check();
    const auto self = shared_from_this();
    // A session's own start leaves the seal alone, but an adoption has to learn of its changes like of any others.
    if (IsOutermost())
        Database()->BreakDatabaseSeal();
    const Task<> committed =
        IsOutermost() ? Database()->CommitTransactionAsync(id_) : Database()->ReleaseSavepointAsync(id_);
    // A failed commit throws here, before anything is handed over, so that the rollback which must
    // follow still finds the undo actions.
    co_await committed;

    // What is permanent cannot be undone any more.
    Actions onRolledBack = std::exchange(onRolledBack_, {});
    if (IsOutermost())
        co_return;
    outer_->AddAffectedBusinessObjects(OverallAffectedBusinessObjects());
    outer_->dropped_.unite(std::exchange(dropped_, {}));
    // Appended behind the outer unit's own: with a there and b, c here, a later rollback of the
    // outer unit runs a, b, c.
    std::ranges::move(onRolledBack, std::back_inserter(outer_->onRolledBack_));
}

Task<> UnitOfWork::RollbackAsync() {
    thread_.Check();
    const auto self = shared_from_this();
    const Task<> rolledBack =
        IsOutermost() ? Database()->RollbackTransactionAsync(id_) : Database()->RollbackToSavepointAsync(id_);
    // Waits without throwing, so that the undo actions run even when the database's rollback
    // fails; the second await then reports that failure.
    co_await ErrorOf(rolledBack);
    RunAll(std::exchange(onRolledBack_, {}));
    co_await rolledBack;
}

Task<> UnitOfWork::AbandonAsync() {
    thread_.Check();
    if (const std::exception_ptr error = co_await ErrorOf(RollbackAsync()))
        Log::LogErrorException(error, u"The rollback after an error failed as well."_s);
}

std::shared_ptr<IDatabaseManagerLocal> UnitOfWork::Database() const {
    return Require(database_);
}

} // namespace Korvid
