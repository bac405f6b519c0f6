#pragma once

#include "database/model/NamedMap.h"
#include "database/transactions/TransactionTypes.h"
#include "framework/tasks/Task.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace Korvid {

class BusinessModel;
struct BusinessObjectViewDefinition;
struct IBusinessDefinition;
struct UserPropertiesForDatabase;

/// What every user of the database needs: transactions, the seal and the stored metadata.
///
/// Like all the database's facades it may be called from any thread, and operations run in the order of their calls.
/// An operation joins whichever transaction is open, so a writer must first start its own. Those marked "exclusive"
/// wait for the transaction lock themselves and must not be called inside a transaction.
class IDatabaseManagerBase {
public:
    virtual ~IDatabaseManagerBase() = default;

    // Transactions

    /// Waits until no other transaction is open and gives the id with which to end this one. A `Customizing` read
    /// inside `Customizing` work does not wait: it gets an id but no transaction of its own. `breakSeal` counts only
    /// for `Write`.
    virtual Task<QString> StartTransactionAsync(TransactionSource source, TransactionType type,
                                                bool breakSeal = false) = 0;
    /// The changes are on the disk when this completes. When it fails they are rolled back and the lock is free; a
    /// `RollbackTransactionAsync` that follows is harmless.
    virtual Task<> CommitTransactionAsync(QString id) = 0;
    virtual Task<> RollbackTransactionAsync(QString id) = 0;

    virtual QString SealDatabase() = 0;
    /// Whether nothing has broken this seal since. Throws before the first seal or break.
    virtual bool CheckDatabaseSeal(const QString& seal) = 0;
    virtual void BreakDatabaseSeal() = 0;

    // Modification blocks

    virtual Task<> LockAllOpenModificationBlocksAsync() = 0;
    /// Whatever their status, so that they are sent again.
    virtual Task<> LockModificationBlocksAsync(QStringList blockIds) = 0;

    // Metadata

    /// One snapshot of the business objects, the flat model and the views; the same object until the model changes.
    /// Fails when the database is not set up.
    virtual Task<std::shared_ptr<const BusinessModel>> GetBusinessModelDefinitionAsync() = 0;
    /// The views of that snapshot, by business-object name and then by view name, which keep their model alive; null
    /// when the package has none, as the stored text is then. Fails when the database is not set up.
    virtual Task<std::shared_ptr<const NamedMap<NamedMap<const BusinessObjectViewDefinition*>>>>
    GetViewModelDefinitionAsync() = 0;
    /// See `BusinessModel::GetBusinessDefinition`. The result keeps its model alive.
    virtual Task<std::shared_ptr<const IBusinessDefinition>> GetBusinessDefinitionAsync(QString businessName,
                                                                                        bool doNotReturnView) = 0;
    /// The stored text. This and the next three give nothing when there is no such row or no database.
    virtual Task<std::optional<QString>> GetMetadataRecordAsync(QString key) = 0;
    /// The version of the installed package.
    virtual Task<std::optional<QString>> GetBusinessModelVersionAsync() = 0;
    virtual Task<std::optional<QString>> GetMetaDataVersionAsync() = 0;
    virtual Task<std::shared_ptr<const UserPropertiesForDatabase>> GetUserPropertiesAsync() = 0;

    virtual Task<> SaveUserPropertiesAsync(UserPropertiesForDatabase userProperties) = 0;
    /// Keeps the stored business objects and takes over the views of `model`. Exclusive.
    virtual Task<> SetModelsAndMetaDataVersionAsync(QString version, std::shared_ptr<const BusinessModel> model) = 0;
    /// Exclusive.
    virtual Task<> UpdateCustomizingVersionAsync(QString customizingPackageVersion) = 0;
};

} // namespace Korvid
