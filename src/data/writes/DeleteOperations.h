#pragma once

#include "data/writes/SubtreeRemover.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class SaveTransactions;
class UnitOfWork;

/// Deletes records, and takes children out of relations. Owned by the script thread.
class DeleteOperations : public LifetimeBound {
public:
    DeleteOperations(std::shared_ptr<IDatabaseManagerLocal> database, SaveTransactions& saves)
        : database_(std::move(database)), saves_(saves) {}

    // The scripts' entries.

    /// Deletes every copy of the record and clears the lookups to it. What it links to stays.
    Task<Value> DeleteAsync(QString transactionId, ValueMap objectRecord);
    /// Clears the child's lookup to the parent. The child lives on at the hub server and at its other places.
    Task<Value> RemoveAsync(QString transactionId, ValueMap objectRecord, std::optional<QString> property,
                            std::optional<ValueMap> value);

private:
    Task<Value> UnsetAndDeleteAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord);
    Task<> ClearReferencesAsync(std::shared_ptr<UnitOfWork> unit, const BaseObjectDefinition& table, QString lookupName,
                                QString targetUid);
    Task<Value> CheckAndRemoveAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                    std::optional<QString> property, std::optional<ValueMap> value);
    /// Clears a lookup in every copy of a record, and records that for the record's roots.
    Task<> UnsetAsync(std::shared_ptr<UnitOfWork> unit, const BaseObjectDefinition& table, QString uid,
                      QString lookupName);

    std::shared_ptr<IDatabaseManagerLocal> database_;
    SaveTransactions& saves_;
    SubtreeRemover remover_{database_};
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
