#pragma once

#include "database/records/DatabaseRecord.h"
#include "framework/tasks/Cancellation.h"

#include <vector>

namespace Korvid {

class BusinessModel;
class ModelCommands;
struct BaseObjectDefinition;
struct IBusinessDefinition;

/// Reads the adopted rows of the business-object tables. A short-lived view, used on the database thread.
///
/// A read by definition gives the rows of that place of the model, through its filter and in its sort order. A read by
/// type gives the rows of every place, unfiltered. `uidColumnName` is "$uid" or the name of a lookup.
class RowReader {
public:
    explicit RowReader(ModelCommands& commands) : commands_(commands) {}

    /// The installed model.
    const BusinessModel& Model() const;

    std::vector<DatabaseRecord> Query(const BaseObjectDefinition& definition,
                                      const CancellationToken& cancellation = {}) const;
    /// The rows of Query(definition), each handed to `take` as soon as it is read, so that the first can be worked on
    /// before the last is there. `take` may read other places meanwhile.
    void ForEach(const BaseObjectDefinition& definition, const std::function<void(DatabaseRecord)>& take,
                 const CancellationToken& cancellation = {}) const;
    std::vector<DatabaseRecord> Query(const BaseObjectDefinition& definition, const QStringList& uids,
                                      const QString& uidColumnName = DatabaseConstants::UidColumnName,
                                      const CancellationToken& cancellation = {}) const;
    std::vector<DatabaseRecord> Query(const QString& objectType, const QStringList& uids,
                                      const QString& uidColumnName = DatabaseConstants::UidColumnName) const;

    /// The uids of the roots that pass both the script's filter and the definition's own, each once, sorted and
    /// limited by the additions. A view's own sort and limit do not apply.
    QStringList QueryUidsByFilter(const IBusinessDefinition& definition, const QString& filterJson,
                                  const ValueList& additions = {}, const CancellationToken& cancellation = {}) const;

    /// The rows, anywhere in the named business objects or views, that contain every word of the text or the whole of
    /// it. A record holds only its lookup columns, and no filter applies.
    std::vector<DatabaseRecord> Search(const QString& searchQuery, const QStringList& businessObjectTypes,
                                       const CancellationToken& cancellation = {}) const;

private:
    /// One moment for all reads of this view, so that relative dates agree throughout a tree.
    DateTime Now() const;

    ModelCommands& commands_;
    mutable std::optional<DateTime> now_;
};

} // namespace Korvid
