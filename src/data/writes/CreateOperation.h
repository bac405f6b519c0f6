#pragma once

#include "data/writes/NewRecords.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class SaveTransactions;
class UnitOfWork;

/// Creates a business object's root, at every place where its type is a root. Owned by the script thread.
class CreateOperation : public LifetimeBound {
public:
    CreateOperation(std::shared_ptr<IDatabaseManagerLocal> database, SaveTransactions& saves)
        : database_(std::move(database)), saves_(saves) {}

    /// The scripts' entry. Gives `newRoot` with its uid and hash number.
    Task<Value> CreateRootAsync(QString transactionId, QString boName, std::optional<ValueMap> newRoot);

private:
    Task<Value> CheckAndCreateAsync(std::shared_ptr<UnitOfWork> unit, QString boName, std::optional<ValueMap> newRoot);

    std::shared_ptr<IDatabaseManagerLocal> database_;
    SaveTransactions& saves_;
    NewRecords newRecords_{database_};
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
