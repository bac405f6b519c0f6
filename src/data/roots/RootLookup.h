#pragma once

#include "database/facades/ITransactionDetails.h"
#include "database/model/HashIdOptimizer.h"
#include "database/records/DatabaseRecord.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/Task.h"

namespace Korvid {

class IDatabaseManagerLocal;
class RowReader;
struct IBusinessDefinition;

using AffectedBusinessObjects = std::vector<AffectedBusinessObject>;

/// Walks from rows up to the roots of the business objects and views that contain them, with one read for each level.
/// A short-lived view, used on the database thread.
class RootLookup {
public:
    using Definitions = HashIdOptimizer::Definitions;
    using Records = std::vector<DatabaseRecord>;

    enum class Parents {
        /// Also those that a filter of the model hides: a change to a hidden record has to be sent all the same.
        Stored,
        Visible,
    };

    struct Root {
        const IBusinessDefinition* Definition;
        QString Uid;
        /// The positions of the given records that lie below this root.
        QList<size_t> Sources;
    };

    explicit RootLookup(const RowReader& rows, Parents parents = Parents::Stored, CancellationToken token = {})
        : rows_(rows), parents_(parents), token_(std::move(token)) {}

    /// The roots above `records` in the trees of `definitions`, which all have the records' hash number.
    std::vector<Root> Walk(const Definitions& definitions, const Records& records) const;

    /// The roots of records at any places, views included, each once.
    AffectedBusinessObjects RootsOf(const Records& records) const;

private:
    struct Level {
        Records Rows;
        /// For each row, as in `Root`.
        std::vector<QList<size_t>> Sources;
    };

    Level FetchParents(const BaseObjectDefinition& place, const Level& children) const;
    Records Query(const BaseObjectDefinition& place, const QStringList& values, const QString& column) const;

    const RowReader& rows_;
    Parents parents_;
    CancellationToken token_;
};

// For writes, from any thread. They see the rows of the open transaction and take one trip to the database each.

/// The roots of every stored copy of a record.
Task<AffectedBusinessObjects> GetRootObjectIdsForRecordAsync(std::shared_ptr<IDatabaseManagerLocal> database,
                                                             QString type, QString uid);

/// The roots of these rows, which may have been deleted already as long as their parents are there.
Task<AffectedBusinessObjects> GetRootObjectIdsForRecordHashNumbersAsync(std::shared_ptr<IDatabaseManagerLocal> database,
                                                                        std::vector<DatabaseRecord> records);

/// The same for only those of the rows that are at one of the places. Their roots are those of every place of the rows'
/// hash numbers, the views over them too, as for any other write: a link that changes only in the given places still
/// reaches the queues and the watchers of the views that show it.
Task<AffectedBusinessObjects> GetRootObjectIdsAsync(std::shared_ptr<IDatabaseManagerLocal> database,
                                                    const RootLookup::Definitions& definitions,
                                                    std::vector<DatabaseRecord> records);

} // namespace Korvid
