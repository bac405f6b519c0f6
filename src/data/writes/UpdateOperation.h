#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class BusinessModel;
class IDatabaseManagerLocal;
class SaveTransactions;
class UnitOfWork;

/// Changes fields in every copy of a record. Owned by the script thread.
class UpdateOperation : public LifetimeBound {
public:
    UpdateOperation(std::shared_ptr<IDatabaseManagerLocal> database, SaveTransactions& saves)
        : database_(std::move(database)), saves_(saves) {}

    /// The scripts' entry.
    Task<Value> UpdateAsync(QString transactionId, std::optional<ValueMap> objectRecord,
                            std::optional<ValueMap> values);

    /// Writes values in stored form, unchecked, and records one modification for each that changed in any copy.
    Task<> CreateAndApplyUpdateModificationAsync(std::shared_ptr<const BusinessModel> model, QString type, QString uid,
                                                 ValueMap fields, QString blockId);

private:
    Task<Value> UpdateOrExplainAsync(std::shared_ptr<UnitOfWork> unit, std::optional<ValueMap> objectRecord,
                                     std::optional<ValueMap> values);
    Task<> CheckAndUpdateAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord, ValueMap values);
    /// Logs what is known of the update that failed.
    Task<> LogFailureAsync(QString blockId, std::optional<ValueMap> objectRecord, std::optional<ValueMap> values);

    std::shared_ptr<IDatabaseManagerLocal> database_;
    SaveTransactions& saves_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
