#pragma once

#include "database/facades/ITransactionDetails.h"
#include "database/transactions/TransactionTypes.h"
#include "framework/support/UniqueFunction.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QSet>

namespace Korvid {

class IDatabaseManagerLocal;

/// An open transaction or savepoint and what depends on its outcome. Owned by the script thread.
///
/// Units nest: editing sessions, in them a save, in that one write. Committing an inner unit hands everything to the
/// one around it, so only the outermost commit is permanent.
class UnitOfWork : public std::enable_shared_from_this<UnitOfWork> {
public:
    static Task<std::shared_ptr<UnitOfWork>> BeginAsync(std::shared_ptr<IDatabaseManagerLocal> database,
                                                        TransactionType type);
    Task<std::shared_ptr<UnitOfWork>> BeginInnerAsync();

    const QString& Id() const { return id_; }
    bool IsOutermost() const { return !outer_; }
    /// Throws when the database has ended the transaction by itself, as it does when the file is dropped.
    void RequireOpen() const;

    /// The modification block of the save that this unit is or lies in.
    QString BlockId() const;
    void AssignBlockId(const QString& blockId) { details_->AssignBlockId(blockId); }

    std::vector<AffectedBusinessObject> OverallAffectedBusinessObjects() const;
    void AddAffectedBusinessObjects(const std::vector<AffectedBusinessObject>& objects);

    /// Notes a record of which rows were deleted without a modification, so that the hub server still has it.
    void AddDroppedRecord(const QString& type, const QString& uid) { dropped_.insert({type, uid}); }
    /// Whether this unit, or one around it, has dropped the record.
    bool HasDropped(const QString& type, const QString& uid) const;

    /// Undoes an effect outside the database when the change is undone, be it with a whole session much later. A
    /// failing action is logged.
    void OnRolledBack(UniqueFunction<void()> action) { onRolledBack_.push_back(std::move(action)); }

    /// After a failure the unit still has to be rolled back.
    Task<> CommitAsync();
    Task<> RollbackAsync();
    /// The same for one who has another error to report: a failure is only logged.
    Task<> AbandonAsync();

private:
    using Actions = std::vector<UniqueFunction<void()>>;

    UnitOfWork(std::shared_ptr<IDatabaseManagerLocal> database, QString id, std::shared_ptr<UnitOfWork> outer);

    /// Weak, so that a unit which is waiting for the database does not keep it open.
    std::shared_ptr<IDatabaseManagerLocal> Database() const;

    std::weak_ptr<IDatabaseManagerLocal> database_;
    QString id_;
    std::shared_ptr<UnitOfWork> outer_;
    std::shared_ptr<ITransactionDetails> details_;
    QSet<std::pair<QString, QString>> dropped_;
    Actions onRolledBack_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
