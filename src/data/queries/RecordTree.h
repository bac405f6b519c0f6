#pragma once

#include "database/records/DatabaseRecord.h"
#include "framework/tasks/Cancellation.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Korvid {

class BusinessModel;
class RowReader;
struct BaseObjectDefinition;

/// The rows at one place of the model, with the rows that its links lead to.
struct RecordLevel {
    const BaseObjectDefinition* Definition = nullptr;
    std::vector<DatabaseRecord> Rows = {};
    /// One for each link of the definition, in its order; none at all for a level without rows.
    std::vector<RecordLevel> Lookups = {};
    std::vector<RecordLevel> Relations = {};
};

/// All rows of some business objects, as read at one moment. A value that may cross threads.
struct RecordTree {
    /// The rows of `definition` with these uids, or all of them, up to the limit of a view, handed to `take` by `count`
    /// as they are read, so that the first can be worked on meanwhile. `take` may read other places.
    static void ReadRootsInBatches(const RowReader& rows, const BaseObjectDefinition& definition,
                                   const std::optional<QStringList>& rootUids, std::ptrdiff_t count,
                                   const std::function<void(std::vector<DatabaseRecord>)>& take,
                                   const CancellationToken& token);
    /// Adds all that lies below the roots, with one query for each link.
    static RecordTree Read(const RowReader& rows, const BaseObjectDefinition& definition,
                           std::vector<DatabaseRecord> roots, const CancellationToken& token);

    QStringList AttachmentUids() const;

    /// Keeps the definitions alive.
    std::shared_ptr<const BusinessModel> Model;
    RecordLevel Root;
};

/// The stored value of one of the definition's fields or lookups. Throws when the row has no such column.
const Value& StoredValueOf(const DatabaseRecord& row, const BaseObjectDefinition& definition, const QString& name);

/// Whether the lookup leads from a relation's child back to its parent, and is therefore not followed.
bool IsWayBack(const BaseObjectDefinition& definition, const QString& lookupName, bool isReachedByRelation);

} // namespace Korvid
