#pragma once

#include "data/facades/IDataManager.h"
#include "data/manager/DataDependencies.h"
#include "foundation/values/Value.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class RowReader;
enum class ReadTiming;

/// Turns rows into new script objects. Owned by the script thread. Without `rootUids` a read gives all records.
///
/// All rows are read in one trip to the database thread, which builds the trees and hands them to the engine in batches
/// as it goes. So only finished text changes threads, and the engine takes in one batch while the next is being read.
class BusinessObjectReader : public LifetimeBound {
public:
    explicit BusinessObjectReader(DataDependencies dependencies) : dependencies_(std::move(dependencies)) {}

    /// A business object or view. Any failure but a cancellation is logged and becomes a `DataManagerException`.
    Task<LoadedBusinessObjects> ReadAsync(QString businessName, std::optional<QStringList> rootUids,
                                          CancellationToken token);

    /// Any place of the model, whatever transaction is open.
    Task<LoadedBusinessObjects> ReadPlaceAsync(std::shared_ptr<const BaseObjectDefinition> definition,
                                               std::optional<QStringList> rootUids, CancellationToken token);

    /// The uids of the roots that pass a script's filter, in the order that the additions ask for.
    Task<QStringList> ReadUidsAsync(QString businessName, QString filterJson, ValueList additions);

private:
    /// Called on the database thread.
    using PlaceFinder = std::function<const BaseObjectDefinition&(const RowReader&)>;

    Task<LoadedBusinessObjects> ReadInBatchesAsync(PlaceFinder findPlace, std::optional<QStringList> rootUids,
                                                   ReadTiming timing, CancellationToken token);

    DataDependencies dependencies_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

/// For a catch block: logs the error and throws it as a failed query. A cancellation passes as it is.
[[noreturn]] void RethrowAsFailedQuery(const QString& logMessage);

} // namespace Korvid
